/*
 * Turns gained experience into levels along the steps of `data_`, keeping both numbers in the
 * shared session record. `AddExperience` finds the level and caps the total, then has
 * `SetExperience` and `SetLevel` store and announce them. Levels count from 1 and steps from 0, so
 * level n belongs to step n - 1.
 */
#include "CoreLogic/Characters/Progression.h"

#include <algorithm>
#include <stdexcept>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/WorldEvents.h"

namespace TW::RH::CoreLogic::Characters {

float Progression::Experience() const {
  return State().experience;
}

int32_t Progression::Level() const {
  return State().level;
}

ProgressionState& Progression::State() const {
  return *record_->ProgressionState;
}

Progression::Progression(const Data::ProgressionData* data,
                         std::shared_ptr<BattleLogic::BattleManagerState> record,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : data_(data), record_(std::move(record)), eventManager_(std::move(eventManager)) {
  if (data_ == nullptr) throw std::invalid_argument("data can't be null.");
  if (!record_->ProgressionState) record_->ProgressionState = Characters::ProgressionState{};
}

float Progression::StepValue(int64_t index) const {
  const auto& steps = data_->Steps();
  // Must precede the clamp, whose upper bound would be -1 without steps.
  if (steps.empty()) return 0.0f;
  return steps[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(steps.size()) - 1))]
      .Value;
}

int32_t Progression::GetLevelForExperience(float experience) const {
  const auto& steps = data_->Steps();
  if (steps.empty()) return MinLevel;
  const auto count = static_cast<int64_t>(steps.size());
  int32_t level = Level();
  // Starts at the step after the current level's. With steps 0, 10, 30, 60, level 1 and 35
  // experience, steps 1 and 2 are passed and the result is 3. A stored level above the track comes
  // back unchanged.
  int64_t index = std::clamp<int64_t>(static_cast<int64_t>(level) - 1, 0, count - 1) + 1;
  while (index < count && steps[static_cast<size_t>(index)].Value <= experience) {
    ++level;
    ++index;
  }
  return level;
}

void Progression::SetExperience(float value) {
  if (State().experience == value) return;
  State().experience = value;
  onExperienceChanged_.Emit(value);
}

void Progression::SetLevel(int32_t value) {
  const int32_t old = Level();
  if (value <= old) return;
  // Stored before the notifications, so a listener that reads `Level` gets the new value.
  State().level = value;
  onLevelUp_.Emit(value);
  eventManager_->PushEvent(LevelChangedEvent{old, value});
}

void Progression::AddExperience(float experience) {
  if (Level() >= MaxLevel()) return;
  float total = Experience() + experience;
  const int32_t level = GetLevelForExperience(total);
  // With steps 0, 10, 30, 60, a total of 75 reaches level 4 and is stored as 60.
  if (level >= MaxLevel()) total = MaxExperience();
  SetExperience(total);
  SetLevel(level);
}

}  // namespace TW::RH::CoreLogic::Characters
