/*
 * Fills and shows a pop-up for one inventory item, and closes it again. InjectServices must come
 * first: it loads the icon table, wires the close button and leaves the view hidden. SetupAndShow
 * then sets the item slot, rewrites the texts from the inventory's data and shows the view. The
 * isEquipmentDataInfoShowed_ flag ties the two ends together: showing sets it, closing clears it,
 * and while it is set further requests are dropped. Both ends also tell the page over the bus
 * whether it may scroll.
 */
#include "ScenicLogic/Meta/EquipmentInfoWindow/ShopEquipmentInfoView.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow {

using CoreLogic::Equipment::EquipmentManager;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void ShopEquipmentInfoView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  abilitiesManager_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  inventoryManager_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  equipmentManager_ = provider.GetService<EquipmentManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (const auto resources = provider.GetService<Engine::Resources>())
    resources_ = GameResources::AtlasSpritesResource::Load(*resources, resourcesPath_,
                                                           provider.GetService<Engine::Log>().get());
  // An empty table stands in when loading fails, because SetupAndShow dereferences resources_
  // without a check.
  if (!resources_) resources_ = std::make_shared<GameResources::AtlasSpritesResource>();
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] {
      // Closed before the signal goes out, so the flag is already clear and a listener can call
      // SetupAndShow for another item straight away.
      DisableWholeView();
      OnClosed.Emit();
    });
  // Runs after eventManager_ is set, so the unblock event is pushed here too, before anything was
  // ever shown.
  DisableWholeView();
}

void ShopEquipmentInfoView::SetupAndShow(const CoreLogic::Items::IInventoryItemData& data) {
  // The first item stays until the pop-up is closed; a later request is dropped, not queued.
  if (isEquipmentDataInfoShowed_) return;
  Engine::Ui::Element* slotElement = ElementAt(Owner(), itemSlotBase_);
  if (slotElement)
    for (const auto& widget : slotElement->Widgets())
      if (auto* slot = dynamic_cast<UI::Screens::InventoryScreen::ItemSlotBase*>(widget.get())) {
        // Only the first slot widget on the element is filled.
        slot->Set(&data, *resources_);
        break;
      }
  SetDescription(data);
  EnableWholeView();
}

void ShopEquipmentInfoView::SetLabel(const std::string& path, const std::string& text) const {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), path);
  if (label == nullptr) return;
  // The font is set with each text, so a label follows the language current at that moment.
  if (localizationManager_) label->SetFont(localizationManager_->CurrentFontName());
  label->SetValue(text);
}

// Blanks the four texts and hides every stat line, so a short item shown after a long one leaves
// no old lines behind.
void ShopEquipmentInfoView::ResetDescription() {
  for (const std::string* path : {&description_, &title_, &rarityLabel_, &levelLabel_}) SetLabel(*path, {});
  for (const std::string& path : stats_)
    if (Engine::Ui::Element* line = ElementAt(Owner(), path)) line->SetActive(false);
}

void ShopEquipmentInfoView::SetDescription(const CoreLogic::Items::IInventoryItemData& shown) {
  ResetDescription();
  if (!localizationManager_ || !inventoryManager_) return;
  const auto data = inventoryManager_->GetInventoryItemData(shown.ID());
  // The inventory's own record is preferred, and the passed item serves when there is none. The
  // local data must outlive item, which may refer into it.
  const CoreLogic::Items::IInventoryItemData& item = data ? *data : shown;
  SetLabel(description_, localizationManager_->GetTranslation(item.Description()));
  SetLabel(title_, localizationManager_->GetTranslation(item.Name()));
  Engine::Ui::Element* statsTitle = ElementAt(Owner(), statsTitle_);
  // Other items stop here with name and description; rarity, level and stat lines stay as
  // ResetDescription left them.
  if (!CoreLogic::Inventory::InventoryManager::IsEquipment(item)) {
    if (statsTitle) statsTitle->SetActive(false);
    return;
  }
  // Built from the item id alone, not from an owned copy. equipment below refers into fresh, so
  // fresh has to stay in scope.
  const auto fresh = inventoryManager_->CreateEquipmentItemInfo(item.ID());
  if (!fresh.Data || !fresh.State) return;
  const CoreLogic::Equipment::EquipmentData& equipment = *fresh.Data;
  if (auto* rarity = WidgetAt<Engine::Ui::Text>(Owner(), rarityLabel_))
    localizationManager_->Translate(*rarity, equipment.Rarity);
  // With "Level" as the translation and a level of 1 the label reads "Level 1".
  SetLabel(levelLabel_,
           fmt::format("{} {}", localizationManager_->GetTranslation("Item_level"), fresh.State->Level));
  if (statsTitle) statsTitle->SetActive(!equipment.Stats().empty());
  std::vector<std::string> lines;
  // Without the equipment manager the stats are left out, but ability lines are still added.
  if (equipmentManager_)
    for (const CoreLogic::Stats::Stat stat : Inventory::StatsInDataOrder(equipment))
      lines.push_back(fmt::format(
          "{} {}",
          localizationManager_->GetTranslation(
              Localization::LocalizationKeys::Meta::Inventory::StatKey(stat)),
          EquipmentManager::ConvertStatToString(stat, equipmentManager_->GetStatValue(equipment, stat, 1))));
  Inventory::AppendAbilityLines(equipment, abilitiesManager_.get(), *localizationManager_, lines);
  // Stops at the shorter list. With 3 paths and 5 lines the last 2 are dropped, abilities first
  // since they were appended last; with 5 paths and 3 lines the other 2 stay hidden.
  for (size_t i = 0; i < stats_.size() && i < lines.size(); ++i) {
    SetLabel(stats_[i], lines[i]);
    if (Engine::Ui::Element* line = ElementAt(Owner(), stats_[i])) line->SetActive(true);
  }
}

void ShopEquipmentInfoView::EnableWholeView() {
  // The flag, the element and the scroll event change together here and in DisableWholeView; a
  // path that skipped one would leave the page blocked or later requests refused.
  isEquipmentDataInfoShowed_ = true;
  Owner().SetActive(true);
  if (eventManager_) eventManager_->PushEvent(Meta_BlockPageScrollEvent{false});
}

void ShopEquipmentInfoView::DisableWholeView() {
  isEquipmentDataInfoShowed_ = false;
  Owner().SetActive(false);
  if (eventManager_) eventManager_->PushEvent(Meta_UnblockPageScrollEvent{});
}

}  // namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow
