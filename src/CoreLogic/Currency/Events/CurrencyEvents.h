// Records of hard currency spent and bought.
#pragma once

#include <cstdint>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Currency::Events {

struct HardCurrencySpentEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int64_t Amount = 0;

  bool operator==(const HardCurrencySpentEvent&) const = default;
};

// A coin pack was bought; the pack's configured reward, even when a first purchase credits more.
struct HardCurrencyBoughtEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int64_t Amount = 0;

  bool operator==(const HardCurrencyBoughtEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Currency::Events
