// The program's entry: class registration, the main window, the start-up values and the one
// message loop of the process.
#pragma once

#include <string_view>

#include "platform/types.h"

// Runs the program; lpCmdLine is the model-file path to open (empty: none). Returns the exit
// code: the quit message's, or 1 when a class or the main window cannot be made.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, std::string_view lpCmdLine, int nCmdShow);

// The start before the message loop: the hooks, the classes, the main window (which reads the
// command-line model) and the start-up values. 0 when the program can go on, else the exit code.
int StartUp(HINSTANCE hInstance, HINSTANCE hPrevInstance, std::string_view lpCmdLine, int nCmdShow);
// The one message loop; returns the quit message's exit code.
int RunMessageLoop();

// Creates, shows and paints the main window, whose creation reads the command-line model.
// 1, or 0 when the window cannot be created.
int InitInstance(HINSTANCE hInstance, std::string_view lpCmdLine, int nCmdShow);
