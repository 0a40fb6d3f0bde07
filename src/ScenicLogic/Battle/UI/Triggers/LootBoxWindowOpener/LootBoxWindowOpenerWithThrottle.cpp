/*
 * Turns button clicks into requests for the loot box window, at most one per throttle period. The
 * first Tick runs Start, which fetches the services and subscribes to the button. A click that
 * passes the throttled_ gate in OnClick closes it, sets a timer to reopen it, and goes on to
 * OpenWindow.
 */
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowOpener/LootBoxWindowOpenerWithThrottle.h"

#include "Common/Events/EventManager.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers::LootBoxWindowOpener {

void LootBoxWindowOpenerWithThrottle::Tick(float) {
  if (!started_) Start();
}

void LootBoxWindowOpenerWithThrottle::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void LootBoxWindowOpenerWithThrottle::Start() {
  // Set before the lookups, so a missing button isn't searched for again on later ticks.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  Engine::Ui::Element* target = buttonToOpenWindow_.empty() ? &Owner() : Owner().Find(buttonToOpenWindow_);
  auto* button = target ? target->Get<Engine::Ui::Button>() : nullptr;
  if (button != nullptr) click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

void LootBoxWindowOpenerWithThrottle::OnClick() {
  if (throttled_) return;
  // Without a timer service the gate is left open, since nothing would reopen it; every click then
  // goes through to OpenWindow.
  if (timers_) {
    throttled_ = true;
    const auto clock = hasScaledTime_ ? Engine::Tasks::TimeKind::Game : Engine::Tasks::TimeKind::Real;
    release_ =
        timers_->After(Defaults::ConstDefaults::Throttle::Click, clock, [this] { throttled_ = false; });
  }
  OpenWindow(shopTypes_);
}

void LootBoxWindowOpenerWithThrottle::OpenWindow(
    const std::vector<CoreLogic::Shop::ShopType>& shopTypes) const {
  if (eventManager_)
    eventManager_->PushEvent(
        BattleShowWindowEvent(std::make_shared<Types::LootBoxWindowData>(shopTypes), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers::LootBoxWindowOpener
