// The showcase camera behind the inventory: it draws the hero (and, while one is worn and unless they are
// hidden, his pet) into the inventory's hero view while the window is shown. It starts off; each turning on
// brings the backdrop back, which the hero upgrade layout may hide meanwhile.
//
// Scene fields: "inventoryCamera" (the scene camera, on this object or below it), "background" (the
// backdrop's object).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SceneCamera.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::ScenicLogic::Battle::Player::Events {
struct SetPetVisibilityEvent;
}
namespace TW::RH::ScenicLogic::Meta {
struct Meta_InventoryCameraEvent;
struct Meta_InventoryCameraBackgroundVisibilityRequest;
}  // namespace TW::RH::ScenicLogic::Meta

namespace TW::RH::ScenicLogic::Meta::Inventory {

class InventoryCameraController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.Inventory.InventoryCameraController";
  static constexpr std::string_view kPlayerLayer = "Player";
  static constexpr std::string_view kPetLayer = "Pet";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<InventoryCameraController>& JsonFields();

  Engine::Handle<Engine::Rendering::SceneCamera> inventoryCamera;
  Engine::Handle<Engine::GameObject> background;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  void OnInventoryCamera(const Meta_InventoryCameraEvent& event);
  void OnBackgroundVisibilityRequest(const Meta_InventoryCameraBackgroundVisibilityRequest& request);
  void OnPetsVisibilityChanged(const Battle::Player::Events::SetPetVisibilityEvent& event);
  // The camera draws the layer "Player", and "Pet" too while pets are visible and one is worn.
  void SetPetsVisibilty(bool visible);
  void SetActive(bool active);

 protected:
  void OnAwake() override;

 private:
  void ShowLayers();
  [[nodiscard]] bool PetWorn() const;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment_;
  Connection equipmentChanged_;
  bool petsVisible_ = true;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
