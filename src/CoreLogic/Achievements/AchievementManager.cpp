/*
 * Gives each achievement definition one saved goal and moves that goal through the definition's
 * rungs. A new state is seeded with the first rung of every definition; later, completing a goal
 * marks its reward as taken, and UpdateAchievement rewrites the same holder with the next rung.
 * The counter kind is what links a saved goal to its definition.
 */
#include "CoreLogic/Achievements/AchievementManager.h"

#include <charconv>
#include <utility>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"

namespace TW::RH::CoreLogic::Achievements {

namespace {
// Succeeds only when the whole text is one decimal int64: "250" parses, while "250x", "+250", an
// empty text and an overflowing number fail.
bool ParseRequirement(const std::string& text, int64_t& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end;
}
}  // namespace

AchievementManager::AchievementManager(std::shared_ptr<Defaults::DefsManager> defs,
                                       std::shared_ptr<StateLoading::IStateProvider> state,
                                       std::shared_ptr<ILog> log,
                                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : AchievementManagerBase(std::move(state), std::move(log), std::move(eventManager)) {
  // The definitions are copied, so the manager works on its own list; if a link in this chain is
  // missing, the list stays empty.
  if (defs && defs->CommonData() && defs->CommonData()->AchievementDatas())
    data_ = *defs->CommonData()->AchievementDatas();
  issues_ = Defaults::Validation::DefinitionsValidator::Check(data_);
}

void AchievementManager::CreateNewState() {
  state_ = std::make_shared<AchievementManagerState>();
  InitializeAchievements();
}

void AchievementManager::InitializeAchievements() {
  for (const auto& data : data_) {
    auto holder = std::make_shared<AchievementHolder>();
    holder->Achievement = data.GameStatistics;
    holder->RewardType = data.CurrencyType;
    // Reading begin() requires at least one rung, so the constructor's check of the definitions
    // has to come before a state is created.
    const auto& [requirement, reward] = *data.CurrencyByRequirement.begin();
    ParseRequirement(requirement, holder->RequiredAmount);
    holder->RewardAmount = reward;
    state_->CurrentAchievementProgress.push_back(std::move(holder));
  }
}

std::string AchievementManager::GetLocalizationKey(PlayerStatistics::GameStatistics kind) const {
  for (const auto& data : data_)
    if (data.GameStatistics == kind) return data.LocalizationKey;
  Debug::LogError(
      fmt::format("Can not find localization key for {}", PlayerStatistics::GameStatisticsName(kind)));
  return {};
}

bool AchievementManager::TryGetNextRung(PlayerStatistics::GameStatistics kind, int64_t requiredAmount,
                                        int64_t& requirement, int64_t& reward) const {
  for (const auto& data : data_) {
    if (data.GameStatistics != kind) continue;
    // Written order decides, not size. With rungs 10, 50, 100 a goal at 10 moves to 50; written as
    // 10, 100, 50 it moves to 100, and 50 is then never offered. A key that does not parse is
    // passed over.
    for (const auto& [text, amount] : data.CurrencyByRequirement) {
      int64_t value = 0;
      if (!ParseRequirement(text, value) || value <= requiredAmount) continue;
      requirement = value;
      reward = amount;
      return true;
    }
  }
  return false;
}

bool AchievementManager::UpdateAchievement(PlayerStatistics::GameStatistics kind,
                                           AchievementHolder*& holder) {
  // The holder is set even when the method returns false, and it points into the saved state
  // without owning it. A kind with no goal throws here.
  holder = &GetCurrentAchievement(kind);
  int64_t requirement = 0;
  int64_t reward = 0;
  if (!TryGetNextRung(kind, holder->RequiredAmount, requirement, reward)) return false;
  holder->RequiredAmount = requirement;
  holder->RewardAmount = reward;
  // The new rung has its own reward, so the mark left by CompleteAchievement is cleared; a goal
  // already on its last rung keeps the mark.
  holder->IsRewardTaken = false;
  Save(false);
  return true;
}

bool AchievementManager::HasNextAchievement(PlayerStatistics::GameStatistics kind,
                                            int64_t requiredAmount) const {
  int64_t requirement = 0;
  int64_t reward = 0;
  return TryGetNextRung(kind, requiredAmount, requirement, reward);
}

void AchievementManager::CompleteAchievement(PlayerStatistics::GameStatistics kind) {
  AchievementManagerBase::CompleteAchievement(kind);
  GetCurrentAchievement(kind).IsRewardTaken = true;
}

}  // namespace TW::RH::CoreLogic::Achievements

namespace TW::RH::CoreLogic::Container {

void RegisterAchievementManager(ServiceCollection& services) {
  services.AddSingleton<Achievements::AchievementManager>();
}

}  // namespace TW::RH::CoreLogic::Container
