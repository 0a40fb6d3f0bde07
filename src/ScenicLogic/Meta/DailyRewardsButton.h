// The hub's daily-rewards button: the start track's picture until its 14 days are taken, the weekly
// track's after, a badge while a day is due, and a press opens the matching daily-rewards window. It is
// hidden while the start track runs but its window is not yet offered, and comes back on the next day. A
// claim redraws it too, so the badge goes once the due day is paid.
//   {"type": "DailyRewardsButton", "notification": "Badge", "icon": "Icon", "icon14": "...", "icon7": "..."}
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::DailyRewards {
class DailyRewardsRegularManager;
class DailyRewardsStartManager;
}  // namespace TW::RH::CoreLogic::DailyRewards
namespace TW::RH::CoreLogic::DailyRewards::Events {
struct DailyRewardReceivedEvent;
struct DailyRewardsNewDayEvent;
struct DailyRewardsOpenRegularEvent;
}  // namespace TW::RH::CoreLogic::DailyRewards::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Meta {

class DailyRewardsButton final : public Engine::Ui::WidgetOf<DailyRewardsButton>,
                                 public CoreLogic::Events::Receiver,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "DailyRewardsButton";

  DailyRewardsButton() = default;
  // A copy takes its own services when attached.
  DailyRewardsButton(const DailyRewardsButton&) = default;
  ~DailyRewardsButton() override;

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<DailyRewardsButton>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // The first frame draws the button: its children are not there yet when it is attached.
  void Tick(float seconds) override;

  void UpdateView();
  void OnClick();

  void OnNewDay(const CoreLogic::DailyRewards::Events::DailyRewardsNewDayEvent& e);
  void OnOpenRegular(const CoreLogic::DailyRewards::Events::DailyRewardsOpenRegularEvent& e);
  void OnRewardReceived(const CoreLogic::DailyRewards::Events::DailyRewardReceivedEvent& e);

 private:
  void SetIcon(const std::string& sprite);
  void SetBadge(bool shown);

  std::string notification_ = "Badge";
  std::string icon_ = "Icon";
  std::string icon14_;
  std::string icon7_;

  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::DailyRewards::DailyRewardsStartManager>> start_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::DailyRewards::DailyRewardsRegularManager>> regular_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<bool> drawn_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta
