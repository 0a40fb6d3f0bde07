// Records of the simulated arena's fights.
#pragma once

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::FakeMultiplayer {

// An arena fight started.
struct StartArenaBattle {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const StartArenaBattle&) const = default;
};

// An arena fight ended: the bot died rather than the hero.
struct FinishArenaBattle {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool HasPlayerWin = false;

  bool operator==(const FinishArenaBattle&) const = default;
};

}  // namespace TW::RH::CoreLogic::FakeMultiplayer
