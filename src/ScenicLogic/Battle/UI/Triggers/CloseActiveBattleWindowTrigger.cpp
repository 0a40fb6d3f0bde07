/*
 * Turns a click on its own element's button into a request, sent over the event bus, to hide the
 * active battle window; the first Tick fetches the bus and subscribes.
 */
#include "ScenicLogic/Battle/UI/Triggers/CloseActiveBattleWindowTrigger.h"

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void CloseActiveBattleWindowTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void CloseActiveBattleWindowTrigger::OnCloseButtonClick() const {
  if (bus_) bus_->PushEvent(HideActiveBattleWindowEvent{});
}

void CloseActiveBattleWindowTrigger::Tick(float /*seconds*/) {
  if (wired_) return;
  wired_ = true;
  Injection::ScenicInjector::Inject(*this);
  // An element without a Button is left unwired, and since wired_ is already set it is not tried
  // again.
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnCloseButtonClick(); });
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
