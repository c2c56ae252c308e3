// The headless canvas: draws nothing, records every operation in device coordinates, and keeps
// what the canvas shows now so a test can inspect texts, positions, pens and lines.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/canvas.h"

struct TextRecord {
  POINT at;  // top-left corner, pixels
  std::string text;
  SIZE extent;  // pixels, from the text metrics
  COLORREF color = kBlack;
  COLORREF background = kWhite;
  bool opaque = true;
};

struct LineRecord {
  POINT from;
  POINT to;
  Pen pen;          // as selected (width in logical units)
  int deviceWidth;  // the width in pixels after mapping
};

struct FillRecord {
  RECT rect;
  COLORREF color;
};

struct BlitRecord {
  RECT dest;
  const Canvas* source;
  POINT from;  // source pixel copied to the top-left of `dest`
};

using CanvasOp = std::variant<TextRecord, LineRecord, FillRecord, BlitRecord>;

class RecordingCanvas final : public Canvas {
 public:
  explicit RecordingCanvas(SIZE size);

  SIZE GetSize() const override { return size_; }
  SIZE GetTextExtent(std::string_view text) const override;

  // Every operation in order since creation or the last Forget.
  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // What the canvas shows now: drawing that a later fill or copy covered is gone, drawing
  // that lies wholly outside the canvas never shows, and a copy brings in the source's items
  // that meet the copied rectangle, moved to where they land.
  const std::vector<TextRecord>& Texts() const { return texts_; }
  const std::vector<LineRecord>& Lines() const { return lines_; }
  // The first shown text equal to `text`, or nullptr.
  const TextRecord* FindText(std::string_view text) const;
  // Forgets the operations and the content (the canvas reads as blank white).
  void Forget();

 protected:
  void DrawText(POINT device, std::string_view text) override;
  void DrawLine(POINT from, POINT to, const Pen& pen, int deviceWidth) override;
  void FillDeviceRect(const RECT& device, COLORREF color) override;
  void CopyFrom(const RECT& device, const Canvas& source, POINT sourceDevice) override;

 private:
  void Cover(const RECT& device);

  SIZE size_;
  std::vector<CanvasOp> ops_;
  std::vector<TextRecord> texts_;
  std::vector<LineRecord> lines_;
};

namespace headless {

// What a window shows: the headless canvas its paints draw on, kept from paint to paint
// like a screen; nullptr before its first paint.
RecordingCanvas* WindowCanvas(HWND hwnd);
// Forgets every window's canvas.
void ResetWindowCanvases();

}  // namespace headless
