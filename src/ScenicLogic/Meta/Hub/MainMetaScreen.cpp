/*
 * Forwards to the HubController beside it: enabling sets up the chapter row, then refreshes the
 * texts; without a controller that does nothing and the root is null.
 */
#include "ScenicLogic/Meta/Hub/MainMetaScreen.h"

#include "Engine/GameObject.h"
#include "ScenicLogic/Meta/Hub/HubController.h"

namespace TW::RH::ScenicLogic::Meta::Hub {

void MainMetaScreen::OnAfterEnabled() {
  if (auto* hub = GetComponent<HubController>()) {
    hub->SetupChapterRow();
    hub->Refresh();
  }
}

Engine::Ui::Element* MainMetaScreen::PageRoot() const {
  const auto* hub = GetComponent<HubController>();
  return hub != nullptr ? hub->Page() : nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::Hub
