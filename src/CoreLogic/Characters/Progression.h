// The hero's level and experience in the battle session, along the level track of the definitions. The
// level is the player level that opens content everywhere; it only rises, and the experience stops at
// the last step of the track.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Common/Events/EventManager.h"
#include "Common/Signal.h"
#include "CoreLogic/Characters/Data/ProgressionData.h"

namespace TW::RH::CoreLogic::BattleLogic {
struct BattleManagerState;
}

namespace TW::RH::CoreLogic::Characters {

struct ProgressionState;

class Progression {
 public:
  static constexpr int32_t MinLevel = 1;

  // `data` null throws std::invalid_argument("data can't be null."); `record` and `eventManager` must
  // not be null. A record without a progression gets level 1 and no experience. `data` must outlive the
  // track.
  Progression(const Data::ProgressionData* data, std::shared_ptr<BattleLogic::BattleManagerState> record,
              std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  [[nodiscard]] float Experience() const;
  // Stores a different value and raises OnExperienceChanged.
  void SetExperience(float value);
  [[nodiscard]] int32_t Level() const;
  // Only raises the level: stores it, raises OnLevelUp, then LevelChangedEvent (old, new) on the bus.
  void SetLevel(int32_t value);
  // Nothing at the highest level. Several levels gained at once are one level change.
  void AddExperience(float experience);

  // The step of the current level (the last one at the highest level); 0 without steps.
  [[nodiscard]] float CurrentLevelExperience() const { return StepValue(Level() - 1); }
  // The step of the next level (the last one at the highest level); 0 without steps.
  [[nodiscard]] float NextLevelExperience() const { return StepValue(Level()); }
  [[nodiscard]] float MaxExperience() const { return StepValue(MaxLevel() - 1); }
  [[nodiscard]] int32_t MaxLevel() const { return static_cast<int32_t>(data_->Steps().size()); }
  // The experience at which `level` is reached; a level above the highest reads as the highest.
  [[nodiscard]] float GetExperienceForLevel(int32_t level) const {
    return StepValue(GetIndexForLevel(std::min(level, MaxLevel())));
  }
  [[nodiscard]] static int32_t GetIndexForLevel(int32_t level) { return level - 1; }
  // The level `experience` reaches, counted up from the current level (never below it); 1 without steps.
  [[nodiscard]] int32_t GetLevelForExperience(float experience) const;

  [[nodiscard]] Signal<float>& OnExperienceChanged() { return onExperienceChanged_; }
  [[nodiscard]] Signal<int32_t>& OnLevelUp() { return onLevelUp_; }

 private:
  [[nodiscard]] Characters::ProgressionState& State() const;
  // The value of the step at `index`, clamped to the track; 0 without steps.
  [[nodiscard]] float StepValue(int64_t index) const;

  const Data::ProgressionData* data_;
  std::shared_ptr<BattleLogic::BattleManagerState> record_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Signal<float> onExperienceChanged_;
  Signal<int32_t> onLevelUp_;
};

}  // namespace TW::RH::CoreLogic::Characters
