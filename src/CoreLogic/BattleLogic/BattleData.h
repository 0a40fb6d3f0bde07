// What a run of the battle session is built from: the chapter, its data, and its stages, each with the
// level it is played on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Chapters/ChapterData.h"
#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/Levels/ILevelData.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct BattleStageData {
  Chapters::StageData StageData;
  // None when the stage's level file is missing.
  std::shared_ptr<Levels::ILevelData> LevelData;
};

struct BattleData {
  std::string ChapterId;
  // Kept alive with the definitions record it belongs to.
  std::shared_ptr<const Chapters::ChapterData> ChapterData;
  // The session's current stage is the first.
  std::vector<BattleStageData> Stages;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
