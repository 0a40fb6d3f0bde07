// The mode of a chapter.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic::Chapters {

enum class ChapterKind : int32_t { Normal = 0, Heroic = 1 };

}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::Common {

template <>
struct EnumNameTable<CoreLogic::Chapters::ChapterKind> {
  static constexpr Json::EnumName<CoreLogic::Chapters::ChapterKind> kNames[] = {
      {CoreLogic::Chapters::ChapterKind::Normal, "Normal"},
      {CoreLogic::Chapters::ChapterKind::Heroic, "Heroic"},
  };
};

}  // namespace TW::RH::Common
