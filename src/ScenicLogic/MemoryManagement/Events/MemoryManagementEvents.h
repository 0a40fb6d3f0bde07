// Shortages of memory or storage found by the memory-management controller. Every measure is in whole
// megabytes (bytes / 1,048,576, rounded toward zero).
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::ScenicLogic::MemoryManagement::Events {

// Too little free storage to save the state; the save is skipped.
struct NotEnoughDiskSpaceToSaveState {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  float CurrentMemory = 0.0f;

  bool operator==(const NotEnoughDiskSpaceToSaveState&) const = default;
};

// Too little available memory to show an advertisement.
struct NotEnoughRamToShowAds {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  float CurrentMemory = 0.0f;

  bool operator==(const NotEnoughRamToShowAds&) const = default;
};

// Too little free storage to load an advertisement.
struct NotEnoughDiskSpaceToLoadAds {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  float CurrentMemory = 0.0f;

  bool operator==(const NotEnoughDiskSpaceToLoadAds&) const = default;
};

}  // namespace TW::RH::ScenicLogic::MemoryManagement::Events
