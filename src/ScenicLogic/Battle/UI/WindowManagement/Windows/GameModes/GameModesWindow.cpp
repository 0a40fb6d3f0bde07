/*
 * Ties the close button, looked up by its authored path, to the window's hide request; when the
 * view, element or button is missing, no click is subscribed.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/GameModes/GameModesWindow.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::GameModes {

void GameModesWindow::OnCreated() {
  Engine::Ui::Element* element = View() != nullptr ? View()->Find(closeButton_) : nullptr;
  if (auto* button = element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr)
    close_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::GameModes
