#include "ScenicLogic/TamberWorks/AchievementsNotification.h"

#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TamberWorks {

namespace CL = TW::RH::CoreLogic;

void AchievementsNotification::OnAttached() {
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  if (!provider) return;
  Use(provider->GetService<CL::PlayerStatistics::StatisticsManager>(),
      provider->GetService<CL::Achievements::AchievementManager>());
}

void AchievementsNotification::Use(std::shared_ptr<CL::PlayerStatistics::StatisticsManager> statistics,
                                   std::shared_ptr<CL::Achievements::AchievementManager> achievements) {
  statistics_ = std::move(statistics);
  achievements_ = std::move(achievements);
  counterChanged_ = {};
  completed_ = {};
  if (!statistics_ || !achievements_) return;
  SetActive(HasUnclaimedAchievement());
  counterChanged_ = statistics_->GetStatisticsObserver().OnChange.Connect(
      [this](CL::PlayerStatistics::GameStatistics kind, std::optional<std::string_view>, int32_t) {
        for (const auto& holder : achievements_->GetAchievementsProgress()) {
          if (!holder || holder->Achievement != kind || holder->IsRewardTaken) continue;
          if (statistics_->GetCount(kind) >= holder->RequiredAmount) {
            SetActive(true);
            return;
          }
        }
      });
  completed_ = achievements_->OnComplete.Connect(
      [this](CL::PlayerStatistics::GameStatistics) { SetActive(HasUnclaimedAchievement()); });
}

bool AchievementsNotification::HasUnclaimedAchievement() const {
  if (!statistics_ || !achievements_) return false;
  for (const auto& holder : achievements_->GetAchievementsProgress())
    if (holder && !holder->IsRewardTaken && statistics_->GetCount(holder->Achievement) >= holder->RequiredAmount)
      return true;
  return false;
}

void AchievementsNotification::SetActive(bool active) {
  if (auto* badge = Owner().Get<Notification>())
    badge->SetActive(active);
  else
    Owner().SetActive(active);
}

}  // namespace TamberWorks
