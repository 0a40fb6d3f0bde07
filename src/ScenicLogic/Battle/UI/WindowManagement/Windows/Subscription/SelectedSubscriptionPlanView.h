// The plan buttons of the subscription window: one per subscription product of the catalogue, in its
// order, each with its store price; the picked one is highlighted and enlarged. The buttons are set up
// once, when the window is first built, so prices and plans are those of that moment. With fewer
// products than buttons the rest stay unset and no plan is picked.
//
// Template fields: "initialSelectedButtonIndex" (the plan picked at start), "subscriptionButtons" (the
// paths of the plan buttons, in plan order).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
struct SubscriptionData;
}  // namespace TW::RH::CoreLogic::Subscription

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

class SubscriptionPlanButton;

class SelectedSubscriptionPlanView final : public Engine::Ui::WidgetOf<SelectedSubscriptionPlanView> {
 public:
  static constexpr const char* kTypeName = "SelectedSubscriptionPlanView";

  SelectedSubscriptionPlanView() = default;
  // A copy keeps the authored fields and has set up nothing.
  SelectedSubscriptionPlanView(const SelectedSubscriptionPlanView&) = default;
  SelectedSubscriptionPlanView& operator=(const SelectedSubscriptionPlanView&) = delete;
  ~SelectedSubscriptionPlanView() override;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<SelectedSubscriptionPlanView>& JsonFields();

  // Sets the buttons up from the subscription rules (`font` for the prices) and picks the initial plan.
  void Start(std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager> subscriptionStateManager,
             const std::string& font);
  // Picks `button`: every button disabled, the previous one shrinks, the new one is active and grows.
  void Select(SubscriptionPlanButton& button);

  [[nodiscard]] const CoreLogic::Subscription::SubscriptionData* SelectedPlan() const;
  [[nodiscard]] SubscriptionPlanButton* Button(size_t index) const;
  [[nodiscard]] size_t ButtonCount() const { return subscriptionButtons_.size(); }

 private:
  int initialSelectedButtonIndex_ = 0;
  std::vector<std::string> subscriptionButtons_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager>>
      subscriptionStateManager_;
  Engine::Ui::Fresh<SubscriptionPlanButton*> selectedButton_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription
