/*
 * Connects the click of the element's Button to the show request of the credits popup.
 */
#include "ScenicLogic/Meta/Settings/CreatorsButton.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

void CreatorsButton::Start() {
  auto* button = Owner().Get<Engine::Ui::Button>();
  if (button == nullptr) return;
  click_ = button->OnClick().Subscribe([this] {
    // Looked up at each click, so a missing popup just makes that click do nothing.
    Engine::Ui::Element* window = FromRoot(popUpWindow_);
    if (auto* popup = window ? window->Get<CreatorsWindow>() : nullptr) popup->ShowRequest();
  });
}

}  // namespace TW::RH::ScenicLogic::Meta::Settings
