// The colour of a notification badge.
#pragma once

#include <cstdint>

namespace TamberWorks {

enum class NotificationIconColor : int32_t { None = 0, Red = 1, Green = 2 };

}  // namespace TamberWorks
