/*
 * Wires the button to the subscription rules on its first tick and then reacts to events instead
 * of polling. A purchase signal and the application's pause event both lead to HandleSubscription,
 * which also runs once at the end of the wiring.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/SubscriptionWindowButton.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation {

SubscriptionWindowButton::~SubscriptionWindowButton() = default;

std::shared_ptr<Types::IWindowData> SubscriptionWindowButton::WindowData() const {
  return std::make_shared<Types::SubscriptionWindowData>();
}

void SubscriptionWindowButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // The base takes the bus here, and Wire needs it for the pause listener.
  OpenBattleWindowButton::InjectServices(provider);
  subscription_ = provider.GetService<CoreLogic::Subscription::SubscriptionStateManager>();
}

void SubscriptionWindowButton::Tick(float) {
  if (!wired_) Wire();
}

void SubscriptionWindowButton::Wire() {
  // Set before the injection check, so a button that was not injected does not try again on later
  // ticks.
  wired_ = true;
  if (!IsInjected()) return;
  if (subscription_) purchased_ = subscription_->Purchased.Connect([this] { HandleSubscription(); });
  if (const auto& bus = Bus()) {
    listener_ = std::make_unique<PauseListener>();
    listener_->owner = this;
    bus->SubscribeTo<&PauseListener::OnPause>(listener_.get());
  }
  HandleSubscription();
}

void SubscriptionWindowButton::PauseListener::OnPause(const CoreLogic::GameCorePauseEvent&) {
  owner->HandleSubscription();
}

// Returns early without a manager or an active subscription, leaving the button as it was.
// Purchases and pauses call this directly, not through Tick.
void SubscriptionWindowButton::HandleSubscription() {
  if (!subscription_ || !subscription_->HasSubscription()) return;
  subscription_->TryGetDailyReward();
  Owner().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation
