/*
 * Moves one saved record through the seasons: Validate ends and starts them by the clock,
 * AddExperience turns experience into claimable level indexes, and the take methods turn those
 * claims into drawn prizes. active_ and the record's SeasonId name the same season and change
 * together. The constructor only restores a saved season, so a new one starts only through
 * Validate. Nothing here saves the record or credits prizes; both are left to the caller.
 */
#include "CoreLogic/BattlePass/BattlePassProcessor.h"

#include <algorithm>

#include "CoreLogic/Items/ItemsManager.h"

namespace TW::RH::CoreLogic::BattlePass {

namespace {
constexpr int64_t kDayMilliseconds = 86'400'000;

// Keeps an index single in its list, so one level can't be claimed twice.
void AddOnce(std::vector<int32_t>& list, int32_t index) {
  if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
}
bool Contains(const std::vector<int32_t>& list, int32_t index) {
  return std::find(list.begin(), list.end(), index) != list.end();
}
void Remove(std::vector<int32_t>& list, int32_t index) {
  list.erase(std::remove(list.begin(), list.end(), index), list.end());
}
// The indexes of `list` that a row of `track` pays. A season level past the track's last row (index N,
// reached through the additional levels) joins the lists and has nothing to give.
std::vector<int32_t> WithRewards(const std::vector<int32_t>& list,
                                 const std::vector<std::shared_ptr<DefaultBattlePassReward>>& track) {
  std::vector<int32_t> paid;
  for (const int32_t index : list)
    if (index >= 0 && static_cast<size_t>(index) < track.size()) paid.push_back(index);
  return paid;
}
}  // namespace

// Without a saved id no season is active until Validate picks one. The raw active_ pointer stays
// valid because seasons_ shares ownership of the seasons for the processor's lifetime.
BattlePassProcessor::BattlePassProcessor(std::shared_ptr<BattlePassProcessorState> state,
                                         std::vector<std::shared_ptr<BattlePassSeason>> seasons,
                                         std::shared_ptr<Items::ItemsManager> items, int32_t seed)
    : state_(std::move(state)), seasons_(std::move(seasons)), items_(std::move(items)), random_(seed) {
  if (state_->SeasonId) {
    active_ = FindSeason(*state_->SeasonId);
    if (!active_) ResetState();
  }
  // A pass may have been saved unused while its season was running; it is spent here.
  TryActivatePremium();
}

const BattlePassSeason* BattlePassProcessor::FindSeason(const std::string& id) const {
  for (const auto& season : seasons_)
    if (season->Id() == id) return season.get();
  return nullptr;
}

// PremiumBoughtCount and FinishedBattlePassRewards are kept on purpose of the data they hold:
// unused passes and unpaid leftovers belong to the player, not to one season.
void BattlePassProcessor::ResetState() {
  state_->SeasonId.reset();
  state_->IsPremiumEnabled = false;
  state_->IsNotificationShowed = false;
  state_->StartWindowShowed = false;
  state_->FinishWindowShowed = false;
  state_->Experience = 0;
  state_->AvailableAdditionalRewards = 0;
  state_->CollectedAdditionalRewards = 0;
  state_->NotTakenFreeRewards.clear();
  state_->NotTakenPremiumRewards.clear();
}

// The reset has to come before the new id and indexes are written, or it would wipe them. Index 0
// is added by hand because it is open at zero experience, while AddExperience adds only levels
// above the old one.
void BattlePassProcessor::SetSeasonAsActive(const BattlePassSeason& season) {
  active_ = &season;
  ResetState();
  state_->SeasonId = season.Id();
  state_->NotTakenFreeRewards.push_back(0);
  state_->NotTakenPremiumRewards.push_back(0);
  // Runs last, since the reset clears IsPremiumEnabled: a pass bought between seasons is spent on
  // this one.
  TryActivatePremium();
}

// Spends at most one pass per season. With 2 passes bought, the first call leaves 1, and further
// calls change nothing until a reset clears IsPremiumEnabled.
void BattlePassProcessor::TryActivatePremium() {
  if (!active_ || state_->IsPremiumEnabled || state_->PremiumBoughtCount < 1) return;
  state_->IsPremiumEnabled = true;
  // The notification is offered only to players without premium, so it counts as shown from here
  // on.
  state_->IsNotificationShowed = true;
  state_->PremiumBoughtCount -= 1;
}

void BattlePassProcessor::IncreasePremiumPassesAmount() {
  state_->PremiumBoughtCount += 1;
  TryActivatePremium();
}

void BattlePassProcessor::TrySetNotificationShowed() {
  if (active_ && !state_->IsPremiumEnabled && !state_->IsNotificationShowed)
    state_->IsNotificationShowed = true;
}

// Needs active_ set and the season's state not yet reset. Premium indexes count only with premium
// enabled; otherwise they are dropped with the season.
std::shared_ptr<FinishedBattlePassRewards> BattlePassProcessor::LeftoversOfActiveSeason() const {
  const auto free = WithRewards(state_->NotTakenFreeRewards, active_->FreeRewards());
  const auto premium = state_->IsPremiumEnabled
                           ? WithRewards(state_->NotTakenPremiumRewards, active_->PremiumRewards())
                           : std::vector<int32_t>{};
  const bool extra = HasAvailableAdditionalRewards();
  if (free.empty() && premium.empty() && !extra) return nullptr;
  auto record = std::make_shared<FinishedBattlePassRewards>();
  record->SeasonId = active_->Id();
  if (!free.empty()) record->NotTakenFreeRewards = free;
  if (!premium.empty()) record->NotTakenPremiumRewards = premium;
  if (extra) {
    record->AvailableAdditionalRewards = state_->AvailableAdditionalRewards;
    record->CollectedAdditionalRewards = state_->CollectedAdditionalRewards;
  }
  return record;
}

// Brings the season up to date with `now` and tells the caller when to check again. One call can
// both end a season and start the next, so both flags may be set together.
ValidateResult BattlePassProcessor::Validate(TimeManagement::Timestamp now) {
  ValidateResult result;
  const bool wasActive = active_ != nullptr;
  // The end date is exclusive: at exactly EndDate the season is over.
  if (active_ && active_->EndDate() <= now) {
    // Taken before ResetState below clears the lists and counts it is built from.
    auto leftovers = LeftoversOfActiveSeason();
    // An unpaid record of an earlier season is drawn before it is replaced.
    if (state_->FinishedBattlePassRewards) {
      std::shared_ptr<Rewards::RewardItems> earlier;
      if (TryTakeFinishedBattlePassReward(earlier)) result.ReplacedLeftovers = std::move(earlier);
    }
    // Stored even when null, so a season that leaves nothing also clears the slot.
    state_->FinishedBattlePassRewards = std::move(leftovers);
    active_ = nullptr;
    ResetState();
  }
  if (active_) {
    result.NextCheckTime = active_->EndDate();
    return result;
  }
  // A season that still runs has returned above, so a season active on entry has ended by now.
  result.IsBattlePassFinished = wasActive;

  // The first running season in list order wins at once; failing that, the nearest future one is
  // kept. At time 100, with seasons starting at 120 and 110, the one at 110 is chosen and becomes
  // the next check.
  const BattlePassSeason* next = nullptr;
  for (const auto& season : seasons_) {
    if (season->EndDate() <= now) continue;
    if (season->StartDate() <= now) {
      next = season.get();
      break;
    }
    if (!next || season->StartDate() < next->StartDate()) next = season.get();
  }
  if (!next) {
    result.NextCheckTime = TimeManagement::Timestamp::EndOfTime;
  } else if (next->StartDate() <= now) {
    SetSeasonAsActive(*next);
    result.IsBattlePassStarted = true;
    result.NextCheckTime = next->EndDate();
  } else {
    result.NextCheckTime = next->StartDate();
  }
  return result;
}

int32_t BattlePassProcessor::SeasonLevel() const {
  return active_ ? active_->CalculateRewardNumberForExperience(state_->Experience) : 0;
}

// Progress inside the current level, with separate steps on the two parts of the pass. With 100
// per level, a default maximum of 1000 and 250 per additional level, 350 gives 50 and 1300 gives
// (1300 - 1000) % 250 = 50. A step of zero gives 0 instead of a division by zero.
int32_t BattlePassProcessor::CurrentLevelExperience() const {
  if (!active_) return 0;
  const int32_t experience = state_->Experience;
  if (experience < active_->DefaultPassMaxExperience())
    return active_->LevelsExperience() > 0 ? experience % active_->LevelsExperience() : 0;
  const int32_t extraExperience = active_->AdditionalLevelExperience();
  return extraExperience > 0 ? (experience - active_->DefaultPassMaxExperience()) % extraExperience : 0;
}

int32_t BattlePassProcessor::CurrentLevelRequiredExperience() const {
  if (!active_) return 0;
  return state_->Experience < active_->DefaultPassMaxExperience() ? active_->LevelsExperience()
                                                                  : active_->AdditionalLevelExperience();
}

// Prices a whole level whatever progress is already made: at 0.5 per point and 100 points the
// price is 50. The range test is written as a negation so that NaN fails it too; converting such a
// float to an integer would be undefined.
int64_t BattlePassProcessor::CalculateNextLevelHardPrice() const {
  if (!CanBuyNextLevel()) return 0;
  const float price = active_->ExpPrice() * static_cast<float>(active_->LevelsExperience());
  // A price past the range of 64 bits is no price.
  if (!(price > -9.2e18f && price < 9.2e18f)) return 0;
  return static_cast<int64_t>(price);
}

// Three days are 259,200,000 milliseconds; the promo opens at that distance from the end and stays
// closed once FinishWindowShowed is set.
bool BattlePassProcessor::CanShowFinishPromo(TimeManagement::Timestamp now) const {
  return !state_->FinishWindowShowed && GetTimeLeft(now) <= ShowFinishWindowDays * kDayMilliseconds;
}

int64_t BattlePassProcessor::GetTimeLeft(TimeManagement::Timestamp now) const {
  if (!active_) return 0;
  return (active_->EndDate() - now).value;
}

std::vector<const BattlePassSeason*> BattlePassProcessor::GetFinishedSeasons(
    TimeManagement::Timestamp now) const {
  std::vector<const BattlePassSeason*> finished;
  for (const auto& season : seasons_)
    if (season->EndDate() < now) finished.push_back(season.get());
  return finished;
}

// Non-positive amounts are ignored. With 100 per level, going from 250 to 450 moves level 2 to 4,
// so indexes 3 and 4 join the lists.
AddExperienceResult BattlePassProcessor::AddExperience(int32_t experience) {
  AddExperienceResult result;
  if (!active_ || experience <= 0) return result;
  // Summed in 64 bits so a large grant can't overflow before it is capped at MaxExperience.
  const int64_t sum = static_cast<int64_t>(state_->Experience) + experience;
  const auto added = static_cast<int32_t>(std::min<int64_t>(sum, active_->MaxExperience()));
  if (added == state_->Experience) return result;
  const int32_t oldLevel = active_->CalculateRewardNumberForExperience(state_->Experience);
  const int32_t newLevel = active_->CalculateRewardNumberForExperience(added);
  for (int32_t level = oldLevel + 1; level <= newLevel; ++level) {
    AddOnce(state_->NotTakenFreeRewards, level);
    // Filled without premium as well, so a pass bought later opens the levels already reached.
    AddOnce(state_->NotTakenPremiumRewards, level);
  }
  const int32_t oldExtra = active_->CalculateAdditionalRewardCountForExperience(state_->Experience);
  const int32_t newExtra = active_->CalculateAdditionalRewardCountForExperience(added);
  // Replaced by the new total, not increased by it; the collected count is measured against that
  // total.
  if (newExtra > oldExtra) state_->AvailableAdditionalRewards = newExtra;
  // Written only after the old levels and counts have been computed from the previous value.
  state_->Experience = added;
  result.ExperienceAdded = true;
  result.RewardsChanged = newExtra > oldExtra || newLevel > oldLevel;
  return result;
}

// The order of checks matters: a premium reward without the pass is Disabled even at a reached
// level. Once the level is reached, an index no longer in its list means Taken.
BattlePassRewardStatus BattlePassProcessor::GetStatusForReward(const IBattlePassReward* reward) const {
  if (!reward || !active_ || !active_->IsValidDefaultReward(*reward))
    return BattlePassRewardStatus::Undefined;
  const auto& level = static_cast<const DefaultBattlePassReward&>(*reward);
  if (reward->IsPremiumReward() && !state_->IsPremiumEnabled) return BattlePassRewardStatus::Disabled;
  if (SeasonLevel() < level.Index()) return BattlePassRewardStatus::Disabled;
  const auto& list = reward->IsFreeReward() ? state_->NotTakenFreeRewards : state_->NotTakenPremiumRewards;
  return Contains(list, level.Index()) ? BattlePassRewardStatus::ReadyToTake : BattlePassRewardStatus::Taken;
}

// The cast yields null for a reward that has no level index, and the answer is then false.
bool BattlePassProcessor::CanTakeDefaultRewardAsFree(const IBattlePassReward& reward) const {
  const auto* level = dynamic_cast<const DefaultBattlePassReward*>(&reward);
  return level && reward.IsFreeReward() && Contains(state_->NotTakenFreeRewards, level->Index());
}

bool BattlePassProcessor::CanTakeDefaultRewardAsPremium(const IBattlePassReward& reward) const {
  const auto* level = dynamic_cast<const DefaultBattlePassReward*>(&reward);
  return level && reward.IsPremiumReward() && state_->IsPremiumEnabled &&
         Contains(state_->NotTakenPremiumRewards, level->Index());
}

// Goes through WithRewards because a raw list may hold an index without a row: with 10 rows, index
// 10 alone lights nothing.
bool BattlePassProcessor::HasAvailableRewards() const {
  if (!active_) return false;
  if (!WithRewards(state_->NotTakenFreeRewards, active_->FreeRewards()).empty()) return true;
  return state_->IsPremiumEnabled &&
         (!WithRewards(state_->NotTakenPremiumRewards, active_->PremiumRewards()).empty() ||
          state_->CollectedAdditionalRewards < state_->AvailableAdditionalRewards);
}

// `items` is cleared first, so a refused claim can't leave prizes from an earlier call.
bool BattlePassProcessor::TryTakeReward(const IBattlePassReward* reward,
                                        std::shared_ptr<Rewards::RewardItems>& items) {
  items = nullptr;
  if (!reward || !active_) return false;
  if (active_->IsValidDefaultReward(*reward))
    return TryTakeDefaultReward(static_cast<const DefaultBattlePassReward&>(*reward), items);
  if (active_->IsValidAdditionalReward(*reward))
    return TryTakeAdditionalReward(static_cast<const BattlePassReward&>(*reward), items);
  return false;
}

bool BattlePassProcessor::TryTakeDefaultReward(const DefaultBattlePassReward& reward,
                                               std::shared_ptr<Rewards::RewardItems>& items) {
  const bool asFree = CanTakeDefaultRewardAsFree(reward);
  if (!asFree && !CanTakeDefaultRewardAsPremium(reward)) return false;
  if (items_) items = active_->GenerateRewardItems(reward, random_, *items_);
  // The index goes whether or not prizes were built, so the claim is spent by the draw itself; the
  // result tells only whether there are prizes.
  Remove(asFree ? state_->NotTakenFreeRewards : state_->NotTakenPremiumRewards, reward.Index());
  return items != nullptr;
}

// One reward object serves every additional level, so claims are counted, not listed. The default
// track must be full and a draw still due.
bool BattlePassProcessor::TryTakeAdditionalReward(const BattlePassReward& reward,
                                                  std::shared_ptr<Rewards::RewardItems>& items) {
  if (!IsAdditionalRewardEnabled() || !CanTakeAdditionalReward(reward)) return false;
  if (items_) items = active_->GenerateRewardItems(reward, random_, *items_);
  state_->CollectedAdditionalRewards += 1;
  return true;
}

// Works from the record's own season id, so it needs no active season. An unknown id returns early
// and keeps the record; otherwise the record is cleared after the draw, so it can't be paid twice.
bool BattlePassProcessor::TryTakeFinishedBattlePassReward(std::shared_ptr<Rewards::RewardItems>& items) {
  items = nullptr;
  const auto& record = state_->FinishedBattlePassRewards;
  if (!record) return false;
  const auto* season = FindSeason(record->SeasonId);
  if (!season) return false;
  if (items_) items = season->GenerateFinishedBattlePassRewardItems(*record, random_, *items_);
  state_->FinishedBattlePassRewards = nullptr;
  return items != nullptr;
}

}  // namespace TW::RH::CoreLogic::BattlePass
