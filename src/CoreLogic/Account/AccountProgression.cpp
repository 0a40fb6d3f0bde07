/*
 * Turns experience into an account level over a table sorted by threshold. AddExperience drives a
 * gain: it counts the new level up from the current one, caps the total at the last threshold,
 * then hands both to the setters, which signal their listeners. The level is held here and derived
 * again on construction, while the experience sits in the shared state.
 */
#include "CoreLogic/Account/AccountProgression.h"

#include <algorithm>
#include <stdexcept>

namespace TW::RH::CoreLogic::Account {

AccountProgression::AccountProgression(const std::vector<AccountProgressionData>* data,
                                       std::shared_ptr<AccountProgressionState> state)
    : state_(std::move(state)) {
  if (data == nullptr) throw std::invalid_argument("data can't be null.");
  if (!state_) throw std::invalid_argument("state can't be null.");
  rows_ = *data;
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const auto& a, const auto& b) { return a.Experience < b.Experience; });
  level_ = FindLevelForExp(state_->experience, MinLevel);
}

void AccountProgression::SetExperience(float value) {
  if (value == state_->experience) return;
  state_->experience = value;
  onExperienceChanged_.Emit(value);
}

void AccountProgression::SetLevel(int32_t value) {
  while (level_ < value) {
    // Raised before the emit, so a listener that reads Level() sees the level being announced.
    ++level_;
    onLevelUp_.Emit(level_);
  }
}

float AccountProgression::Threshold(int64_t index) const {
  if (rows_.empty()) return 0.0f;
  index = std::clamp<int64_t>(index, 0, static_cast<int64_t>(rows_.size()) - 1);
  return static_cast<float>(rows_[static_cast<size_t>(index)].Experience);
}

float AccountProgression::CurrentLevelExperience() const {
  return Threshold(GetIndexForLevel(level_));
}

float AccountProgression::NextLevelExperience() const {
  // A level's zero-based index is level - 1, so level_ itself indexes the next row. With
  // thresholds 0, 100, 250, level 2 gives 250; at level 3 the index 3 is clamped to 2 and gives
  // 250 again.
  return Threshold(level_);
}

float AccountProgression::MaxExperience() const {
  return rows_.empty() ? 0.0f : Threshold(MaxLevel() - 1);
}

float AccountProgression::GetExperienceForLevel(int32_t requiredLevel) const {
  return requiredLevel < MaxLevel() ? Threshold(GetIndexForLevel(requiredLevel)) : MaxExperience();
}

int32_t AccountProgression::GetHardCurrencyRewardForLevel(int32_t level) const {
  const int64_t index = GetIndexForLevel(level);
  if (index < 0 || index >= static_cast<int64_t>(rows_.size())) return 0;
  return rows_[static_cast<size_t>(index)].HardCurrencyReward;
}

float AccountProgression::ExperienceToNextLevelNormalized() const {
  const float current = CurrentLevelExperience();
  const float span = NextLevelExperience() - current;
  return span > 0.0f ? (Experience() - current) / span : 1.0f;
}

int32_t AccountProgression::FindLevelForExp(float exp, int32_t currentLevel) const {
  if (rows_.empty()) return MinLevel;
  int32_t level = currentLevel;
  // The scan starts at the row after the current level, so the first threshold is never tested.
  // With thresholds 0, 100, 250 and 120 experience from level 1, 100 passes, 250 stops the loop
  // and the result is 2.
  const int64_t start = std::clamp<int64_t>(GetIndexForLevel(currentLevel), 0, MaxLevel() - 1) + 1;
  for (int64_t i = start; i < MaxLevel(); ++i) {
    if (static_cast<float>(rows_[static_cast<size_t>(i)].Experience) > exp) break;
    ++level;
  }
  return level;
}

void AccountProgression::AddExperience(float exp) {
  if (level_ >= MaxLevel()) return;
  float total = Experience() + exp;
  const int32_t newLevel = FindLevelForExp(total, level_);
  if (newLevel >= MaxLevel()) total = MaxExperience();
  SetLevel(newLevel);
  SetExperience(total);
}

}  // namespace TW::RH::CoreLogic::Account
