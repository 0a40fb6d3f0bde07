/*
 * Finds the parts of an offer block by their authored paths and runs the panel that asks before an
 * offer is declined. The panel shows and hides itself by switching its own element, and a yes
 * reaches the outside through a signal.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPackWindow.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

// Looked up below the owner at each call; nothing is cached.
StarterPackRewardPanel* OfferPackWindow::Slots() const {
  return WidgetAt<StarterPackRewardPanel>(Owner(), slots_);
}

Engine::Ui::Element* OfferPackWindow::Background() const {
  return ElementAt(Owner(), background_);
}

// A button missing at its path is skipped, leaving that answer unwired.
void StarterPackCloseConfirm::Bind() {
  if (auto* yes = WidgetAt<Engine::Ui::Button>(Owner(), yesButton_))
    yes_ = yes->OnClick().Subscribe([this] { OnYesClick(); });
  if (auto* no = WidgetAt<Engine::Ui::Button>(Owner(), noButton_))
    no_ = no->OnClick().Subscribe([this] { OnNoClick(); });
}

void StarterPackCloseConfirm::ShowCloseConfirmWindow() {
  Owner().SetActive(true);
}

void StarterPackCloseConfirm::OnYesClick() {
  // Callbacks run while the panel is still active.
  OnYesClickAction.Emit();
  Owner().SetActive(false);
}

void StarterPackCloseConfirm::OnNoClick() {
  Owner().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
