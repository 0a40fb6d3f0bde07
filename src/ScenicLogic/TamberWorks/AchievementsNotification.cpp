/*
 * Keeps the badge in step with two sources: counter changes and completed claims. A counter change
 * looks only at achievements of the changed kind and can only turn the badge on, while a claim,
 * like attaching, scans them all and may turn it off.
 */
#include "ScenicLogic/TamberWorks/AchievementsNotification.h"

#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"

namespace TamberWorks {

namespace CL = TW::RH::CoreLogic;

void AchievementsNotification::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  Notification::InjectServices(provider);
  statistics_ = provider.GetService<CL::PlayerStatistics::StatisticsManager>();
  achievements_ = provider.GetService<CL::Achievements::AchievementManager>();
}

void AchievementsNotification::OnAttached() {
  Notification::OnAttached();
  SetActive(HasUnclaimedAchievement());
}

void AchievementsNotification::Use(std::shared_ptr<CL::PlayerStatistics::StatisticsManager> statistics,
                                   std::shared_ptr<CL::Achievements::AchievementManager> achievements) {
  // The old connections are dropped before the services are replaced, so that no handler set up
  // for the old pair stays behind.
  Unsubscribe();
  statistics_ = std::move(statistics);
  achievements_ = std::move(achievements);
  Subscribe();
  SetActive(HasUnclaimedAchievement());
}

void AchievementsNotification::Subscribe() {
  // Both handlers are set up together or not at all, since they dereference the services without
  // checking again.
  if (!statistics_ || !achievements_) return;
  counterChanged_ = statistics_->GetStatisticsObserver().OnChange.Connect(
      [this](CL::PlayerStatistics::GameStatistics kind, std::optional<std::string_view>, int32_t) {
        for (const auto& holder : achievements_->GetAchievementsProgress()) {
          if (!holder || holder->Achievement != kind || holder->IsRewardTaken) continue;
          // The count is read afresh rather than taken from the signal's arguments, the same
          // reading HasUnclaimedAchievement uses, so the two agree.
          if (statistics_->GetCount(kind) >= holder->RequiredAmount) {
            SetActive(true);
            return;
          }
        }
      });
  completed_ = achievements_->OnComplete.Connect(
      [this](CL::PlayerStatistics::GameStatistics) { SetActive(HasUnclaimedAchievement()); });
}

// The handlers capture a raw `this`, so the destructor calls this too.
void AchievementsNotification::Unsubscribe() {
  counterChanged_ = TW::RH::Common::Connection{};
  completed_ = TW::RH::Common::Connection{};
}

// Reaching the goal exactly is enough: with a RequiredAmount of 10, a count of 10 shows the badge
// and 9 does not. Without either service the answer is false.
bool AchievementsNotification::HasUnclaimedAchievement() const {
  if (!statistics_ || !achievements_) return false;
  for (const auto& holder : achievements_->GetAchievementsProgress())
    if (holder && !holder->IsRewardTaken &&
        statistics_->GetCount(holder->Achievement) >= holder->RequiredAmount)
      return true;
  return false;
}

}  // namespace TamberWorks
