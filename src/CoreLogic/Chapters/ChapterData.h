// Everything one chapter's battle reads from the definitions: its stages in order, the values of its
// monsters and bosses, the weights of its level-up abilities, the angel's and demon's offers, its loot
// the fortune teller's wheel items and its arena timings.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelItems.h"
#include "CoreLogic/BattleLogic/NpcManagement/OfferingCharacterData.h"
#include "CoreLogic/Chapters/MonsterStageData.h"
#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/Common/Data/Entity.h"

namespace TW::RH::CoreLogic::Chapters {

struct ArenaData {
  float DelayBetweenWaves = 0.0f;
  float DelayEffectsStart = 0.0f;
  float DelaySpawnEnemies = 0.0f;
  float InactionEnemies = 0.0f;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ArenaData>& JsonFields();
};

struct ObjectLoot : Common::Data::Entity {
  double Probability = 0.0;
  int32_t Count = 0;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ObjectLoot>& JsonFields();
};

class ChapterData {
 public:
  // In stage order; a run starts with the first.
  [[nodiscard]] const std::vector<StageData>& Stages() const { return stages_; }
  [[nodiscard]] const ChapterMonsterDataCollection& Monsters() const { return monsters_; }
  [[nodiscard]] const ChapterBossDataCollection& Bosses() const { return bosses_; }
  [[nodiscard]] const std::vector<BattleLogic::Abilities::AbilityProbability>& AbilityProbabilities() const {
    return abilityProbabilities_;
  }
  [[nodiscard]] const std::vector<BattleLogic::NpcManagement::AngelData>& AngelsData() const {
    return angelsData_;
  }
  [[nodiscard]] const std::vector<BattleLogic::NpcManagement::DemonData>& DemonsData() const {
    return demonsData_;
  }
  // Each wheel the chapter defines, its items in definition order.
  [[nodiscard]] const std::map<
      BattleLogic::LuckyWheel::LuckyWheelType,
      std::vector<std::shared_ptr<const BattleLogic::LuckyWheel::LuckyWheelItemData>>>&
  LuckyWheelItemsByType() const {
    return luckyWheelItemsByType_;
  }
  [[nodiscard]] const std::vector<ObjectLoot>& Loot() const { return loot_; }
  [[nodiscard]] const ArenaData& Arena() const { return arena_; }

  // Builds the monster and boss lookups; two bosses with one id fail the chapter.
  void AfterJsonRead() {
    monsters_ = ChapterMonsterDataCollection(monsterRows_);
    bosses_ = ChapterBossDataCollection(bossRows_);
    monsterRows_.clear();
    bossRows_.clear();
    luckyWheelItemsByType_.clear();
    for (auto& item : itemRows_) {
      if (item) luckyWheelItemsByType_[item->GetTag()].push_back(std::move(item));
    }
    itemRows_.clear();
  }

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<ChapterData>& JsonFields();

 private:
  std::vector<StageData> stages_;
  std::vector<MonsterStageData> monsterRows_;
  std::vector<BossStageData> bossRows_;
  ChapterMonsterDataCollection monsters_;
  ChapterBossDataCollection bosses_;
  std::vector<BattleLogic::Abilities::AbilityProbability> abilityProbabilities_;
  std::vector<BattleLogic::NpcManagement::AngelData> angelsData_;
  std::vector<BattleLogic::NpcManagement::DemonData> demonsData_;
  std::vector<std::shared_ptr<BattleLogic::LuckyWheel::LuckyWheelItemData>> itemRows_;
  std::map<BattleLogic::LuckyWheel::LuckyWheelType,
           std::vector<std::shared_ptr<const BattleLogic::LuckyWheel::LuckyWheelItemData>>>
      luckyWheelItemsByType_;
  std::vector<ObjectLoot> loot_;
  ArenaData arena_;
};

}  // namespace TW::RH::CoreLogic::Chapters
