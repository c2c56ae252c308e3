// Basic types of the window layer: handles are small ids checked against the layer's tables,
// 0 means "none". A handle is never reused, so a stale handle stays stale.
#pragma once

#include <cstdint>

enum HWND : std::uint32_t {};
enum HMENU : std::uint32_t {};
enum HCURSOR : std::uint32_t {};
enum HINSTANCE : std::uint32_t {};
enum HICON : std::uint32_t {};
enum HBRUSH : std::uint32_t {};

using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using BOOL = int;

#ifndef TRUE
inline constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
inline constexpr BOOL FALSE = 0;
#endif

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

// One queued message.
struct MSG {
  HWND hwnd{};
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Packing of two 16-bit halves into message parameters.
constexpr WORD LOWORD(std::uintptr_t v) {
  return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v) {
  return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(unsigned lo, unsigned hi) {
  return static_cast<WPARAM>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(unsigned lo, unsigned hi) {
  return static_cast<LPARAM>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
constexpr LONG MAKELONG(unsigned lo, unsigned hi) {
  return static_cast<LONG>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}

// A window handle carried in an LPARAM (WM_COMMAND from a control) and back.
constexpr LPARAM HandleToLParam(HWND h) {
  return static_cast<LPARAM>(h);
}
constexpr HWND HwndFromLParam(LPARAM l) {
  return static_cast<HWND>(static_cast<std::uint32_t>(l));
}
constexpr HWND HwndFromWParam(WPARAM w) {
  return static_cast<HWND>(static_cast<std::uint32_t>(w));
}
