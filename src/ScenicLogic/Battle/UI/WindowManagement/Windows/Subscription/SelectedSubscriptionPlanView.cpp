/*
 * Keeps a single choice among the plan buttons. Start gives each button the plan with the same
 * index and routes its clicks to Select, which moves the highlight and remembers the button;
 * SelectedPlan then reads the plan back from it. Start must run before clicks have an effect.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SelectedSubscriptionPlanView.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionPlanButton.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

// The handlers set in Start capture this, so they are cleared in case a button outlives the view.
SelectedSubscriptionPlanView::~SelectedSubscriptionPlanView() {
  for (size_t i = 0; i < subscriptionButtons_.size(); ++i)
    if (SubscriptionPlanButton* button = Button(i)) button->OnSelect = nullptr;
}

// Null for an index past the list as well as for a path without a plan button, so callers need
// only one check.
SubscriptionPlanButton* SelectedSubscriptionPlanView::Button(size_t index) const {
  return index < subscriptionButtons_.size()
             ? Common::UI::WidgetAt<SubscriptionPlanButton>(Owner(), subscriptionButtons_[index])
             : nullptr;
}

void SelectedSubscriptionPlanView::Start(
    std::shared_ptr<CoreLogic::Subscription::SubscriptionStateManager> subscriptionStateManager,
    const std::string& font) {
  subscriptionStateManager_ = std::move(subscriptionStateManager);
  if (!subscriptionStateManager_) return;
  for (size_t i = 0; i < subscriptionButtons_.size(); ++i) {
    const CoreLogic::Subscription::SubscriptionData* plan =
        subscriptionStateManager_->GetSubscriptionData(static_cast<int32_t>(i));
    SubscriptionPlanButton* button = Button(i);
    // Setup stops at the first gap, and the same message covers a missing plan and a missing
    // button. With three buttons and two plans, buttons 0 and 1 are set up and clickable, index 2
    // is logged, and the initial pick below is skipped.
    if (plan == nullptr || button == nullptr) {
      CoreLogic::Debug::LogError(fmt::format("subscriptionData is null for index: {0}", i));
      return;
    }
    button->Initialization(*plan, subscriptionStateManager_->GetCost(*plan), font);
    button->OnSelect = [this](SubscriptionPlanButton& picked) { Select(picked); };
  }
  // A negative index starts with nothing picked; one past the end gives a null button and has the
  // same effect.
  if (initialSelectedButtonIndex_ >= 0)
    if (SubscriptionPlanButton* initial = Button(static_cast<size_t>(initialSelectedButtonIndex_)))
      Select(*initial);
}

void SelectedSubscriptionPlanView::Select(SubscriptionPlanButton& button) {
  for (size_t i = 0; i < subscriptionButtons_.size(); ++i)
    if (SubscriptionPlanButton* each = Button(i)) each->SetSelected(false);
  // Runs before the new button is activated, so picking the current button again ends in its grow
  // animation: the later call kills the shrink just started.
  if (selectedButton_ != nullptr) selectedButton_->PlayDeselectAnimation();
  button.SetSelected(true);
  selectedButton_ = &button;
}

// Null until a button has been picked.
const CoreLogic::Subscription::SubscriptionData* SelectedSubscriptionPlanView::SelectedPlan() const {
  return selectedButton_ != nullptr ? selectedButton_->SubscriptionData() : nullptr;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription
