/*
 * Answers the drop-out rate of a chapter's stage through indexes built once from the loaded lists.
 * UpdateCache has to run first: until then the lookups find nothing and return 0.
 */
#include "ScenicLogic/GameResources/ChapterDropoutRateManager.h"

#include <stdexcept>

namespace TW::RH::ScenicLogic::GameResources {

void ChapterDropoutRateResource::UpdateCache() {
  if (built_) return;
  for (const auto& stage : stages) {
    if (!dict_.emplace(stage.id, stage).second)
      throw std::logic_error("The drop-out rates of " + chapterId + " hold the stage " +
                             std::to_string(stage.id) + " twice");
  }
  built_ = true;
}

float ChapterDropoutRateResource::GetStageRate(int32_t stageId) const {
  const auto found = dict_.find(stageId);
  return found == dict_.end() ? 0.0f : found->second.rate;
}

void ChapterDropoutRateManager::UpdateCache() {
  if (built_) return;
  for (size_t i = 0; i < chapters.size(); ++i) {
    auto& chapter = chapters[i];
    chapter.UpdateCache();
    // Stores the position in `chapters`, not the chapter, so the list must keep its order once
    // indexed.
    if (!dict_.emplace(chapter.ChapterId(), i).second)
      throw std::logic_error("The drop-out rates hold the chapter " + chapter.ChapterId() + " twice");
  }
  built_ = true;
}

float ChapterDropoutRateManager::GetChapterStageRate(const std::string& chapterId, int32_t stageId) const {
  const auto found = dict_.find(chapterId);
  // An unknown chapter or stage gives 0, which a caller cannot tell from a stored rate of 0.
  return found == dict_.end() ? 0.0f : chapters[found->second].GetStageRate(stageId);
}

}  // namespace TW::RH::ScenicLogic::GameResources
