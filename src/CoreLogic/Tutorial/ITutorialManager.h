// What the battle session needs of the tutorial: whether this is its first session and the fixed ability
// lists it hands out there.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::BattleLogic {
enum class AbilityHolder : int32_t;
}

namespace TW::RH::CoreLogic::Tutorial {

// A dictated pool none of whose variants applies to the player's history.
class NoSuitableVariantsError : public std::runtime_error {
 public:
  explicit NoSuitableVariantsError(int32_t poolId)
      : std::runtime_error(fmt::format("No suitable variants in pool {0}", poolId)) {}
};

class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;
  // The player is in the tutorial's first battle session.
  [[nodiscard]] virtual bool IsFirstSession() const = 0;
  // True in the first session while the current stage is below 21.
  [[nodiscard]] virtual bool CanReceiveTutorialAbilities() const = 0;
  // The tutorial's fixed list for the holder, if it dictates one now. Throws NoSuitableVariantsError
  // when the holder's pool has no variant for the player's history.
  virtual bool TryGetAbilities(BattleLogic::AbilityHolder holder,
                               std::vector<std::string>& abilities) const = 0;
  // The tutorial still has a fixed list for the holder to hand out in this session.
  [[nodiscard]] virtual bool WillDictate(BattleLogic::AbilityHolder holder) const = 0;
  // Records the chosen ability for the pool dictated last.
  virtual void AbilitySelected(const std::string& abilityId) = 0;
};

}  // namespace TW::RH::CoreLogic::Tutorial
