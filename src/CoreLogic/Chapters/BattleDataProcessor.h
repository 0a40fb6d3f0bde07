// Builds the battle data of a run: the first stage of the chapter whose number is beyond the completed
// count (the last stage once every one is completed), on its level from the chapter's levels folder. The
// first stage is on the level "Chapter1_Stage1_Map1"; a later one on the level its stage names (the
// heaviest of its level weights, "Chapter1_Stage1_Map1" when it names none).
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CoreLogic/BattleLogic/BattleData.h"
#include "CoreLogic/Chapters/ChapterDescriptionData.h"
#include "CoreLogic/Chapters/IChaptersManager.h"
#include "CoreLogic/Levels/LevelManager.h"

namespace TW::RH::CoreLogic::Chapters {

// How a request for battle data ends: with the data, or with the failure that stopped it.
using BattleDataCompletion = IChaptersManager::BattleDataCallback;

class BattleDataProcessor {
 public:
  // Every chapter's run starts from the level of this name in its own folder.
  static constexpr const char* kFirstLevelId = "Chapter1_Stage1_Map1";

  explicit BattleDataProcessor(std::shared_ptr<Levels::LevelManager> levelManager)
      : levelManager_(std::move(levelManager)) {}

  // Fails for a chapter without stages and when the level cannot be read; a missing level file gives the
  // stage without a level. `description` may be none: the chapter id is then the levels folder.
  void GenerateBattleDataAsync(const std::string& chapterId, std::shared_ptr<const ChapterData> chapterData,
                               const ChapterDescriptionData* description, int32_t completedStages,
                               BattleDataCompletion done) const;

 private:
  std::shared_ptr<Levels::LevelManager> levelManager_;
};

}  // namespace TW::RH::CoreLogic::Chapters
