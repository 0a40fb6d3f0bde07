// The subscription window: the plan buttons, a subscribe button that buys the picked plan through the
// subscription rules (and the store), and a close button. It closes once a subscription becomes active
// while it is shown. The game is paused while it is open.
//
// Template fields ("window": {"fields": {...}}): the paths of "subscribeButton", "selectedSubscriptionPlan"
// (the element of the SelectedSubscriptionPlanView) and "closeButton".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::CoreLogic {
struct SubscriptionEvent;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

class SelectedSubscriptionPlanView;

class SubscriptionWindow final : public BattleWindowOf<Types::SubscriptionWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.Subscription.SubscriptionWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<SubscriptionWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Buys the picked plan; without one it only warns.
  void Purchase();
  [[nodiscard]] SelectedSubscriptionPlanView* PlanView() const;

  void OnSubscription(const CoreLogic::SubscriptionEvent& e);

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  std::string subscribeButton_ = "Panel/subscribeButton";
  std::string selectedSubscriptionPlan_ = "Panel/Plans";
  std::string closeButton_ = "Panel/closeButton";

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager> subscriptionStateManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  Engine::Ui::Subscription close_;
  Engine::Ui::Subscription subscribe_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription
