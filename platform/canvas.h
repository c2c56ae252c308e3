// The canvas every paint routine draws on: text at a point, pens, lines, fills, a mapping
// from logical to device coordinates, and off-screen canvases that can be copied onto
// another canvas. Back ends implement it; the headless one records (canvas_recording.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/types.h"

// Colours as 0x00BBGGRR.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

// A width and height in pixels or logical units.
struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;

// Mapping modes: MM_TEXT maps one logical unit to one pixel with y downwards; MM_ANISOTROPIC
// maps the window extents onto the viewport extents, each axis on its own.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ANISOTROPIC = 8;

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;

// A pen as a value; `width` is in logical units (0 or 1 under MM_TEXT is one pixel).
struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = kBlack;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// The coordinate transform of a canvas. Origins and extents follow the usual rule:
// device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg, rounded to nearest.
struct Mapping {
  int mode = MM_TEXT;
  POINT windowOrg{};
  POINT viewportOrg{};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};

  POINT ToDevice(POINT logical) const;
  // A logical length along x (pen widths), as a positive pixel count, at least 1.
  int WidthToDevice(int logicalWidth) const;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Device size in pixels.
  virtual SIZE GetSize() const = 0;

  // Text in the system font, black on an opaque white background, its top-left corner at the
  // mapped point; the text keeps its pixel size whatever the mapping.
  void TextOut(POINT at, std::string_view text);
  // Pixel size of a text in the canvas font.
  virtual SIZE GetTextExtent(std::string_view text) const = 0;

  // Selects a pen and returns the one it replaces, so the caller can put it back.
  Pen SelectPen(const Pen& pen);
  const Pen& CurrentPen() const { return pen_; }

  // Sets the current position and returns the previous one (logical).
  POINT MoveTo(POINT to);
  // A line from the current position to `to` with the current pen; `to` becomes current.
  void LineTo(POINT to);

  // Fills a logical rectangle (right and bottom excluded) with a colour.
  void FillRect(const RECT& logical, COLORREF color);
  // Fills the whole canvas, whatever the mapping.
  void Clear(COLORREF color = kWhite);

  // Copies the logical rectangle `dest` of this canvas from `source`, starting at the
  // source's logical point `from`.
  void BitBlt(const RECT& dest, const Canvas& source, POINT from);

  // Mapping. Each setter returns the previous value; a zero extent is refused (returns
  // false) and leaves the extents as they were. Extents count only under MM_ANISOTROPIC.
  int SetMapMode(int mode);
  bool SetWindowExt(int cx, int cy);
  bool SetViewportExt(int cx, int cy);
  POINT SetWindowOrg(int x, int y);
  POINT SetViewportOrg(int x, int y);
  const Mapping& GetMapping() const { return mapping_; }
  // Puts the mapping, the pen and the current position back to their defaults, as a fresh
  // device context has them.
  void RestoreDefaults();
  POINT LPtoDP(POINT logical) const { return mapping_.ToDevice(logical); }
  RECT LPtoDP(const RECT& logical) const;

 protected:
  // The device operations a back end provides; coordinates are pixels.
  virtual void DrawText(POINT device, std::string_view text) = 0;
  virtual void DrawLine(POINT from, POINT to, const Pen& pen, int deviceWidth) = 0;
  virtual void FillDeviceRect(const RECT& device, COLORREF color) = 0;
  virtual void CopyFrom(const RECT& device, const Canvas& source, POINT sourceDevice) = 0;

 private:
  Mapping mapping_;
  Pen pen_;
  POINT position_{};
};

// Creates an off-screen canvas of `size` pixels, filled white.
std::unique_ptr<Canvas> CreateOffscreenCanvas(SIZE size);

// A back end that draws for real installs its own maker of canvases.
class CanvasFactory {
 public:
  virtual ~CanvasFactory() = default;
  virtual std::unique_ptr<Canvas> CreateOffscreen(SIZE size) = 0;
  // The canvas one paint of a window draws on, the client's size; it is destroyed by
  // EndPaint, which is when the back end shows what was drawn.
  virtual std::unique_ptr<Canvas> CreateForWindow(HWND /*hwnd*/, SIZE client) {
    return CreateOffscreen(client);
  }
};
// Installs a factory (not owned); nullptr puts the recording one back.
void SetCanvasFactory(CanvasFactory* factory);
// The installed factory, or nullptr for the headless canvases.
CanvasFactory* CurrentCanvasFactory();

// Painting a window: BeginPaint hands out the canvas of the window's client area (default
// mapping and pen; the invalid part filled white first when erasing was asked for) and
// validates the window; EndPaint releases the canvas. A stale handle gets a canvas of no
// size that draws nowhere.
struct PAINTSTRUCT {
  Canvas* hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint{};                 // the invalid part, client pixels
  std::unique_ptr<Canvas> owned;  // the canvas when this paint owns it
};
Canvas* BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, PAINTSTRUCT* ps);
