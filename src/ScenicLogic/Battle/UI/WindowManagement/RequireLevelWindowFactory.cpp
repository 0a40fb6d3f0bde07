/*
 * Turns the gates' require-level events into at most one live popup. An active event finds or
 * builds the popup under the container, then sets its level and shows it; an inactive one hides
 * and destroys it. The interface owns the element, so the factory keeps a raw pointer beside a
 * life token and reads it through PopupElement, which answers null once the element is gone.
 * Injection has to come before OnAwake, or there is no bus to subscribe to.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/RequireLevelWindowFactory.h"

#include <exception>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {

void RequireLevelWindowFactory::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

void RequireLevelWindowFactory::OnAwake() {
  if (eventManager_)
    eventManager_->SubscribeTo<&RequireLevelWindowFactory::BattleRequireLevelWindowEvent_Handle>(this);
}

void RequireLevelWindowFactory::OnDestroy() {
  if (eventManager_)
    eventManager_->UnSubscribeFrom<&RequireLevelWindowFactory::BattleRequireLevelWindowEvent_Handle>(this);
  if (Engine::Ui::Element* element = PopupElement()) element->Destroy();
  popup_ = nullptr;
}

// The order of the tests matters: the token must prove the element alive before IsDestroyed may be
// called through the raw pointer. After the container has taken the popup down, popup_ still holds
// the old address but this returns null.
Engine::Ui::Element* RequireLevelWindowFactory::PopupElement() const {
  return popup_ != nullptr && !popupLife_.expired() && !popup_->IsDestroyed() ? popup_ : nullptr;
}

RequireLevelWindow* RequireLevelWindowFactory::Popup() const {
  Engine::Ui::Element* element = PopupElement();
  return element != nullptr ? element->Get<RequireLevelWindow>() : nullptr;
}

void RequireLevelWindowFactory::BattleRequireLevelWindowEvent_Handle(
    const BattleRequireLevelWindowEvent& event) {
  if (!event.Active) {
    Engine::Ui::Element* element = PopupElement();
    // Forgotten before it is hidden and destroyed, so Popup() already answers null while those
    // calls run.
    popup_ = nullptr;
    if (element == nullptr) return;
    if (RequireLevelWindow* window = element->Get<RequireLevelWindow>()) window->Hide();
    element->Destroy();
    return;
  }
  if (PopupElement() == nullptr) {
    const auto& ui = ui_;
    const auto& resources = resources_;
    Engine::Ui::Element* container = ui ? ui->Find(container_) : nullptr;
    if (container == nullptr || !resources) {
      CoreLogic::Debug::LogError("The require-level popup has no container " + container_);
      return;
    }
    try {
      // If loading throws, popup_ keeps its former value, which PopupElement has just rejected, so
      // the next active event tries to build again.
      popup_ = &container->Adopt(Engine::Ui::LoadWindowTemplate(*resources, template_, WidgetTypes()));
      popupLife_ = popup_->LifeToken();
    } catch (const std::exception& e) {
      CoreLogic::Debug::LogError("The require-level popup cannot be built: " + std::string(e.what()));
      return;
    }
  }
  RequireLevelWindow* window = Popup();
  if (window == nullptr) return;
  // Runs for a reused popup too: a request for level 5 after one for level 3 changes the same
  // popup to 5.
  window->SetView(event.RequireLevel);
  window->Show();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement
