// Rolls what a killed enemy drops: each entry of its drop table is kept by chance, healing hearts are
// added by weight, and the stage's fixed experience and currencies come with it. A saved daily count of
// kept entries halves every chance for each twenty entries kept within a day (a sliding day that starts
// again at the first roll after it ends).
//
// Every roll draws from the generator the battle session hands over in Init, so the rolls of a seeded
// session come out the same in the same order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/OrderedMap.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/Loot/LootCommonData.h"
#include "CoreLogic/Loot/LootInfo.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Chapters {
struct MonsterStageData;
}
namespace TW::RH::CoreLogic::Characters {
class EnemyData;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
class IInventoryItemData;
}  // namespace TW::RH::CoreLogic::Items
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}

namespace TW::RH::CoreLogic::Loot {
struct LootSystemState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<Loot::LootSystemState>;
}

namespace TW::RH::CoreLogic::Loot {

// Drop id to its count.
using LootObjectsTable = OrderedMap<std::string, int32_t>;

// What the battle session gives the loot system when it starts.
struct LootSystemArgs {
  std::shared_ptr<Items::ItemsManager> ItemsManager;
  // The common loot settings; none when the definitions have none.
  const LootCommonData* Data = nullptr;
  // The battle pass's raise of item chances; the rolls do not use it.
  float ChanceMultiplier = 0.0f;
  std::shared_ptr<TW::RH::Common::SystemRandom> Random;
  std::shared_ptr<const TimeManagement::TimeTool> TimeTool;
};

class LootSystem final : public StateManager<LootSystemState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::LootSystem;
  static constexpr int32_t ItemsAmountToChangeChance = 20;
  static constexpr float MultiplierToChangeChance = 0.5f;
  // The id of a drop-table entry that is a healing heart rather than an item.
  static constexpr std::string_view kHeartId = "heart";
  static constexpr int64_t kDayMilliseconds = 86'400'000;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  // Must come before any roll; a later session's Init replaces the generator.
  void Init(const LootSystemArgs& args);

  // The rolled drop of a killed enemy.
  [[nodiscard]] Loot GetRandomizedLoot(const Characters::EnemyData& data);
  // The entries kept, each by one draw of the session's generator; each kept entry counts towards the
  // daily reduction.
  [[nodiscard]] LootObjectsTable GetRandomizeLoot(const OrderedMap<std::string, LootInfo>& lootInfo);
  // The drop built from the stage's amounts and the items kept: "heart" entries become hearts (when
  // they add up to more than 0), and one weighted draw over the stage's heart weights adds more.
  [[nodiscard]] Loot GetLoot(const Chapters::MonsterStageData& stageData, LootObjectsTable lootData);
  // The drop with every entry of the table and no chance rolled; the heart weights are still drawn.
  [[nodiscard]] Loot GetLootInfo(const Characters::EnemyData& data);
  // The item of a drop id; a random-item id is drawn anew on each call. None for an unknown id. Throws
  // std::logic_error when Init was given no items manager.
  [[nodiscard]] std::shared_ptr<const Items::IInventoryItemData> GetLootDataById(const std::string& id);
  // 0.5 to the power of (kept entries / 20, whole), after restarting the day when it has ended.
  [[nodiscard]] float GetAdditionalLootChanceMultiplier();

  [[nodiscard]] const LootSystemState& State() const { return *state_; }

 protected:
  void CreateNewState() override;

 private:
  [[nodiscard]] TW::RH::Common::SystemRandom& Random() const;

  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  std::shared_ptr<Items::ItemsManager> itemsManager_;
  std::shared_ptr<const TimeManagement::TimeTool> timeTool_;
};

}  // namespace TW::RH::CoreLogic::Loot
