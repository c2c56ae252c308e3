// Basic types of the window layer: handles are small ids checked against the layer's tables,
// 0 means "none".
#pragma once

#include <cstdint>

enum HWND : std::uint32_t {};
enum HMENU : std::uint32_t {};
enum HCURSOR : std::uint32_t {};

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using BOOL = int;
