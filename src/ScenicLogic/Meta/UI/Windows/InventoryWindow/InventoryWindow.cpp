/*
 * Connects the separate panels of the inventory view and drives them through the window's life
 * cycle. OnCreated hands them the atlas or their services and links their signals, so
 * InjectServices has to run before it. Each showing redraws the panels, and hiding ends whatever
 * choice was still open in them. A panel missing from the view is skipped, and the others go on
 * working.
 */
#include "ScenicLogic/Meta/UI/Windows/InventoryWindow/InventoryWindow.h"

#include "Common/Events/EventManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroUpgradeLayoutController.h"
#include "ScenicLogic/Meta/Inventory/CharacteristicController.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::InventoryWindow {

using ScenicLogic::Common::UI::WidgetAt;

Inventory::InventoryLayoutsController* InventoryWindow::Layouts() const {
  // The path is resolved on each call and nothing is cached; the result is null while there is no
  // view.
  return View() ? WidgetAt<Inventory::InventoryLayoutsController>(*View(), inventoryLayoutsController_)
                : nullptr;
}

Inventory::CharacteristicController* InventoryWindow::Characteristics() const {
  return View() ? WidgetAt<Inventory::CharacteristicController>(*View(), characteristicController_) : nullptr;
}

Inventory::CharacterSelect::CharacterSelectLayoutController* InventoryWindow::HeroSelection() const {
  return View() ? WidgetAt<Inventory::CharacterSelect::CharacterSelectLayoutController>(
                      *View(), characterSelectLayout_)
                : nullptr;
}

void InventoryWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  content_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void InventoryWindow::OnCreated() {
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas;
  if (content_) atlas = GameResources::AtlasSpritesResource::Load(*content_, resources_, log_.get());
  if (Inventory::InventoryLayoutsController* layouts = Layouts()) {
    layouts->Inject(atlas);
    // The connection is kept in a member, as the handler captures this and should not outlast the
    // window.
    fusion_ = layouts->FusionRequested.Connect([this] { OnFusionRequested(); });
  }
  if (Inventory::CharacteristicController* characteristics = Characteristics())
    Injection::ScenicInjector::Inject(*characteristics);
  if (Inventory::CharacterSelect::CharacterSelectLayoutController* heroes = HeroSelection()) {
    heroes->Init();
    Injection::ScenicInjector::Inject(*heroes);
    // The handlers below capture the plain heroes pointer, so they count on the hero panel living
    // as long as the connections in heroes_.
    if (Inventory::InventoryLayoutsController* layouts = Layouts())
      if (Inventory::EquipmentLayoutController* layout = layouts->EquipmentLayout())
        heroes_.push_back(layout->OpenHeroesSelectionRequested.Connect([heroes] { heroes->Show(); }));
    // While the upgrade panel shows, the back key is its own.
    if (Inventory::CharacterSelect::HeroUpgradeLayoutController* upgrade = heroes->Upgrade()) {
      heroes_.push_back(upgrade->LayoutShowed.Connect([heroes] { heroes->SetBackPressBlocked(true); }));
      // The counterpart of the line above: without it the hero selection would keep its back press
      // blocked after the upgrade panel had closed.
      heroes_.push_back(upgrade->LayoutHidden.Connect([heroes] { heroes->SetBackPressBlocked(false); }));
    }
  }
  if (auto* decline = View() ? WidgetAt<Engine::Ui::Button>(*View(), declineButton_) : nullptr)
    decline_ = decline->OnClick().Subscribe([this] { HideRequest(); });
  // The choice of a place takes the back key before the window's own close.
  if (ui_)
    back_ = ui_->Events().TakeBack(
        [this]() -> Engine::Ui::Element* {
          // Gives an element only while the window is shown and a place is being chosen. Otherwise
          // it gives null, so a hidden window or an idle layout makes no claim on the key.
          Inventory::InventoryLayoutsController* layouts = IsShown() ? Layouts() : nullptr;
          Inventory::EquipmentLayoutController* layout = layouts ? layouts->EquipmentLayout() : nullptr;
          return layout && layout->InSelection() ? &layout->Owner() : nullptr;
        },
        [this] {
          Inventory::InventoryLayoutsController* layouts = Layouts();
          Inventory::EquipmentLayoutController* layout = layouts ? layouts->EquipmentLayout() : nullptr;
          // Reports whether a choice was really cancelled; without a layout the answer is false.
          return layout != nullptr && layout->CancelSelection();
        });
}

void InventoryWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  if (Inventory::InventoryLayoutsController* layouts = Layouts()) {
    // Redrawn on each showing rather than once in OnCreated, so items gained or spent while the
    // window was hidden show up.
    layouts->DisplayInventoryItems();
    if (Inventory::EquipmentLayoutController* layout = layouts->EquipmentLayout())
      layout->SetupButtonsAndUpdateNotification();
    if (Screens::TaroCardsScreen::TaroCardsLayoutController* taro = layouts->TaroCardsLayout())
      taro->SetupTaroCardButton();
  }
  // Stands outside the layouts' block, so the hero's figures are refreshed even if the item lists
  // are missing.
  if (Inventory::CharacteristicController* characteristics = Characteristics())
    characteristics->DisplayCharacteristics();
}

void InventoryWindow::PushCamera(bool active) const {
  if (eventManager_) eventManager_->PushEvent(Meta_InventoryCameraEvent{active});
}

void InventoryWindow::ProcessShow() {
  // ProcessShow and ProcessHide push the same event with true and false; the two must stay paired,
  // or the inventory camera would be left on after the window has gone.
  PushCamera(true);
}

void InventoryWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  // The hero selection is a panel of its own in the view and has to be closed along with the
  // window, or it could still be open at the next showing.
  if (Inventory::CharacterSelect::CharacterSelectLayoutController* heroes = HeroSelection()) heroes->Hide();
  // A choice left open would make InSelection true at the next showing, and the back key would go
  // to it instead of closing the window.
  if (Inventory::InventoryLayoutsController* layouts = Layouts())
    if (Inventory::EquipmentLayoutController* layout = layouts->EquipmentLayout()) layout->CancelSelection();
}

void InventoryWindow::ProcessHide() {
  PushCamera(false);
}

void InventoryWindow::OnFusionRequested() const {
  // The fusion window is asked for by event, not opened from here, and this window does not hide
  // itself. Without an event manager the press does nothing.
  if (eventManager_)
    eventManager_->PushEvent(
        Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::FusionWindowData>(), false));
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::InventoryWindow
