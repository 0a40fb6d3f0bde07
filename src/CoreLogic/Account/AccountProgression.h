// The account level over the table of experience thresholds: the level follows the saved experience,
// every level gained is announced (OnLevelUp) before the new experience is stored (OnExperienceChanged),
// and the experience stops at the last threshold.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Account/AccountProgressionData.h"

namespace TW::RH::CoreLogic::Account {

// The saved experience of the account.
struct AccountProgressionState {
  float experience = 0.0f;

  // Keys: CoreLogic/Account/AccountFields.cpp
  static const Json::Fields<AccountProgressionState>& JsonFields();
};

class AccountProgression {
 public:
  static constexpr int32_t MinLevel = 1;

  // `data` null throws std::invalid_argument("data can't be null."). The rows are used sorted by their
  // thresholds (a stable sort), so a table written out of order still gives the levels in order. The
  // level is derived from the state's experience. `state` must not be null; it is shared, not copied.
  AccountProgression(const std::vector<AccountProgressionData>* data,
                     std::shared_ptr<AccountProgressionState> state);

  [[nodiscard]] float Experience() const { return state_->experience; }
  // Stores the value and raises OnExperienceChanged when it differs.
  void SetExperience(float value);
  [[nodiscard]] int32_t Level() const { return level_; }
  // Raises OnLevelUp once for each level above the current one up to `value`; never lowers the level.
  void SetLevel(int32_t value);
  [[nodiscard]] int32_t MaxLevel() const { return static_cast<int32_t>(rows_.size()); }

  // The threshold of the current level's row.
  [[nodiscard]] float CurrentLevelExperience() const;
  // The threshold of the next level; at the last level the last row's.
  [[nodiscard]] float NextLevelExperience() const;
  // The last row's threshold; 0 without rows.
  [[nodiscard]] float MaxExperience() const;
  [[nodiscard]] float GetExperienceForLevel(int32_t requiredLevel) const;
  // 0 without a row for the level.
  [[nodiscard]] int32_t GetHardCurrencyRewardForLevel(int32_t level) const;
  [[nodiscard]] static int32_t GetIndexForLevel(int32_t level) { return level - 1; }
  // The share of the way from the current threshold to the next; 1 when they are equal.
  [[nodiscard]] float ExperienceToNextLevelNormalized() const;
  // The level reached with `exp`, counted up from `currentLevel` (never below it); 1 without rows.
  [[nodiscard]] int32_t FindLevelForExp(float exp, int32_t currentLevel) const;
  // Nothing at the last level. Otherwise each level gained is raised in order, then the new total
  // (capped at the last threshold when the last level is reached) is stored.
  void AddExperience(float exp);

  [[nodiscard]] Signal<float>& OnExperienceChanged() { return onExperienceChanged_; }
  [[nodiscard]] Signal<int32_t>& OnLevelUp() { return onLevelUp_; }

 private:
  // The threshold of a row index clamped to the table.
  [[nodiscard]] float Threshold(int64_t index) const;

  std::vector<AccountProgressionData> rows_;
  std::shared_ptr<AccountProgressionState> state_;
  int32_t level_ = MinLevel;
  Signal<float> onExperienceChanged_;
  Signal<int32_t> onLevelUp_;
};

}  // namespace TW::RH::CoreLogic::Account
