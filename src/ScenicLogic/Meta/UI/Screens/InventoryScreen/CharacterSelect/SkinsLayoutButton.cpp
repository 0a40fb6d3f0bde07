/*
 * Passes presses of the element's Button on as its own OnClick signal, and shows or hides the
 * element and its badge on request.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/SkinsLayoutButton.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect {

void SkinsLayoutButton::OnAttached() {
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick.Emit(); });
}

void SkinsLayoutButton::Set(bool hasSkins, bool hasNewSkins) const {
  Owner().SetActive(hasSkins);
  // The badge is optional: when the path finds no element, only the button's own visibility
  // changes.
  if (Engine::Ui::Element* badge = ScenicLogic::Common::UI::ElementAt(Owner(), notification_))
    badge->SetActive(hasNewSkins);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect
