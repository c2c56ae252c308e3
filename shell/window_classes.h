// The window classes of the program, registered at start-up in a fixed order.
#pragma once

#include "platform/types.h"

inline constexpr const char* kMainClass = "MainWClass";

// Registers every class; 0 at the first that cannot be registered (the rest are not tried).
int InitApplication(HINSTANCE hInstance);
