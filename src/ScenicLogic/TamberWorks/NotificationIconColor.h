// The colour of a notification badge.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TamberWorks {

enum class NotificationIconColor : int32_t { None = 0, Red = 1, Green = 2 };

}  // namespace TamberWorks

namespace TW::RH::Common {
template <>
inline constexpr bool kNamedEnum<::TamberWorks::NotificationIconColor> = true;
}  // namespace TW::RH::Common
