// Records of the hero's level, loot picked up and stage loading that the rules layer owns.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic {

// The hero's level rose; one record may span several levels.
struct LevelChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t OldLevel = 0;
  int32_t NewLevel = 0;

  bool operator==(const LevelChangedEvent&) const = default;
};

// The hero picked up an inventory item lying as loot.
struct LootCollectedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string InventoryItemId;

  bool operator==(const LootCollectedEvent&) const = default;
};

// A stage has loaded, as the rules layer hears it; the stage loader raises it after the presentation-side
// record of the same name.
struct StageLoadedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StageLoadedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic
