// The mode of a chapter.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Chapters {

enum class ChapterKind : int32_t { Normal = 0, Heroic = 1 };

}  // namespace TW::RH::CoreLogic::Chapters
