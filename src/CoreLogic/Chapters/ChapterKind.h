// The mode of a chapter.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Chapters {

enum class ChapterKind : int32_t { Normal = 0, Heroic = 1 };

}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Chapters::ChapterKind> = true;

}  // namespace TW::RH::Common
