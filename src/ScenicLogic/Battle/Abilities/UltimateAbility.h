// The hero's ultimate, authored on its HUD button: while it runs, chosen stats are multiplied and chosen
// abilities are granted. `StartAbility` raises each stat by current x (multiplier - 1) and keeps the total
// added per stat, so that `StopAbility` takes back exactly what was added, also when a stat is listed
// twice. Granted abilities stay after the stop.
//
// Events pushed: StatsUpgradedEvent (Level -1), StartUltimateAbility, ReloadCharacterEvent,
// StopUltimateAbility.
#pragma once

#include <memory>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/Abilities/EffectKind.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeType.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {
class UpgradeStatsManager;
}

namespace TW::RH::ScenicLogic::Battle::Abilities {

using CoreLogic::BattleLogic::UpgradeStats::UpgradeType;

struct UltimateStatValue {
  UpgradeType upgradeType = UpgradeType::Attack;
  // The factor applied to the stat's current value.
  float multiplier = 1.0f;

  // Keys: ScenicLogic/Battle/Abilities/AbilitiesFields.cpp
  static const Json::Fields<UltimateStatValue>& JsonFields();
};

class UltimateAbility {
 public:
  using EffectKind = CoreLogic::BattleLogic::Abilities::EffectKind;

  // Keys: ScenicLogic/Battle/Abilities/AbilitiesFields.cpp
  static const Json::Fields<UltimateAbility>& JsonFields();

  // Takes the bus, the stat upgrades, the battle session and the common abilities' effect table; a
  // missing service leaves that part of the ultimate doing nothing.
  void Init(CoreLogic::Container::IServiceProvider& provider);
  void StartAbility();
  void StopAbility();

  // The amount added to each stat by the running ultimate; empty while idle.
  [[nodiscard]] const OrderedMap<UpgradeType, float>& TempUpgradedStats() const { return tempUpgradedStats_; }

  std::vector<UltimateStatValue> ultimateStatValues;
  std::vector<EffectKind> effectKinds;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::UpgradeStats::UpgradeStatsManager> upgradeStatsManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::vector<std::shared_ptr<const CoreLogic::BattleLogic::Abilities::AbilityEffectData>>
      commonAbilitiesEffects_;
  OrderedMap<UpgradeType, float> tempUpgradedStats_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
