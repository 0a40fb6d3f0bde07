// Records of the mercenaries and their altar.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Events/IEvent.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryState.h"
#include "CoreLogic/Mercenary/Data/AltarUpgradeData.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary::Events {

// A mercenary's gathered amount was collected. `From` says how: "mercenary_cross", "mercenary_altar" or
// "mercenary_altar_banner"; `Position` is the zero vector when it was collected without a place.
struct MercenaryCollectedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int64_t Amount = 0;
  Vector3 Position{0.0f};
  std::string Id;
  std::string From;

  MercenaryCollectedEvent() = default;
  MercenaryCollectedEvent(int64_t amount, Vector3 position, std::string id, std::string from)
      : Amount(amount), Position(position), Id(std::move(id)), From(std::move(from)) {}
  MercenaryCollectedEvent(int64_t amount, std::string id, std::string from)
      : MercenaryCollectedEvent(amount, Vector3(0.0f), std::move(id), std::move(from)) {}

  bool operator==(const MercenaryCollectedEvent&) const = default;
};

struct MercenaryPlacedAtAltarEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string MercenaryId;

  bool operator==(const MercenaryPlacedAtAltarEvent&) const = default;
};

// A mercenary went up a level. `MercenaryState` is the manager's live state, valid during delivery.
struct MercenaryUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Mercenary::MercenaryState* MercenaryState = nullptr;
  std::string Id;
  bool IsMaxUpgrade = false;
  // At the maximum level: whether the mercenary goes to the altar.
  bool MovedToAltar = false;

  bool operator==(const MercenaryUpgradedEvent&) const = default;
};

// The awaiting mercenaries that the altar takes after a roster upgrade.
struct AltarRosterUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::vector<std::string> AwaitingMercenaries;

  bool operator==(const AltarRosterUpgradedEvent&) const = default;
};

// The altar's rewards have been collected.
struct CollectAllRewardFromAltarEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const CollectAllRewardFromAltarEvent&) const = default;
};

// An altar upgrade was asked for, with the row's kind and level.
struct MercenariesAltarUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  AltarUpgradeData::UpgradeType UpgradeType{};
  int32_t UpgradedLevel = 0;

  bool operator==(const MercenariesAltarUpgradedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary::Events
