/*
 * Turns a tap on the inventory button into a window event, and switches the button off and on as
 * the hero dies and rises. Attaching tries to inject and wire at once; when the services aren't
 * there yet, the first tick does both, and wired_ makes later ticks do nothing. The button is
 * looked up by its path at each use, so no pointer to it is kept between calls.
 */
#include "ScenicLogic/Battle/UI/Controllers/OpenInventoryController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

OpenInventoryController::~OpenInventoryController() {
  // Construct registered `this` for both handlers, so both are taken back before the object goes.
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&OpenInventoryController::PlayerDeathEvent_Handle>(this);
  eventManager_->UnSubscribeFrom<&OpenInventoryController::PlayerRiseFinishedEvent_Handle>(this);
}

void OpenInventoryController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Construct(provider.GetService<CoreLogic::Events::EventManager>());
}

// Wired when attached after start-up, else at the first tick.
void OpenInventoryController::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  if (IsInjected()) WireButton();
}

void OpenInventoryController::Tick(float) {
  if (wired_) return;
  Injection::ScenicInjector::Inject(*this);
  // Wiring goes ahead even if injection found nothing, because a click checks eventManager_
  // itself.
  WireButton();
}

void OpenInventoryController::WireButton() {
  // Set before the lookup, so a path with no button isn't searched again on every frame.
  wired_ = true;
  if (auto* button = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), open_))
    click_ = button->OnClick().Subscribe([this] { OnOpenButtonClicked(); });
}

void OpenInventoryController::Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  eventManager_ = std::move(eventManager);
  if (!eventManager_) return;
  // A repeated Construct with the same manager adds no second subscription, so one event runs each
  // handler once.
  if (!eventManager_->IsSubscribed<&OpenInventoryController::PlayerDeathEvent_Handle>(this))
    eventManager_->SubscribeTo<&OpenInventoryController::PlayerDeathEvent_Handle>(this);
  if (!eventManager_->IsSubscribed<&OpenInventoryController::PlayerRiseFinishedEvent_Handle>(this))
    eventManager_->SubscribeTo<&OpenInventoryController::PlayerRiseFinishedEvent_Handle>(this);
}

void OpenInventoryController::OnOpenButtonClicked() {
  if (eventManager_)
    eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::InventoryData>(), false));
}

void OpenInventoryController::SetOpenButtonInteractable(bool interactable) {
  if (auto* button = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), open_))
    button->SetInteractable(interactable);
}

void OpenInventoryController::PlayerDeathEvent_Handle(const CoreLogic::BattleLogic::Events::PlayerDeath&) {
  SetOpenButtonInteractable(false);
}

void OpenInventoryController::PlayerRiseFinishedEvent_Handle(const PlayerRiseFinished&) {
  SetOpenButtonInteractable(true);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
