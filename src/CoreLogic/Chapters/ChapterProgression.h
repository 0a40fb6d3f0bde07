// An open chapter and how many of its stages are completed: one entry of the chapters' saved record.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Chapters {

struct ChapterProgression {
  std::string ChapterId;
  int32_t CompletedLevelsCount = 0;

  bool operator==(const ChapterProgression&) const = default;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChapterProgression>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Chapters
