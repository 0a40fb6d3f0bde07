// Records of the equipment manager, counted by the daily tasks.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Equipment::Events {

// An item was upgraded. A record of its own beside `CoreLogic::ItemUpgradedEvent`, raised right before it.
struct ItemUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ItemUpgradedEvent&) const = default;
};

// An item was dismantled.
struct ItemDeconstructedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ItemDeconstructedEvent&) const = default;
};

// A merge produced a new item.
struct ItemMergedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const ItemMergedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Equipment::Events
