/*
 * Drives the item side of the inventory screen by resolving its widgets from configured paths,
 * filling the lists from the managers and reacting to their signals. Inject must run first: it
 * takes the services, passes the atlas to the child widgets and connects the signals that later
 * trigger the Display methods. Those methods read the managers afresh and push the result into the
 * widgets, so a signal says only that something changed, not what to draw. Equipping spans several
 * calls: Equip swaps the lists for the selection panel, and a later signal from the equipment
 * layout brings the lists back. The sort flag, the currency entries and the subscriptions are the
 * state kept between calls.
 */
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/MathUtils.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/MaterialData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/SelectionSlotLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using CoreLogic::Equipment::EquipmentItemInfo;
using CoreLogic::Equipment::EquipmentType;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using UI::Screens::InventoryScreen::InventoryCurrencySlot;
using UI::Screens::InventoryScreen::MaterialInfoView;

// This and the lookups that follow resolve their path anew on each call instead of caching a
// pointer. Callers here test the result for null, so a layout that lacks one of the widgets simply
// loses that part of the behaviour.
UI::Screens::TaroCardsScreen::TaroCardsLayoutController* InventoryLayoutsController::TaroCardsLayout() const {
  return WidgetAt<UI::Screens::TaroCardsScreen::TaroCardsLayoutController>(Owner(),
                                                                           taroCardsLayoutController_);
}

SlotContent* InventoryLayoutsController::Equipment() const {
  return WidgetAt<SlotContent>(Owner(), equipment_);
}
SlotContent* InventoryLayoutsController::Materials() const {
  return WidgetAt<SlotContent>(Owner(), materials_);
}
SlotContent* InventoryLayoutsController::Quests() const {
  return WidgetAt<SlotContent>(Owner(), quests_);
}
EquipmentInfoView* InventoryLayoutsController::EquipmentInfo() const {
  return WidgetAt<EquipmentInfoView>(Owner(), equipmentInfo_);
}
MaterialInfoView* InventoryLayoutsController::MaterialInfo() const {
  return WidgetAt<MaterialInfoView>(Owner(), materialInfo_);
}
EquipmentLayoutController* InventoryLayoutsController::EquipmentLayout() const {
  return WidgetAt<EquipmentLayoutController>(Owner(), equipmentLayoutController_);
}
SelectionSlotLayoutsController* InventoryLayoutsController::Selection() const {
  return WidgetAt<SelectionSlotLayoutsController>(Owner(), selectionSlotLayoutsController_);
}

// Paths that resolve to nothing are skipped, so an index in the result is a position among the
// slots found, not in currencySlots_. With three paths and the second one missing, the third
// path's slot has index 1. DisplayHeroProgressCurrency pairs these indexes with currencyInfos_.
std::vector<InventoryCurrencySlot*> InventoryLayoutsController::CurrencySlots() const {
  std::vector<InventoryCurrencySlot*> slots;
  for (const std::string& path : currencySlots_)
    if (auto* slot = WidgetAt<InventoryCurrencySlot>(Owner(), path)) slots.push_back(slot);
  return slots;
}

void InventoryLayoutsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  inventoryManager_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  fusionManager_ = provider.GetService<CoreLogic::Fusion::FusionManager>();
  deconstructManager_ = provider.GetService<CoreLogic::Fusion::DeconstructManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

// Meant for a single call: running it again would add a second set of handlers and append the
// currency entries once more behind the existing ones.
void InventoryLayoutsController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = atlas;
  // Has to come before the wiring below, which tests the manager pointers and makes no connection
  // for a manager that is null at that moment.
  Injection::ScenicInjector::Inject(*this);
  if (EquipmentInfoView* info = EquipmentInfo()) info->Inject(atlas);
  if (MaterialInfoView* info = MaterialInfo()) info->Inject(atlas);
  for (SlotContent* content : {Equipment(), Materials(), Quests()})
    if (content) content->Inject(atlas);
  if (SelectionSlotLayoutsController* selection = Selection()) {
    selection->Inject(atlas);
    // The panel starts hidden and stays so until Equip turns it on.
    selection->SetActive(false);
  }
  if (EquipmentLayoutController* layout = EquipmentLayout()) layout->Inject(atlas);
  if (UI::Screens::TaroCardsScreen::TaroCardsLayoutController* taro = TaroCardsLayout()) taro->Inject(atlas);

  if (equipmentManager_) {
    // The handlers capture this, so they must not outlive the controller; subscriptions_ holds
    // them for that reason. The pop-up is hidden before the redraw because it may still show the
    // item as it was before the change.
    subscriptions_.Add(equipmentManager_->ItemEquipped.Connect([this](const EquipmentItemInfo&, auto) {
      if (EquipmentInfoView* info = EquipmentInfo(); info && info->IsShown()) info->Hide();
      DisplayEquipment();
    }));
    subscriptions_.Add(equipmentManager_->ItemUnequipped.Connect([this](const auto&, auto) {
      if (EquipmentInfoView* info = EquipmentInfo(); info && info->IsShown()) info->Hide();
      DisplayEquipment();
    }));
    subscriptions_.Add(equipmentManager_->ItemChanged().Connect([this] {
      DisplayEquipment();
      DisplayMaterials();
      DisplayQuestItems();
    }));
  }
  if (inventoryManager_) {
    // Adding or removing items can change how many copies of an item are owned, so these two
    // signals also refresh the fusion badge through RefreshAll.
    subscriptions_.Add(inventoryManager_->OnItemsAdd.Connect([this] { RefreshAll(); }));
    subscriptions_.Add(inventoryManager_->OnItemsRemove.Connect([this] { RefreshAll(); }));
  }
  if (currencyManager_)
    subscriptions_.Add(
        currencyManager_->CurrencyAmountChanged().Connect([this] { DisplayHeroProgressCurrency(); }));
  if (fusionManager_)
    subscriptions_.Add(
        fusionManager_->ItemMerged.Connect([this](const EquipmentItemInfo&) { DisplayEquipment(); }));
  if (deconstructManager_)
    subscriptions_.Add(deconstructManager_->OnItemsDeconstruct.Connect([this] {
      if (EquipmentInfoView* info = EquipmentInfo(); info && info->IsShown()) info->Hide();
      DisplayEquipment();
      DisplayMaterials();
      DisplayQuestItems();
    }));
  if (advertisementManager_)
    subscriptions_.Add(advertisementManager_->DayRestored.Connect([this] { DisplayEquipment(); }));

  // Builds one entry per slot found, in CurrencySlots order. That order is a rule to keep, since
  // later refreshes match entry and slot by index alone. Without a currency manager the quantity
  // starts at 0.
  for (const InventoryCurrencySlot* slot : CurrencySlots()) {
    auto data = std::make_shared<CoreLogic::Items::MaterialData>(slot->CurrencyLocalizationName,
                                                                 slot->CurrencyLocalizationDescription);
    auto state = std::make_shared<CoreLogic::Inventory::MaterialState>();
    state->Quantity =
        currencyManager_
            ? TW::RH::Common::ClampToInt32(static_cast<double>(currencyManager_->GetCurrencyAmount(
                  static_cast<CoreLogic::Currency::CurrencyType>(slot->CurrencyType))))
            : 0;
    currencyInfos_.push_back({std::move(data), std::move(state)});
  }

  // The clicks.
  const auto openMaterial = [this](const UI::Screens::InventoryScreen::InventoryItemInfo& info) {
    if (MaterialInfoView* view = MaterialInfo()) view->Display(info);
  };
  // Quest items come from the equipment list, yet a click on one opens the material pop-up, as it
  // does for materials and currency slots. Only the equipment section opens the equipment pop-up.
  for (SlotContent* content : {Materials(), Quests()})
    if (content) subscriptions_.Add(content->ItemSelected().Subscribe(openMaterial));
  for (InventoryCurrencySlot* slot : CurrencySlots())
    subscriptions_.Add(slot->ItemSelected().Subscribe(openMaterial));
  if (SlotContent* equipment = Equipment())
    subscriptions_.Add(equipment->ItemSelected().Subscribe(
        [this](const UI::Screens::InventoryScreen::InventoryItemInfo& info) {
          if (EquipmentInfoView* view = EquipmentInfo()) view->Display(info);
        }));
  if (EquipmentInfoView* info = EquipmentInfo()) {
    subscriptions_.Add(
        info->EquipClicked().Subscribe([this](const EquipmentItemInfo& item) { Equip(item); }));
    subscriptions_.Add(info->Hiding().Subscribe([this] {
      DisplayEquipment();
      DisplayMaterials();
      DisplayQuestItems();
    }));
  }
  // These signals finish what Equip began. A chosen slot goes through OnSlotSelected, while a
  // cancelled choice just closes the panel and restores the lists, with no animation.
  if (EquipmentLayoutController* layout = EquipmentLayout()) {
    subscriptions_.Add(layout->SlotSelected.Connect([this](EquipmentSlot& slot) { OnSlotSelected(slot); }));
    subscriptions_.Add(
        layout->SlotUnSelected.Connect([this](EquipmentSlot& slot) { OnSlotUnSelected(slot); }));
    subscriptions_.Add(layout->SelectionCancelled.Connect([this] {
      if (SelectionSlotLayoutsController* selection = Selection()) selection->SetActive(false);
      ShowLists(true);
    }));
  }
  if (auto* sorting = WidgetAt<Engine::Ui::Button>(Owner(), sortingButton_))
    subscriptions_.Add(sorting->OnClick().Subscribe([this] { OnChangeSorting(); }));
  // The press is only passed on; whoever listens to FusionRequested decides what happens next.
  if (auto* fusion = WidgetAt<Engine::Ui::Button>(Owner(), fusionButton_))
    subscriptions_.Add(fusion->OnClick().Subscribe([this] { FusionRequested.Emit(); }));
}

// Leaves out the sort label, which depends on the sort flag and not on the items owned.
void InventoryLayoutsController::RefreshAll() {
  UpdateFusionNotification();
  DisplayEquipment();
  DisplayMaterials();
  DisplayQuestItems();
}

void InventoryLayoutsController::DisplayInventoryItems() {
  DisplayEquipment();
  DisplayMaterials();
  DisplayQuestItems();
  DisplaySortingButton();
  UpdateFusionNotification();
}

void InventoryLayoutsController::DisplayEquipment() {
  SlotContent* section = Equipment();
  if (section == nullptr || !inventoryManager_) return;
  const std::vector<EquipmentItemInfo> sorted = inventoryManager_->GetEquipmentSorting(sortingByRarity_);
  int32_t notWorn = 0;
  std::vector<UI::Screens::InventoryScreen::InventoryItemInfo> shown;
  shown.reserve(sorted.size());
  for (const EquipmentItemInfo& item : sorted) {
    // Visibility follows this count, not the length of the list. With three worn weapons and
    // nothing else, shown holds three items but notWorn is 0, so the section is toggled off. An
    // item without State is not counted.
    if (item.State && !item.State->IsEquiped) ++notWorn;
    // Quest items are drawn by DisplayQuestItems, and Taro items appear in neither list. An item
    // without Data passes this test and stays in the list.
    if (item.Data && (item.Data->Kind() == EquipmentType::Quest || item.Data->Kind() == EquipmentType::Taro))
      continue;
    shown.emplace_back(item);
  }
  section->DisplayItems(shown);
  section->Toggle(notWorn > 0);
}

// Updates the stored quantities and the slots, but leaves the section's visibility to
// DisplayMaterials, which uses the returned flag.
bool InventoryLayoutsController::DisplayHeroProgressCurrency() {
  bool anyShown = false;
  const auto slots = CurrencySlots();
  // Bounded by the shorter of the two lists, so no index runs past either. Before Inject has
  // filled currencyInfos_, the loop does nothing and the result is false.
  for (size_t i = 0; i < currencyInfos_.size() && i < slots.size(); ++i) {
    if (currencyManager_)
      currencyInfos_[i].State->Quantity =
          TW::RH::Common::ClampToInt32(static_cast<double>(currencyManager_->GetCurrencyAmount(
              static_cast<CoreLogic::Currency::CurrencyType>(slots[i]->CurrencyType))));
    slots[i]->Set(currencyInfos_[i], localization_.get());
    // Read after Set, so that a change Set makes to the slot's active state is counted.
    anyShown = anyShown || slots[i]->Owner().ActiveSelf();
  }
  return anyShown;
}

void InventoryLayoutsController::DisplayMaterials() {
  SlotContent* section = Materials();
  if (section == nullptr || !inventoryManager_) return;
  const auto& materials = inventoryManager_->GetMaterials();
  std::vector<UI::Screens::InventoryScreen::InventoryItemInfo> shown(materials.begin(), materials.end());
  section->DisplayItems(shown);
  // The currency slots share this section, so they are refreshed before its visibility is decided.
  // With no materials but one active currency slot the section still shows; it is off only when
  // both are absent.
  const bool currencyShown = DisplayHeroProgressCurrency();
  section->Toggle(currencyShown || !shown.empty());
}

void InventoryLayoutsController::DisplayQuestItems() {
  SlotContent* section = Quests();
  if (section == nullptr || !inventoryManager_) return;
  std::vector<UI::Screens::InventoryScreen::InventoryItemInfo> shown;
  // Keeps exactly the Quest kind that DisplayEquipment leaves out, in the same sort mode, so a
  // quest item is not listed twice.
  for (const EquipmentItemInfo& item : inventoryManager_->GetEquipmentSorting(sortingByRarity_))
    if (item.Data && item.Data->Kind() == EquipmentType::Quest) shown.emplace_back(item);
  section->Toggle(!shown.empty());
  section->DisplayItems(shown);
}

void InventoryLayoutsController::DisplaySortingButton() {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), sortingText_);
  if (label == nullptr || !localization_) return;
  // The label names the order now in use, not the one a press would switch to.
  localization_->Translate(
      *label, sortingByRarity_ ? "Window_inventory_button_rarity" : "Window_inventory_button_slot");
}

void InventoryLayoutsController::UpdateFusionNotification() {
  Engine::Ui::Element* badge = ElementAt(Owner(), fusionNotification_);
  if (badge == nullptr || !inventoryManager_ || !fusionManager_) return;
  // One qualifying item is enough, so the search stops at the first. An item qualifies when it has
  // a fusion and more than two copies are owned: two copies leave the badge off, three turn it on.
  // If none qualifies, the badge is switched off explicitly, which clears an earlier one.
  for (const EquipmentItemInfo& item : inventoryManager_->GetEquipment())
    if (item.Data && fusionManager_->HasFusion(item.Data->ID()) &&
        inventoryManager_->ItemCount(item.Data->ID()) > 2) {
      badge->SetActive(true);
      return;
    }
  badge->SetActive(false);
}

void InventoryLayoutsController::OnChangeSorting() {
  // The flag flips first because both calls below read it.
  sortingByRarity_ = !sortingByRarity_;
  DisplaySortingButton();
  DisplayEquipment();
}

void InventoryLayoutsController::ShowLists(bool on) {
  if (Engine::Ui::Element* lists = ElementAt(Owner(), lists_)) lists->SetActive(on);
}

// Equips nothing by itself: it opens the choice of a place and hands the item to the equipment
// layout.
void InventoryLayoutsController::Equip(const EquipmentItemInfo& item) {
  // Done while the lists are still active; by the default paths the scroll area sits inside the
  // element hidden below.
  if (auto* scroll = WidgetAt<Engine::Ui::ScrollArea>(Owner(), scrollView_))
    scroll->SetNormalizedPosition({1.0f, 1.0f});
  SelectionSlotLayoutsController* selection = Selection();
  if (selection) selection->SetActive(true);
  ShowLists(false);
  if (selection) selection->Set(UI::Screens::InventoryScreen::InventoryItemInfo{item});
  // Kept last because the layout's signals undo the steps above. Should SetSlot report a slot
  // before it returns, OnSlotSelected finds the panel open and closes it; in the reverse order the
  // panel would be left open and the lists hidden.
  if (EquipmentLayoutController* layout = EquipmentLayout()) layout->SetSlot(item);
}

void InventoryLayoutsController::OnSlotSelected(EquipmentSlot& slot) {
  SelectionSlotLayoutsController* selection = Selection();
  if (selection) selection->SetActive(false);
  ShowLists(true);
  // The panel is already inactive here, but it is only switched off, not destroyed, so its
  // position can still be read for the animation.
  if (selection) slot.PlayAnimationEquip(selection->Position());
}

// Plays the animation only. The panel and the lists keep their state, since taking an item off is
// not the end of a choice.
void InventoryLayoutsController::OnSlotUnSelected(EquipmentSlot& slot) {
  if (SelectionSlotLayoutsController* selection = Selection())
    slot.PlayAnimationUnequip(selection->Position());
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
