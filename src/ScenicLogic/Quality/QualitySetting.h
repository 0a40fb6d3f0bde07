// The graphics quality levels the player can choose. The member names are the names of the engine's
// quality levels that take part (exact, case-sensitive).
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::ScenicLogic::Quality {

enum class QualitySetting : int32_t {
  Low = 0,
  Normal = 1,
  High = 2,
  Ultra = 3,
};

}  // namespace TW::RH::ScenicLogic::Quality

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<ScenicLogic::Quality::QualitySetting> = true;

}  // namespace TW::RH::Common
