// Records of changes to the hero's upgradable stats.
#pragma once

#include <cstdint>

#include "Common/Events/IEvent.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeType.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats::Events {

// A stat changed by `Value` (negative when a temporary boost is taken back). `Level` is the upgrade level
// bought, or -1 when the change does not come from buying a stat upgrade.
struct StatsUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  UpgradeType Type{};
  float Value = 0.0f;
  int32_t Level = 0;

  bool operator==(const StatsUpgradedEvent&) const = default;
};

// The hero's attack range may have changed.
struct AttackRangeUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const AttackRangeUpgradedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats::Events
