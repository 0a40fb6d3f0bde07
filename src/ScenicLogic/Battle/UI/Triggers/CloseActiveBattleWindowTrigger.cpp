#include "ScenicLogic/Battle/UI/Triggers/CloseActiveBattleWindowTrigger.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void CloseActiveBattleWindowTrigger::OnCloseButtonClick() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (const auto bus = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr)
    bus->PushEvent(HideActiveBattleWindowEvent{});
}

void CloseActiveBattleWindowTrigger::Tick(float /*seconds*/) {
  if (wired_) return;
  wired_ = true;
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([] { OnCloseButtonClick(); });
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
