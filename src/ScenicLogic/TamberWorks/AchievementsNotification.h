// The achievements badge: shows while an achievement's counter (read without a parameter) has reached its
// goal and its reward waits. A counter change only ever shows it; a claim recomputes it.
//   {"type": "AchievementsNotification", ...the Notification fields}
#pragma once

#include <memory>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::CoreLogic::Achievements {
class AchievementManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}

namespace TamberWorks {

class AchievementsNotification final : public Notification {
 public:
  static constexpr const char* kTypeName = "AchievementsNotification";

  AchievementsNotification() = default;
  // A copy takes its own services when attached.
  AchievementsNotification(const AchievementsNotification&) = default;
  ~AchievementsNotification() override { Unsubscribe(); }
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<AchievementsNotification>(*this);
  }

  void OnAttached() override;
  // Services instead of the application root's (tests); recomputes the badge.
  void Use(std::shared_ptr<TW::RH::CoreLogic::PlayerStatistics::StatisticsManager> statistics,
           std::shared_ptr<TW::RH::CoreLogic::Achievements::AchievementManager> achievements);
  // Some achievement is not yet rewarded and its counter has reached its goal.
  [[nodiscard]] bool HasUnclaimedAchievement() const;

 protected:
  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::PlayerStatistics::StatisticsManager>>
      statistics_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<TW::RH::CoreLogic::Achievements::AchievementManager>>
      achievements_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Common::Connection> counterChanged_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Common::Connection> completed_;
};

}  // namespace TamberWorks
