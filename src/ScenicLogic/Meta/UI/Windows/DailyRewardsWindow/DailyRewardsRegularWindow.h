// The weekly track's window: one view per day of the 7 with its prizes and state, the time to the weekly
// reset always, and the time to the next claimable day while none is due. A claim is paid by the weekly
// track's rules, then the days are drawn again and the reward pop-up shows what was paid; a weekly reset
// while it is shown draws the days again. The game is paused while it is open.
//
// Template fields ("window": {"fields": {...}}): "days" (paths of the DailyRewardsRegularDay views, in day
// order), "weeklyTimer", "dailyTimer" (paths of TimerTexts), "closeButton", "iconItems" (the item icon
// table).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine {
class Log;
}  // namespace TW::RH::Engine

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::DailyRewards {
class DailyRewardsRegularManager;
}
namespace TW::RH::CoreLogic::DailyRewards::Events {
struct DailyRewardsNewDayEvent;
struct DailyRewardsResetEvent;
}  // namespace TW::RH::CoreLogic::DailyRewards::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

class DailyRewardsRegularDay;

class DailyRewardsRegularWindow final
    : public Battle::BattleWindowOf<Battle::Types::DailyRewardsRegularWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.UI.Windows.DailyRewardsWindow.DailyRewardsRegularWindow";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<DailyRewardsRegularWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void UpdateRewards();
  void OnGetClicked(int32_t dayNumber);
  [[nodiscard]] DailyRewardsRegularDay* Day(size_t index) const;

  void OnNewDay(const CoreLogic::DailyRewards::Events::DailyRewardsNewDayEvent& e);
  void OnReset(const CoreLogic::DailyRewards::Events::DailyRewardsResetEvent& e);

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void FinalizeShowing() override;
  void PrepareForHiding() override;

 private:
  void Unsubscribe();

  std::vector<std::string> days_;
  std::string weeklyTimer_ = "Panel/weeklyTimer";
  std::string dailyTimer_ = "Panel/dailyTimer";
  std::string closeButton_ = "Panel/closeButton";
  std::string iconItems_ = "Settings/ItemIcons";

  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::DailyRewards::DailyRewardsRegularManager> dailyRewardsManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Resources> content_;
  std::shared_ptr<Engine::Log> log_;
  Engine::Ui::Subscription close_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow
