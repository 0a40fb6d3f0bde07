// The item side of the inventory: the equipment not worn (sorted by rarity or by slot), the materials with
// the currency slots, and the quest items; the sort button, the fusion button with its badge, the two item
// pop-ups, and the equip flow that hands a chosen item to the worn equipment through the selection panel
// (the lists hide until the item has its place, or the choice is left).
//
// Template fields (paths below the widget's element): "lists" (the element hidden while a place is
// chosen), "scrollView" (its NestedScrollView), "materials", "equipment", "quests" (SlotContents),
// "currencySlots" (InventoryCurrencySlot paths), "materialInfo" (MaterialInfoView), "equipmentInfo"
// (EquipmentInfoView), "equipmentLayoutController", "selectionSlotLayoutsController", "sortingButton",
// "sortingText", "fusionButton", "fusionNotification", "taroCardsLayoutController" (the tarot deck's
// TaroCardsLayoutController); "sortingByRarity" (true by default).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Fusion {
class DeconstructManager;
class FusionManager;
}  // namespace TW::RH::CoreLogic::Fusion
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {
class InventoryCurrencySlot;
class MaterialInfoView;
}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {
class TaroCardsLayoutController;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

class EquipmentInfoView;
class EquipmentLayoutController;
class EquipmentSlot;
class SelectionSlotLayoutsController;
class SlotContent;

class InventoryLayoutsController final : public Engine::Ui::WidgetOf<InventoryLayoutsController>,
                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "InventoryLayoutsController";
  InventoryLayoutsController() = default;
  // A copy keeps the template's settings only.
  InventoryLayoutsController(const InventoryLayoutsController&) = default;
  InventoryLayoutsController& operator=(const InventoryLayoutsController&) = delete;

  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<InventoryLayoutsController>& JsonFields();

  // Takes the managers, hands the atlas to every part and wires them; called once, by the window.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas);
  void DisplayInventoryItems();
  void DisplayEquipment();
  void DisplayMaterials();
  void DisplayQuestItems();
  // Refreshes the currency slots; true when one is shown.
  bool DisplayHeroProgressCurrency();
  void DisplaySortingButton();
  void UpdateFusionNotification();
  void Equip(const CoreLogic::Equipment::EquipmentItemInfo& item);
  void OnChangeSorting();

  [[nodiscard]] bool SortingByRarity() const { return sortingByRarity_; }
  [[nodiscard]] SlotContent* Equipment() const;
  [[nodiscard]] SlotContent* Materials() const;
  [[nodiscard]] SlotContent* Quests() const;
  [[nodiscard]] EquipmentInfoView* EquipmentInfo() const;
  [[nodiscard]] UI::Screens::InventoryScreen::MaterialInfoView* MaterialInfo() const;
  [[nodiscard]] EquipmentLayoutController* EquipmentLayout() const;
  [[nodiscard]] SelectionSlotLayoutsController* Selection() const;
  [[nodiscard]] UI::Screens::TaroCardsScreen::TaroCardsLayoutController* TaroCardsLayout() const;
  [[nodiscard]] std::vector<UI::Screens::InventoryScreen::InventoryCurrencySlot*> CurrencySlots() const;

  // The fusion button was pressed.
  Engine::Ui::Fresh<Signal<>> FusionRequested;

 private:
  void OnSlotSelected(EquipmentSlot& slot);
  void OnSlotUnSelected(EquipmentSlot& slot);
  void ShowLists(bool on);
  void RefreshAll();

  std::string lists_ = "lists";
  std::string scrollView_ = "lists/scroll";
  std::string materials_ = "materials";
  std::string equipment_ = "equipment";
  std::string quests_ = "quests";
  std::vector<std::string> currencySlots_;
  std::string materialInfo_ = "materialInfo";
  std::string equipmentInfo_ = "equipmentInfo";
  std::string equipmentLayoutController_ = "equipmentLayout";
  std::string selectionSlotLayoutsController_ = "selection";
  std::string sortingButton_ = "sortingButton";
  std::string sortingText_ = "sortingButton/label";
  std::string fusionButton_ = "fusionButton";
  std::string fusionNotification_ = "fusionButton/notification";
  std::string taroCardsLayoutController_ = "taroCards";
  bool sortingByRarity_ = true;

  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Inventory::InventoryManager>> inventoryManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Equipment::EquipmentManager>> equipmentManager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Fusion::FusionManager>> fusionManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Fusion::DeconstructManager>> deconstructManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager>> advertisementManager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Currency::CurrencyManager>> currencyManager_;
  Engine::Ui::Fresh<std::vector<CoreLogic::Inventory::MaterialItemInfo>> currencyInfos_;
  Engine::Ui::Subscriptions subscriptions_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
