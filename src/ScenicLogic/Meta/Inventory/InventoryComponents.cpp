#include "ScenicLogic/Meta/Inventory/InventoryComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/Inventory/CharacteristicController.h"
#include "ScenicLogic/Meta/Inventory/DeconstructWindow.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/Inventory/HeroesButton.h"
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SelectionSlotLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

void RegisterInventoryComponents(Engine::ComponentRegistry& registry) {
  registry.Register<InventoryCameraController>();
}

void RegisterInventoryWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<FusionSlot>();
  registry.Register<FusionLayoutController>();
  registry.Register<FusionNotification>();
  registry.Register<ItemFusionSlot>();
  registry.Register<FusionSlotContent>();
  registry.Register<FusionSuccessSlot>();
  registry.Register<FusionSuccessSmallSlot>();
  registry.Register<FusionSuccessView>();
  registry.Register<SlotContent>();
  registry.Register<SelectionSlotLayoutsController>();
  registry.Register<InventoryLayoutsController>();
  registry.Register<EquipmentSlot>();
  registry.Register<EquipmentLayoutController>();
  registry.Register<EquipmentInfoView>();
  registry.Register<DeconstructWindow>();
  registry.Register<CharacteristicController>();
  registry.Register<HeroesButton>();
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
