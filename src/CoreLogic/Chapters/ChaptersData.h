// The definitions record of every chapter's battle data, by chapter id.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ChaptersData>(Field("chapterById", &ChaptersData::chapterById_));
    return fields;
  }

  std::unordered_map<std::string, ChapterData> chapterById_;
};

}  // namespace TW::RH::CoreLogic::Chapters
