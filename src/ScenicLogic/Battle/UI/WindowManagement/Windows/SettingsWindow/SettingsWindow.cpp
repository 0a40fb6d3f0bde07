/*
 * Ties the close button to a hide request from OnCreated until OnDestroy; with no view or no
 * button at the path, nothing is wired.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsWindow.h"

#include "Engine/Ui/Button.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow {

void SettingsWindow::OnCreated() {
  if (View() == nullptr) return;
  if (auto* button = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(*View(), closeButton_))
    close_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

void SettingsWindow::OnDestroy() {
  // The callback holds this, so it is dropped before the base teardown.
  close_ = {};
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::SettingsWindow
