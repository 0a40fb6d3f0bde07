// What the battle session needs of the tutorial: whether this is its first session and the fixed ability
// lists it hands out there.
#pragma once

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/AbilityHolder.h"

namespace TW::RH::CoreLogic::Tutorial {

class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  // The player is in the tutorial's first battle session.
  [[nodiscard]] virtual bool IsFirstSession() const = 0;
  // True in the first session while the current stage is below 21.
  [[nodiscard]] virtual bool CanReceiveTutorialAbilities() const = 0;
  // The tutorial's fixed list for the holder at its current step, if it has one.
  virtual bool TryGetAbilities(BattleLogic::AbilityHolder holder,
                               std::vector<std::string>& abilities) const = 0;
  // Records the chosen ability for the tutorial's current pool.
  virtual void AbilitySelected(const std::string& abilityId) = 0;
};

}  // namespace TW::RH::CoreLogic::Tutorial
