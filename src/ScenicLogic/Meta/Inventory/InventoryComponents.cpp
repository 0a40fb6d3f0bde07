// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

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

namespace TW::RH::ScenicLogic {

// Scene components go into a registry of their own, apart from the widgets below.
// InventoryCameraController is a scene behaviour and no widget, and its keys are listed in
// MetaFields.cpp, not in InventoryFields.cpp.
void RegisterInventoryComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Meta::Inventory::InventoryCameraController>();
}

// A widget of this folder needs two entries: a line here and a JsonFields list in
// InventoryFields.cpp, so add a new one in both places. The CharacterSelect widgets have their
// lists in that file too, but this function does not register them.
void RegisterInventoryWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Meta::Inventory::FusionSlot>();
  registry.Register<Meta::Inventory::FusionLayoutController>();
  registry.Register<Meta::Inventory::FusionNotification>();
  registry.Register<Meta::Inventory::ItemFusionSlot>();
  registry.Register<Meta::Inventory::FusionSlotContent>();
  // The success view works with its slots as widgets of their own types, so both slot types are
  // registered beside the view.
  registry.Register<Meta::Inventory::FusionSuccessSlot>();
  registry.Register<Meta::Inventory::FusionSuccessSmallSlot>();
  registry.Register<Meta::Inventory::FusionSuccessView>();
  registry.Register<Meta::Inventory::SlotContent>();
  registry.Register<Meta::Inventory::SelectionSlotLayoutsController>();
  registry.Register<Meta::Inventory::InventoryLayoutsController>();
  registry.Register<Meta::Inventory::EquipmentSlot>();
  registry.Register<Meta::Inventory::EquipmentLayoutController>();
  registry.Register<Meta::Inventory::EquipmentInfoView>();
  registry.Register<Meta::Inventory::DeconstructWindow>();
  registry.Register<Meta::Inventory::CharacteristicController>();
  registry.Register<Meta::Inventory::HeroesButton>();
}

}  // namespace TW::RH::ScenicLogic
