/*
 * Switches the showcase object on and off by event and decides which layers its camera draws. The
 * event manager taken in InjectServices lets OnAwake subscribe three handlers, and OnDestroy takes
 * them off again. Camera events, pet visibility and item changes all end in ShowLayers, which
 * rebuilds the layer list from petsVisible_ and the two pet places; a backdrop request touches the
 * backdrop alone.
 */
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"

#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Player/Events/PlayerEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

void InventoryCameraController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  equipment_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
}

void InventoryCameraController::OnAwake() {
  if (eventManager_) {
    eventManager_->SubscribeTo<&InventoryCameraController::OnInventoryCamera>(this);
    eventManager_->SubscribeTo<&InventoryCameraController::OnPetsVisibilityChanged>(this);
    eventManager_->SubscribeTo<&InventoryCameraController::OnBackgroundVisibilityRequest>(this);
  }
  // The handlers are not tied to the active state: OnInventoryCamera has to reach the switched-off
  // object to turn it on.
  SetActive(false);
}

void InventoryCameraController::OnDestroy() {
  // Stands before the early return because this connection belongs to the equipment manager, and
  // its callback holds a bare this.
  equipmentChanged_.Disconnect();
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&InventoryCameraController::OnInventoryCamera>(this);
  eventManager_->UnSubscribeFrom<&InventoryCameraController::OnPetsVisibilityChanged>(this);
  eventManager_->UnSubscribeFrom<&InventoryCameraController::OnBackgroundVisibilityRequest>(this);
}

void InventoryCameraController::OnInventoryCamera(const Meta_InventoryCameraEvent& event) {
  SetActive(event.Active);
  ShowLayers();
  if (Engine::GameObject* backdrop = background.Get()) backdrop->SetActive(true);
}

void InventoryCameraController::OnBackgroundVisibilityRequest(
    const Meta_InventoryCameraBackgroundVisibilityRequest& request) {
  if (Engine::GameObject* backdrop = background.Get()) backdrop->SetActive(request.IsVisible);
}

void InventoryCameraController::OnPetsVisibilityChanged(
    const Battle::Player::Events::SetPetVisibilityEvent& event) {
  SetPetsVisibilty(event.IsVisible);
}

void InventoryCameraController::SetPetsVisibilty(bool visible) {
  petsVisible_ = visible;
  ShowLayers();
}

void InventoryCameraController::ShowLayers() {
  // The showcase is made with the application, before the rules: their equipment is taken on first use.
  if (!equipment_) Injection::ScenicInjector::Inject(*this);
  // Runs on each call, but connects just once, so one item change leads to one rebuild.
  if (equipment_ && !equipmentChanged_.IsConnected())
    equipmentChanged_ = equipment_->ItemChanged().Connect([this] { ShowLayers(); });
  Engine::Rendering::SceneCamera* camera = inventoryCamera.Get();
  if (camera == nullptr) return;
  // The list is replaced, not extended, so an earlier pet layer cannot linger: with pets visible
  // and PetLeft filled it is Player, Pet; once both places are empty it is Player alone.
  camera->layers = {std::string(kPlayerLayer)};
  if (petsVisible_ && PetWorn()) camera->layers.emplace_back(kPetLayer);
}

bool InventoryCameraController::PetWorn() const {
  using CoreLogic::Equipment::EquipmentPlace;
  return equipment_ && (equipment_->GetEquipmentData(EquipmentPlace::PetLeft) != nullptr ||
                        equipment_->GetEquipmentData(EquipmentPlace::PetRight) != nullptr);
}

void InventoryCameraController::SetActive(bool active) {
  GetGameObject().SetActive(active);
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
