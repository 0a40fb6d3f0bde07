/*
 * Shows the win or lost banner when a duel's result arrives on the event bus and takes it down by
 * timer. Attaching injects the services, which leads to the one place that subscribes. The
 * subscription and the pending timer both refer to this object, so both are ended before the
 * services are swapped and on destruction.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/ArenaResultView.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

ArenaResultView::~ArenaResultView() {
  Unsubscribe();
}

void ArenaResultView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Use(provider.GetService<CoreLogic::Events::EventManager>(),
      provider.GetService<Engine::Timers::TimerService>());
}

void ArenaResultView::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void ArenaResultView::Use(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                          std::shared_ptr<Engine::Timers::TimerService> timers) {
  // Must precede the assignments: the old subscription can only be removed through the old bus.
  Unsubscribe();
  bus_ = std::move(bus);
  timers_ = std::move(timers);
  DisableAllView();
  if (!bus_) return;
  bus_->SubscribeTo<&ArenaResultView::OnFinishArenaBattle>(this);
  subscribed_ = true;
}

void ArenaResultView::Unsubscribe() {
  // Stands before the early return, so a pending timer is cancelled even without a subscription.
  hide_.Dispose();
  if (!subscribed_) return;
  subscribed_ = false;
  bus_->UnSubscribeFrom<&ArenaResultView::OnFinishArenaBattle>(this);
}

void ArenaResultView::SetViews(bool win, bool lost) {
  if (Engine::Ui::Element* view = Owner().Find(winView_)) view->SetActive(win);
  if (Engine::Ui::Element* view = Owner().Find(lostView_)) view->SetActive(lost);
}

void ArenaResultView::OnFinishArenaBattle(const CoreLogic::FakeMultiplayer::FinishArenaBattle& event) {
  SetViews(event.HasPlayerWin, !event.HasPlayerWin);
  // Cancels the timer of an earlier banner. With 2.5 seconds of display, a result arriving 2
  // seconds after the last would otherwise vanish after 0.5.
  hide_.Dispose();
  if (timers_)
    hide_ =
        timers_->After(visibilityDurationSec_, Engine::Tasks::TimeKind::Real, [this] { DisableAllView(); });
}

void ArenaResultView::DisableAllView() {
  SetViews(false, false);
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
