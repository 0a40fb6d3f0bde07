// The colour of a notification badge.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TamberWorks {

enum class NotificationIconColor : int32_t { None = 0, Red = 1, Green = 2 };

}  // namespace TamberWorks

namespace TW::RH::Common {
template <>
struct EnumNameTable<::TamberWorks::NotificationIconColor> {
  using E = ::TamberWorks::NotificationIconColor;
  static constexpr Json::EnumName<E> kNames[] = {{E::None, "None"}, {E::Red, "Red"}, {E::Green, "Green"}};
};
}  // namespace TW::RH::Common
