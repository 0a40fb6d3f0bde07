// The drop-out rate of every stage of every chapter, as authored: the rules layer reads it as its
// IStatisticChaptersData. The lookups are built once; two chapters, or two stages of one chapter, with one
// id fail the build.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Chapters/StatisticChaptersManager.h"

namespace TW::RH::ScenicLogic::GameResources {

struct ChapterDropoutRateStage {
  int32_t id = 0;
  float rate = 0.0f;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<ChapterDropoutRateStage>& JsonFields();
};

class ChapterDropoutRateResource {
 public:
  // Throws std::logic_error for a repeated stage id; builds once.
  void UpdateCache();
  // 0 for an absent stage.
  [[nodiscard]] float GetStageRate(int32_t stageId) const;
  [[nodiscard]] const std::string& ChapterId() const { return chapterId; }

  std::string chapterId = "chapter_0";
  std::vector<ChapterDropoutRateStage> stages;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<ChapterDropoutRateResource>& JsonFields();

 private:
  std::unordered_map<int32_t, ChapterDropoutRateStage> dict_;
  bool built_ = false;
};

class ChapterDropoutRateManager final : public CoreLogic::Chapters::IStatisticChaptersData {
 public:
  // Throws std::logic_error for a repeated chapter or stage id; builds once.
  void UpdateCache();
  // 0 for an absent chapter or stage, and before UpdateCache.
  [[nodiscard]] float GetChapterStageRate(const std::string& chapterId, int32_t stageId) const override;

  std::vector<ChapterDropoutRateResource> chapters;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<ChapterDropoutRateManager>& JsonFields();

 private:
  // Chapter id to its place in `chapters`.
  std::unordered_map<std::string, size_t> dict_;
  bool built_ = false;
};

}  // namespace TW::RH::ScenicLogic::GameResources
