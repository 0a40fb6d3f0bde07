/*
 * Ties the window to its buttons, its plan view and the subscription event for as long as it
 * exists. OnCreated uses the services that InjectServices stored, so injection has to come first.
 * A click on subscribe runs Purchase, which asks the plan view for the current pick at that moment
 * and passes it to the state manager. Buying does not close the window; that happens when a
 * subscription event reaches OnSubscription.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SelectedSubscriptionPlanView.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription {

using Offers::WidgetAt;

void SubscriptionWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  subscriptionStateManager_ = provider.GetService<CoreLogic::Subscription::SubscriptionStateManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

SelectedSubscriptionPlanView* SubscriptionWindow::PlanView() const {
  return WidgetAt<SelectedSubscriptionPlanView>(View(), selectedSubscriptionPlan_);
}

void SubscriptionWindow::OnCreated() {
  // The flag keeps a repeated OnCreated from subscribing this object twice, and tells OnDestroy
  // whether there is anything to undo.
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&SubscriptionWindow::OnSubscription>(this);
    subscribed_ = true;
  }
  // A path that yields no button only leaves that handler out; the rest of the setup still runs.
  if (auto* close = WidgetAt<Engine::Ui::Button>(View(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { HideRequest(); });
  if (auto* subscribe = WidgetAt<Engine::Ui::Button>(View(), subscribeButton_))
    subscribe_ = subscribe->OnClick().Subscribe([this] { Purchase(); });
  if (SelectedSubscriptionPlanView* plans = PlanView()) {
    plans->Start(subscriptionStateManager_, Offers::FontOf(localization_.get()));
  }
}

void SubscriptionWindow::OnDestroy() {
  if (subscribed_ && eventManager_) eventManager_->UnSubscribeFrom<&SubscriptionWindow::OnSubscription>(this);
  subscribed_ = false;
  // Both click handlers capture this window by raw pointer, so their subscriptions are given up
  // here and do not wait for the destructor.
  close_ = {};
  subscribe_ = {};
  BattleWindowOf::OnDestroy();
}

void SubscriptionWindow::Purchase() {
  const SelectedSubscriptionPlanView* plans = PlanView();
  // Null covers two cases, no plan view and no picked plan, so the single check below handles
  // both.
  const CoreLogic::Subscription::SubscriptionData* plan = plans ? plans->SelectedPlan() : nullptr;
  if (plan == nullptr || !subscriptionStateManager_) {
    CoreLogic::Debug::LogWarning("_subscriptionData is null");
    return;
  }
  subscriptionStateManager_->Buy(*plan);
}

void SubscriptionWindow::OnSubscription(const CoreLogic::SubscriptionEvent&) {
  // Only a shown window closes: a hide of a hidden one would release the pause another window holds.
  if (IsShown()) HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Subscription
