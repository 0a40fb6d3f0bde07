// What the chapter rules, the chapter loading and the spawn points read of the hero's battle session: the
// hero's level on the session's level track, the track's highest level, and its level-ups. The battle session
// manager implements it and is registered under it.
#pragma once

#include <cstdint>

#include "Common/Signal.h"

namespace TW::RH::CoreLogic::BattleLogic {

class IBattleProgression {
 public:
  virtual ~IBattleProgression() = default;

  // The level of the session's level track; 0 while no session is running.
  [[nodiscard]] virtual int32_t ProgressionLevel() const = 0;
  // The highest level of the session's level track; 0 while no session is running.
  [[nodiscard]] virtual int32_t ProgressionMaxLevel() const = 0;
  // Raised with the new level each time the hero's level rises.
  [[nodiscard]] virtual Signal<int32_t>& LevelUp() = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
