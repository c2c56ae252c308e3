// The program's icon ("Pelkicon"), drawn rather than loaded: a small plot of two paths.
#pragma once

#include <QIcon>

namespace qtbackend {

QIcon ProgramIcon();

}  // namespace qtbackend
