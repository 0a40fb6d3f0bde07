// What one monster kind is worth in one chapter (health, damages, experience, currencies, drops), and
// the chapter's boss health, each with its lookup by id.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Loot/LootInfo.h"

namespace TW::RH::CoreLogic::Chapters {

struct MonsterStageData {
  std::string ID;
  float MaxHP = 0.0f;
  float CollisionDamage = 0.0f;
  float ProjectileDamage = 0.0f;
  float EffectDamage = 0.0f;
  float Experience = 0.0f;
  int64_t Gold = 0;
  int64_t Amethysts = 0;
  int64_t Festival = 0;
  int64_t HomewardBone = 0;
  int64_t RecurringEvent = 0;
  int64_t BloodEssence = 0;
  // Number of healing hearts to its weight, in the order written (the weighted draw walks it).
  OrderedMap<int32_t, float> HealChance;
  int32_t Souls = 0;
  // Loot id to its drop cell as written ("chance|count").
  OrderedMap<std::string, std::string> DropLootCells;

  [[nodiscard]] float Crystals() const { return static_cast<float>(crystals_); }
  // The drop cells read, in the order written (each entry is rolled in turn).
  [[nodiscard]] const OrderedMap<std::string, Loot::LootInfo>& DropLoot() const { return dropLoot_; }

  // Reads the drop cells. A cell that is not "chance|count" refuses the row when the definitions are
  // read, with its message logged, rather than failing later at a kill.
  void AfterJsonRead();

  int64_t crystals_ = 0;
  OrderedMap<std::string, Loot::LootInfo> dropLoot_;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<MonsterStageData>& JsonFields();
};

// Monster id to its data; of two rows with one id the first counts.
class ChapterMonsterDataCollection {
 public:
  ChapterMonsterDataCollection() = default;
  explicit ChapterMonsterDataCollection(const std::vector<MonsterStageData>& monsters) {
    for (const auto& monster : monsters) monsterStageDataById_.emplace(monster.ID, monster);
  }

  // The data of the id, else `defaultValue`.
  [[nodiscard]] const MonsterStageData* GetMonsterDataOrDefault(const std::string& monsterId,
                                                                const MonsterStageData* defaultValue) const {
    const auto found = monsterStageDataById_.find(monsterId);
    return found == monsterStageDataById_.end() ? defaultValue : &found->second;
  }
  [[nodiscard]] const std::unordered_map<std::string, MonsterStageData>& MonsterStageDataById() const {
    return monsterStageDataById_;
  }

 private:
  std::unordered_map<std::string, MonsterStageData> monsterStageDataById_;
};

struct BossStageData {
  int32_t ID = 0;
  int32_t TotalHP = 0;

  // Keys: CoreLogic/Chapters/ChaptersFields.cpp
  static const Json::Fields<BossStageData>& JsonFields();
};

// Boss id to its data. Throws Json::JsonReadError when two bosses share an id.
class ChapterBossDataCollection {
 public:
  ChapterBossDataCollection() = default;
  explicit ChapterBossDataCollection(const std::vector<BossStageData>& bosses) {
    for (const auto& boss : bosses) {
      if (!bossStageDataById_.emplace(boss.ID, boss).second)
        throw Json::JsonReadError("two bosses share the id " + std::to_string(boss.ID));
    }
  }

  [[nodiscard]] const std::unordered_map<int32_t, BossStageData>& BossStageDataById() const {
    return bossStageDataById_;
  }

 private:
  std::unordered_map<int32_t, BossStageData> bossStageDataById_;
};

}  // namespace TW::RH::CoreLogic::Chapters
