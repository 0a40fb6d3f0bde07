// The achievements badge: shows while an achievement's counter has reached its goal and its reward waits.
// Put it after the badge's Notification on the badge element: {"type": "AchievementsNotification"}.
// A counter change only ever shows it; a claimed achievement recomputes it.
#pragma once

#include <memory>

#include "Common/Signal.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::CoreLogic::Achievements {
class AchievementManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}

namespace TamberWorks {

class AchievementsNotification final : public TW::RH::Engine::Ui::WidgetOf<AchievementsNotification> {
 public:
  static constexpr const char* kTypeName = "AchievementsNotification";

  AchievementsNotification() = default;
  // A copy takes its own services when attached.
  AchievementsNotification(const AchievementsNotification& other) : WidgetOf(other) {}

  void OnAttached() override;
  // Services instead of the application root's (tests); recomputes the badge.
  void Use(std::shared_ptr<TW::RH::CoreLogic::PlayerStatistics::StatisticsManager> statistics,
           std::shared_ptr<TW::RH::CoreLogic::Achievements::AchievementManager> achievements);
  // Some achievement is not yet rewarded and its counter (no parameter) has reached its goal.
  [[nodiscard]] bool HasUnclaimedAchievement() const;

 private:
  void SetActive(bool active);

  std::shared_ptr<TW::RH::CoreLogic::PlayerStatistics::StatisticsManager> statistics_;
  std::shared_ptr<TW::RH::CoreLogic::Achievements::AchievementManager> achievements_;
  TW::RH::Common::Connection counterChanged_;
  TW::RH::Common::Connection completed_;
};

}  // namespace TamberWorks
