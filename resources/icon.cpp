// The program's icon name; the back end that shows windows draws it for "Pelkicon".
#include <string_view>

namespace resources {
extern const std::string_view kProgramIcon;
const std::string_view kProgramIcon = "Pelkicon";
}  // namespace resources
