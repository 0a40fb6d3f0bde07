// Records of heroes and their skins: bought, refused, selected, levelled.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Events/IEvent.h"
#include "CoreLogic/Heroes/HeroPriceData.h"

namespace TW::RH::CoreLogic::Heroes::Events {

// The player now owns the hero.
struct HeroBoughtEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string HeroId;

  bool operator==(const HeroBoughtEvent&) const = default;
};

// A hero purchase was refused; carries the price that was not met, or none.
struct HeroBuyingRefusedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const HeroPriceData* PriceData = nullptr;

  bool operator==(const HeroBuyingRefusedEvent&) const = default;
};

// The hero to show (selected, or only previewed by the selection panel).
struct HeroChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string HeroId;

  bool operator==(const HeroChangedEvent&) const = default;
};

// A hero level was bought, with what it cost.
struct HeroUpgradedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string HeroId;
  int32_t HeroLevel = 0;
  int32_t SoftPrice = 0;
  int32_t HeroProgressPrice = 0;

  bool operator==(const HeroUpgradedEvent&) const = default;
};

// A skin's store purchase completed; `IsSuccess` tells whether the skin is now owned.
struct SkinBoughtEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string HeroId;
  std::string SkinId;
  bool IsSuccess = false;

  bool operator==(const SkinBoughtEvent&) const = default;
};

// A skin was applied to its hero.
struct SkinChangedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const SkinChangedEvent&) const = default;
};

// A skin was tapped in the selector and marked discovered (again, if it was already).
struct SkinDiscoveredEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;

  bool operator==(const SkinDiscoveredEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Heroes::Events
