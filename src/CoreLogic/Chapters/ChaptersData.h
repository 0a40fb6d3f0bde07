// The definitions record of every chapter's battle data, by chapter id.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "CoreLogic/Chapters/ChapterData.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Chapters {

class ChaptersData : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ChaptersData;

  [[nodiscard]] const std::unordered_map<std::string, ChapterData>& ChapterById() const {
    return chapterById_;
  }

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChaptersData>& JsonFields();

  std::unordered_map<std::string, ChapterData> chapterById_;
};

}  // namespace TW::RH::CoreLogic::Chapters
