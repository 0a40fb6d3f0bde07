/*
 * Rolls the drop of a killed enemy from its stage data. GetRandomizedLoot first filters the drop
 * table by chance in GetRandomizeLoot, then GetLoot adds the stage's fixed amounts and the hearts.
 * GetLootInfo skips the filter but shares GetLoot, so it also draws from the session's generator.
 * The saved state links one kill to the next: each kept entry raises a counter that lowers later
 * chances. Init must run first, since the generator and the clock come from it.
 */
#include "CoreLogic/Loot/LootSystem.h"

#include <cmath>
#include <stdexcept>

#include "CoreLogic/Chapters/MonsterStageData.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Common/RandomSelectUtils.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Loot/LootSystemState.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic {
// The header declares this instantiation extern, so its code is produced here, where
// LootSystemState is a complete type.
template class StateManager<Loot::LootSystemState>;
}

namespace TW::RH::CoreLogic::Loot {

void LootSystem::CreateNewState() {
  state_ = std::make_shared<LootSystemState>();
}

void LootSystem::Init(const LootSystemArgs& args) {
  // The items manager may be null here; just GetLootDataById needs it, and it throws without one.
  if (!args.Random || !args.TimeTool)
    throw std::invalid_argument("LootSystem: Init needs a generator and a clock");
  random_ = args.Random;
  itemsManager_ = args.ItemsManager;
  timeTool_ = args.TimeTool;
}

TW::RH::Common::SystemRandom& LootSystem::Random() const {
  if (!random_) throw std::logic_error("LootSystem: a roll before Init");
  return *random_;
}

Loot LootSystem::GetRandomizedLoot(const Characters::EnemyData& data) {
  const auto& stage = data.StageData();
  return GetLoot(stage, GetRandomizeLoot(stage.DropLoot()));
}

LootObjectsTable LootSystem::GetRandomizeLoot(const OrderedMap<std::string, LootInfo>& lootInfo) {
  LootObjectsTable kept;
  for (const auto& [id, info] : lootInfo) {
    // One draw per entry, taken before any test, so the number of draws depends on the table's
    // size and not on what is kept. That keeps seeded sessions in step.
    const double r = Random().NextDouble();
    if (r > static_cast<double>(info.Chance)) continue;
    // The same r is tested again against the lowered chance. With 20 entries already kept, a
    // chance of 0.5 becomes 0.25, so r = 0.3 passes the first test and fails this one.
    const float reduced = GetAdditionalLootChanceMultiplier() * info.Chance;
    if (r > static_cast<double>(reduced)) continue;
    kept.insert_or_assign(id, info.Count);
    // Counted inside the loop, so the twentieth kept entry already halves the chances of the
    // entries after it in the same table.
    ++state_->AddedItemsCounter;
  }
  return kept;
}

Loot LootSystem::GetLoot(const Chapters::MonsterStageData& stageData, LootObjectsTable lootData) {
  int32_t hearts = 0;
  if (const auto heart = lootData.find(std::string(kHeartId)); heart != lootData.end())
    hearts = heart->second;
  // Drawn even when the table gave no heart. Moving it ahead of the table rolls would change the
  // results of a seeded session.
  const int32_t extra = Common::RandomSelectUtils::SelectByWeight(stageData.HealChance, Random());
  // Hearts are handed over in HeartCount, so their entry leaves the table and is not also given as
  // an item.
  if (hearts > 0) lootData.erase(std::string(kHeartId));

  Loot loot;
  loot.Experience = stageData.Experience;
  loot.Gold = stageData.Gold;
  loot.Crystals = stageData.Crystals();
  loot.Souls = stageData.Souls;
  loot.Amethysts = stageData.Amethysts;
  loot.Festival = stageData.Festival;
  loot.BloodEssence = stageData.BloodEssence;
  loot.RecurringEvent = stageData.RecurringEvent;
  loot.HomewardBone = stageData.HomewardBone;
  // Unsigned, so that a heart count near the limit wraps instead of overflowing.
  loot.HeartCount = static_cast<int32_t>(static_cast<uint32_t>(hearts) + static_cast<uint32_t>(extra));
  loot.LootObjects = std::move(lootData);
  return loot;
}

Loot LootSystem::GetLootInfo(const Characters::EnemyData& data) {
  const auto& stage = data.StageData();
  LootObjectsTable all;
  for (const auto& [id, info] : stage.DropLoot()) all.insert_or_assign(id, info.Count);
  return GetLoot(stage, std::move(all));
}

std::shared_ptr<const Items::IInventoryItemData> LootSystem::GetLootDataById(const std::string& id) {
  if (!itemsManager_) throw std::logic_error("LootSystem: no items manager to look the drop up in");
  return itemsManager_->GetItemDataById(id);
}

float LootSystem::GetAdditionalLootChanceMultiplier() {
  if (!timeTool_) throw std::logic_error("LootSystem: a roll before Init");
  const int64_t now = timeTool_->GetTimestamp().value;
  // A new record holds 0, so its first check starts the day at the current time. At exactly one
  // day old the counter still stands; it restarts a millisecond later.
  if (state_->LastTimeOfResetCounter < now - kDayMilliseconds) {
    state_->LastTimeOfResetCounter = now;
    state_->AddedItemsCounter = 0;
  }
  // The division is between integers, so the chance falls in steps: 19 kept give 1, 20 give 0.5
  // and 45 give 0.25.
  return std::pow(MultiplierToChangeChance,
                  static_cast<float>(state_->AddedItemsCounter / ItemsAmountToChangeChance));
}

}  // namespace TW::RH::CoreLogic::Loot

namespace TW::RH::CoreLogic::Container {

void RegisterLootSystem(ServiceCollection& services) {
  services.AddSingleton<Loot::LootSystem>();
}

}  // namespace TW::RH::CoreLogic::Container
