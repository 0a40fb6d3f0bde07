// The start track's window: one view per day of the 14 with its prizes and state, the day that is due
// claimable. A claim is paid by the start track's rules, then the days are drawn again and the reward
// pop-up shows what was paid; the 14th claim hides this window and opens the regular one. The list
// scrolls to the next day to take once its layout is done. The game is paused while it is open.
//
// Template fields ("window": {"fields": {...}}): "scrollRect" (path of the ScrollArea), "days" (paths of the
// DailyRewardsStartDay views, in day order), "closeButton", "iconItems" (the item icon table).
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
class DailyRewardsStartManager;
}
namespace TW::RH::CoreLogic::DailyRewards::Events {
struct DailyRewardsNewDayEvent;
struct DailyRewardsOpenRegularEvent;
}  // namespace TW::RH::CoreLogic::DailyRewards::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

class DailyRewardsStartDay;

class DailyRewardsStartWindow final
    : public Battle::BattleWindowOf<Battle::Types::DailyRewardsStartWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.UI.Windows.DailyRewardsWindow.DailyRewardsStartWindow";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<DailyRewardsStartWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void LateUpdate() override;

  void UpdateRewards();
  void OnGetClicked(int32_t dayNumber);
  void OpenRegular();
  // The list's position that shows `dayNumber`: 1 at the top, 0 at the bottom.
  void SetScrollPosition(int32_t dayNumber);
  [[nodiscard]] static float ScrollPositionOf(int32_t dayNumber, int32_t dayViews);
  [[nodiscard]] DailyRewardsStartDay* Day(size_t index) const;

  void OnNewDay(const CoreLogic::DailyRewards::Events::DailyRewardsNewDayEvent& e);
  void OnOpenRegular(const CoreLogic::DailyRewards::Events::DailyRewardsOpenRegularEvent& e);

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void FinalizeShowing() override;
  void PrepareForHiding() override;

 private:
  void Unsubscribe();

  std::string scrollRect_ = "Panel/Scroll";
  std::vector<std::string> days_;
  std::string closeButton_ = "Panel/closeButton";
  std::string iconItems_ = "Settings/ItemIcons";

  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::DailyRewards::DailyRewardsStartManager> dailyRewardsManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Resources> content_;
  std::shared_ptr<Engine::Log> log_;
  Engine::Ui::Subscription close_;
  bool subscribed_ = false;
  // The day the list scrolls to once a frame has laid it out; 0: none pending.
  int32_t pendingScrollDay_ = 0;
  int64_t pendingScrollFrame_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow
