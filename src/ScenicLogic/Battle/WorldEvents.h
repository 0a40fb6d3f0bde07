// Records of the hero in the world: rising after a death, camera shakes, loot, chests opened, summons,
// the home base and gates.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Meta/ShopScreen/BuyButtonType.h"

namespace TW::RH::ScenicLogic::Battle {

// The hero's health starts to rise after a death.
struct PlayerRiseStarted {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const PlayerRiseStarted&) const = default;
};

// The hero has risen and stands ready again.
struct PlayerRiseFinished {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const PlayerRiseFinished&) const = default;
};

// Shake the camera (ignored while the last shake cools down).
struct BattleShakeCameraEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattleShakeCameraEvent&) const = default;
};

// One loot entry was scattered on the ground. `ItemID` is the item definition's name, not its id.
struct ItemDroppedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ItemID;
  int32_t Count = 0;

  bool operator==(const ItemDroppedEvent&) const = default;
};

// A chest or special pack was opened.
struct LootBoxOpenedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string LootBoxID;
  Meta::ShopScreen::BuyButtonType OpenedType{};

  bool operator==(const LootBoxOpenedEvent&) const = default;
};

// Summon enemies at a position, at most `MaxAmountOnScene` of each summoned kind.
struct SummonMonsterEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t MaxAmountOnScene = 0;
  Vector3 Position{0.0f};

  bool operator==(const SummonMonsterEvent&) const = default;
};

// The hero entered the home zone.
struct ReturnToBaseEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ReturnToBaseEvent&) const = default;
};

// The hero left the home zone, or the zone was disabled.
struct LeaveFromBaseEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const LeaveFromBaseEvent&) const = default;
};

// A gate opened; `Name` is its root's scene name, empty when it has none.
struct OpenGate {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Name;

  bool operator==(const OpenGate&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle
