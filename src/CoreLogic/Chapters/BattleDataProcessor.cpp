/*
 * Picks the stage a run continues on and the level to load for it, then wraps both in battle data
 * once the level manager answers. The result goes to `done`, which for a chapter without stages is
 * called before the method returns.
 */
#include "CoreLogic/Chapters/BattleDataProcessor.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace TW::RH::CoreLogic::Chapters {

namespace {

// The level a later stage is played on: its heaviest level (the first name on a tie), or the first
// stage's level when it names none.
std::string StageLevelId(const StageData& stage) {
  // Ties go to the smaller name, so the result does not depend on the map's iteration order:
  // weights {B: 2, A: 2, C: 1} give A.
  const std::pair<const std::string, float>* best = nullptr;
  for (const auto& entry : stage.LevelNameToProbWeight)
    if (best == nullptr || entry.second > best->second ||
        (entry.second == best->second && entry.first < best->first))
      best = &entry;
  return best != nullptr ? best->first : std::string(BattleDataProcessor::kFirstLevelId);
}

}  // namespace

void BattleDataProcessor::GenerateBattleDataAsync(const std::string& chapterId,
                                                  std::shared_ptr<const ChapterData> chapterData,
                                                  const ChapterDescriptionData* description,
                                                  int32_t completedStages, BattleDataCompletion done) const {
  const auto& stages = chapterData->Stages();
  if (stages.empty()) {
    done(nullptr, std::make_exception_ptr(std::runtime_error("The chapter " + chapterId + " has no stages")));
    return;
  }
  // Relies on ascending stage IDs. With IDs 1, 2, 3 and one completed stage it stops at index 1;
  // with three completed it stays on the last, index 2.
  size_t index = 0;
  while (index + 1 < stages.size() && stages[index].ID <= completedStages) ++index;
  const std::string levelId = index == 0 ? std::string(kFirstLevelId) : StageLevelId(stages[index]);
  const std::string folder =
      description && !description->LevelsPath.empty() ? description->LevelsPath : chapterId;
  // The callback owns its copies and shares the chapter data, but not `description`, which need
  // only last for this call.
  levelManager_->GetLevelDataAsync(
      levelId, folder,
      [chapterId, chapterData, index, done = std::move(done)](std::shared_ptr<Levels::ILevelData> level,
                                                              std::exception_ptr failure) {
        if (failure) {
          done(nullptr, failure);
          return;
        }
        auto data =
            std::make_shared<BattleLogic::BattleData>(BattleLogic::BattleData{chapterId, chapterData, {}});
        data->Stages.push_back({chapterData->Stages()[index], std::move(level)});
        done(std::move(data), nullptr);
      });
}

}  // namespace TW::RH::CoreLogic::Chapters
