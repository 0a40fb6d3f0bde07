// What the battle characters and projectiles need of the battle session (`BattleManager` implements it):
// the session's shared generator, its projectile pools, the end of a stage and the debug switches.
#pragma once

#include <memory>

#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/CheatManager.h"

namespace TW::RH::CoreLogic::BattleLogic {

class IProjectilesSystem;

class IBattleManager {
 public:
  virtual ~IBattleManager() = default;

  // The generator of the session's rolls, seeded from the saved seed; none before the session starts.
  [[nodiscard]] virtual const std::shared_ptr<TW::RH::Common::SystemRandom>& Random() const = 0;
  // The session's projectile pools; none where the session has none (test stand-ins).
  [[nodiscard]] virtual IProjectilesSystem* ProjectilesSystem() = 0;
  // Raised when a stage is completed.
  [[nodiscard]] virtual Signal<>& StageCompleted() = 0;
  // The debug switches, made on first use with every switch off.
  [[nodiscard]] virtual BattleLogic::CheatManager& CheatManager() = 0;
};

}  // namespace TW::RH::CoreLogic::BattleLogic
