/*
 * Drives a confirmation panel from opening to refund. Initialize wires the two buttons, takes the
 * services and hides the panel; Show hands the item to the deconstruct manager, fills the labels
 * and arms the confirm button; Deconstruct disarms it, carries out the removal and hides the
 * panel. The chosen item is held by the manager, not by the window, so Show must run before a
 * confirmation means anything.
 */
#include "ScenicLogic/Meta/Inventory/DeconstructWindow.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void DeconstructWindow::Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = std::move(atlas);
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { Hide(); });
  if (auto* confirm = WidgetAt<Engine::Ui::Button>(Owner(), deconstructButton_))
    confirm_ = confirm->OnClick().Subscribe([this] { Deconstruct(); });
  Injection::ScenicInjector::Inject(*this);
  Hide();
}

void DeconstructWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  deconstructManager_ = provider.GetService<CoreLogic::Fusion::DeconstructManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
}

void DeconstructWindow::Hide() {
  Owner().SetActive(false);
}

bool DeconstructWindow::IsShown() const {
  return Owner().ActiveSelf();
}

void DeconstructWindow::Show(const CoreLogic::Equipment::EquipmentItemInfo& item) {
  // An incomplete entry changes nothing: the panel keeps its visibility, contents and armed state.
  if (!deconstructManager_ || !item.Data || !item.State) return;
  // Must come before the counts and the scroll are read below, since those calls take no item and
  // rely on the manager's current one.
  deconstructManager_->SetCurrentItem(item);
  armed_ = true;
  Engine::Ui::Element* slotElement = ElementAt(Owner(), itemSlotBase_);
  if (slotElement && resources_)
    for (const auto& widget : slotElement->Widgets())
      if (auto* slot = dynamic_cast<UI::Screens::InventoryScreen::ItemSlotBase*>(widget.get())) {
        // The first item slot on the element takes the picture; the search stops there.
        slot->Set(item.Data.get(), *resources_);
        break;
      }
  const auto write = [this](const std::string& path, std::string_view key, int32_t value) {
    if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), path); label && localizationManager_)
      localizationManager_->Translate(*label, key, std::to_string(value));
  };
  write(levelLabel_, "Item_level_sort", item.State->Level);
  write(softCurrencyCountLabel_, "Window_inventory_deconstruct_x", deconstructManager_->SoftCount());
  write(scrollCountLabel_, "Window_inventory_deconstruct_x", deconstructManager_->ScrollCount());
  if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), scrollImage_); image && resources_) {
    const auto& scroll = deconstructManager_->Scroll();
    // The sprite is set even when there is no scroll, so the picture of an earlier item is
    // replaced.
    image->SetSprite(
        scroll ? UI::Screens::InventoryScreen::ItemSlotExtensions::GetSprite(scroll->Icon(), *resources_)
               : std::string());
  }
  Owner().SetActive(true);
}

void DeconstructWindow::Deconstruct() {
  if (!armed_ || !deconstructManager_) return;
  // Cleared before the manager is called, so a second click, or a call that comes back in while
  // the steps below run, returns at the check above.
  armed_ = false;
  // The refund is fetched while the item is still in place and kept in a local, so the pop-up
  // event can carry it after the removal.
  const auto refund = deconstructManager_->RewardItems();
  deconstructManager_->Deconstruct();
  if (eventManager_ && refund)
    eventManager_->PushEvent(CoreLogic::Rewards::RewardPopupEvent{refund, false, {}, {}});
  deconstructManager_->ApplyReward();
  Hide();
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
