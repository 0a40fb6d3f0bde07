// The chapter's data for one battle session, made by the chapters: the chapter id, its definitions and
// its stages with their level descriptions. The session's current stage is the first one.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TW::RH::CoreLogic::Chapters {
struct ChapterData;
struct StageData;
}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::CoreLogic::Levels {
class ILevelData;
}

namespace TW::RH::CoreLogic::BattleLogic {

struct BattleStageData {
  std::shared_ptr<const Chapters::StageData> StageData;
  std::shared_ptr<const Levels::ILevelData> LevelData;
};

struct BattleData {
  std::string ChapterId;
  std::shared_ptr<const Chapters::ChapterData> ChapterData;
  std::vector<BattleStageData> Stages;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
