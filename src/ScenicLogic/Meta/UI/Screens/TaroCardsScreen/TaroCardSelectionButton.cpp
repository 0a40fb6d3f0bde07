/*
 * Connects a card's buttons to actions supplied from outside. The panel turns clicks on its
 * buttons into streams; the card subscribes to those streams and runs the matching stored action.
 * Both widgets subscribe in Start, reached by Tick or by an explicit call, whichever comes first,
 * and a flag makes later calls do nothing. The stored actions are looked up at the moment of the
 * click, so they can be set, replaced or cleared after Start.
 */
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

namespace {

void RunIfSet(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

void TaroCardInfoPanel::Tick(float) {
  Start();
}

void TaroCardInfoPanel::Start() {
  if (started_) return;
  // Set before the lookups, so a button that is not found now is not looked for again and its
  // stream stays silent.
  started_ = true;
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), infoButton_))
    info_ = button->OnClick().Subscribe([this] { OnInfoButtonClicked.Emit(); });
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), equipButton_))
    equip_ = button->OnClick().Subscribe([this] { OnEquipButtonClicked.Emit(); });
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), unequipButton_))
    unequip_ = button->OnClick().Subscribe([this] { OnUnequipButtonClicked.Emit(); });
}

// The two buttons are opposites: a worn card offers unequip, a card not worn offers equip.
void TaroCardInfoPanel::SetEquipState(bool equipped) {
  if (Engine::Ui::Element* equip = ElementAt(Owner(), equipButton_)) equip->SetActive(!equipped);
  if (Engine::Ui::Element* unequip = ElementAt(Owner(), unequipButton_)) unequip->SetActive(equipped);
}

void TaroCardInfoPanel::SetEquipInteractable(bool on) {
  if (auto* equip = WidgetAt<Engine::Ui::Button>(Owner(), equipButton_)) equip->SetInteractable(on);
}

void TaroCardInfoPanel::Show() {
  Owner().SetActive(true);
}

void TaroCardInfoPanel::Hide() {
  Owner().SetActive(false);
}

void TaroCardSelectionButton::Tick(float) {
  Start();
}

void TaroCardSelectionButton::Start() {
  if (started_) return;
  started_ = true;
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), upgradeButton_))
    upgrade_ = button->OnClick().Subscribe([this] { RunIfSet(onUpgradeAction_); });
  if (TaroCardInfoPanel* panel = InfoPanel()) {
    // Started here rather than left to the panel's own Tick, so its buttons work as soon as the
    // card's do.
    panel->Start();
    panelInfo_ = panel->OnInfoButtonClicked.Subscribe([this] { RunIfSet(onInfoCallAction_); });
    panelEquip_ = panel->OnEquipButtonClicked.Subscribe([this] { RunIfSet(onEquipAction_); });
    panelUnequip_ = panel->OnUnequipButtonClicked.Subscribe([this] { RunIfSet(onUnequipAction_); });
  }
  HideInfo();
}

TaroCards::TaroCardView* TaroCardSelectionButton::View() const {
  return WidgetAt<TaroCards::TaroCardView>(Owner(), view_);
}

TaroCardInfoPanel* TaroCardSelectionButton::InfoPanel() const {
  return WidgetAt<TaroCardInfoPanel>(Owner(), taroInfoPanel_);
}

void TaroCardSelectionButton::SetupView(const Data::TaroCardViewSettings& settings) {
  if (TaroCards::TaroCardView* view = View()) {
    view->SetIcon(settings.Icon);
    view->SetRareness(settings.Rareness);
    view->SetProgress(settings.CurrentProgress, settings.MaxProgress);
    view->ToggleProgressText(!settings.IsMaxed);
  }
  if (TaroCardInfoPanel* panel = InfoPanel()) panel->SetEquipState(settings.IsEquipped);
  // With 5 of 5 copies below the highest rarity the upgrade button shows; if the cost is not
  // covered it stays visible but takes no tap. With 4 of 5 it is hidden, and a maxed card hides it
  // whatever its progress.
  const bool enoughCopies = settings.CurrentProgress >= settings.MaxProgress && !settings.IsMaxed;
  if (Engine::Ui::Element* upgrade = ElementAt(Owner(), upgradeButton_)) {
    upgrade->SetActive(enoughCopies);
    if (auto* button = upgrade->Get<Engine::Ui::Button>())
      button->SetInteractable(enoughCopies && settings.IsSufficientCost);
  }
  if (auto* cost = WidgetAt<Localization::UI::LocalizationText>(Owner(), upgradeCostText_))
    cost->SetLocalizationArgs(std::to_string(settings.Cost));
}

void TaroCardSelectionButton::HideInfo() {
  if (TaroCardInfoPanel* panel = InfoPanel()) panel->Hide();
}

// The subscriptions stay, so a later tap still opens the panel but runs no action.
void TaroCardSelectionButton::ClearActions() {
  onInfoCallAction_ = nullptr;
  onClickAction_ = nullptr;
  onEquipAction_ = nullptr;
  onUnequipAction_ = nullptr;
  onUpgradeAction_ = nullptr;
}

void TaroCardSelectionButton::OnClick() {
  // The action runs before the panel opens, so an action that hides panels, this one included,
  // still leaves this one open.
  if (onClickAction_) onClickAction_(*this);
  if (TaroCardInfoPanel* panel = InfoPanel()) panel->Show();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
