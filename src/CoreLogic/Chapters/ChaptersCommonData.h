// The definitions record of the chapter list: every chapter's description in list order, the chapters of
// each mode, the stage rewards and the stage list. Read-only once read.
//
// Chapter ids and "levelsPath" name folders under "Levels", and definitions can be downloaded: a record
// whose chapter id or levels folder is not a plain content id is refused as a whole, with a message that
// names the chapter.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Chapters/ChapterDescriptionData.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/Chapters/StageRewardData.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Chapters {

struct StagesListAfterTutorial {
  int32_t Number = 0;
  std::string StageId;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<StagesListAfterTutorial>& JsonFields();
};

struct ChapterModesData {
  std::string ModeButtonShowing;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChapterModesData>& JsonFields();
};

class ChaptersCommonData : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ChaptersCommonData;

  // The description of the id; none for an empty id or one without a description.
  [[nodiscard]] const ChapterDescriptionData* GetDescriptionData(const std::string& chapterId) const;
  // In order of first appearance in the list.
  [[nodiscard]] const std::vector<std::string>& AllChapterIds() const { return allChapterIds_; }
  // Each mode's ids in the order of AllChapterIds; a mode without chapters has no entry.
  [[nodiscard]] const std::map<ChapterKind, std::vector<std::string>>& ChapterIdsByMode() const {
    return chapterIdsByMode_;
  }
  [[nodiscard]] const std::vector<Meta::StageReward::StageRewardData>& StageRewards() const {
    return stageRewards_;
  }
  [[nodiscard]] const ChapterModesData& GetChapterModesData() const { return chapterModesData_; }
  // The "stageId" of every stage row, in order.
  [[nodiscard]] const std::vector<std::string>& StagesListAfterTutorialIds() const {
    return stagesListAfterTutorial_;
  }

  // Builds the lookups; throws Json::JsonReadError for a chapter id or levels folder that
  // is not a content id.
  void AfterJsonRead();

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChaptersCommonData>& JsonFields();

 private:
  std::vector<ChapterDescriptionData> descriptionRows_;
  std::vector<StagesListAfterTutorial> stageRows_;
  std::vector<Meta::StageReward::StageRewardData> stageRewards_;
  ChapterModesData chapterModesData_;

  OrderedMap<std::string, ChapterDescriptionData> descriptionsById_;
  std::vector<std::string> allChapterIds_;
  std::map<ChapterKind, std::vector<std::string>> chapterIdsByMode_;
  std::vector<std::string> stagesListAfterTutorial_;
};

}  // namespace TW::RH::CoreLogic::Chapters
