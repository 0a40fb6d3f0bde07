/*
 * Connects the talent grid, the upgrade result view and the close button found at the template's
 * paths. Views get their sprites and this screen once, on creation, while the grid's update stream
 * is listened to only between OnEnable and OnDisable. An upgrade raised by the grid passes through
 * OnTalentUpdated to the result view.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

using CoreLogic::Talents::TalentType;
using ScenicLogic::Common::UI::WidgetAt;

TalentsScreen::SlotColorType TalentsScreen::SlotColorSettings::GetColorType(TalentType type) {
  switch (type) {
    case TalentType::EnhanceEquipment:
    case TalentType::TimeReward:
    case TalentType::Glory:
      return SlotColorType::Blue;
    default:
      return SlotColorType::Grey;
  }
}

const TalentsScreen::SlotColorSetting* TalentsScreen::SlotColorSettings::GetSetting(
    SlotColorType color) const {
  // The result points into the settings vector, so it stays valid only while that vector is
  // unchanged.
  for (const SlotColorSetting& setting : settings)
    if (setting.type == color) return &setting;
  return nullptr;
}

ITalentsView* TalentsScreen::TalentsView() const {
  return View() ? WidgetAt<ITalentsView>(*View(), talentsView_) : nullptr;
}

ITalentsUpgradeView* TalentsScreen::UpgradeView() const {
  return View() ? WidgetAt<ITalentsUpgradeView>(*View(), upgradeView_) : nullptr;
}

void TalentsScreen::OnCreated() {
  if (ITalentsView* grid = TalentsView()) grid->Initialize(spritesResource_, *this);
  if (ITalentsUpgradeView* result = UpgradeView()) result->Initialize(spritesResource_, *this);
  if (auto* close = View() ? WidgetAt<Engine::Ui::Button>(*View(), closeButton_) : nullptr)
    close_ = close->OnClick().Subscribe([this] { HideRequest(); });
  SetupSize();
}

void TalentsScreen::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

void TalentsScreen::SetupSize() {
  Engine::Ui::Element* view = View();
  auto* layout = view ? view->Get<Engine::Ui::LayoutElement>() : nullptr;
  // The view, its LayoutElement and the UI system are all needed; if one is absent, the preferred
  // size keeps its old value.
  if (layout == nullptr || !ui_) return;
  layout->preferredSize = ui_->ScreenPixels();
}

void TalentsScreen::OnEnable() {
  BattleWindowOf::OnEnable();
  ITalentsView* grid = TalentsView();
  if (grid == nullptr) return;
  // Listening starts before the refresh, so an upgrade raised during UpdateViews already reaches
  // the result view.
  talentUpdated_ =
      grid->OnTalentUpdated().Subscribe([this](const TalentType& type) { OnTalentUpdated(type); });
  grid->UpdateViews();
}

void TalentsScreen::OnDisable() {
  // Dropped before OnHidden, so whatever the grid raises while it winds down does not open the
  // result on a screen being hidden.
  talentUpdated_ = {};
  if (ITalentsView* grid = TalentsView()) grid->OnHidden();
  BattleWindowOf::OnDisable();
}

void TalentsScreen::OnTalentUpdated(TalentType type) {
  // The empty callback means the screen does nothing when the result has finished showing.
  if (ITalentsUpgradeView* result = UpgradeView()) result->Show(type, nullptr);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
