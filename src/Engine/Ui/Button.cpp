/*
 * Turns presses into stream events, deciding at the moment of each press whether the control may
 * react.
 */
#include "Engine/Ui/Button.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::Engine::Ui {

bool Selectable::IsInteractable() const {
  return interactable_ && Enabled() && GroupsAllowInteraction(Owner());
}

void Button::Press() {
  if (IsInteractable()) {
    onClick_.Emit();
  } else {
    onClickDisabled_.Emit();
  }
}

void Toggle::SetIsOn(bool on) {
  if (on_ == on) return;
  // Stored before the emit, so a listener that reads IsOn gets the new value.
  on_ = on;
  onValueChanged_.Emit(on_);
}

void Toggle::Press() {
  if (IsInteractable()) SetIsOn(!on_);
}

}  // namespace TW::RH::Engine::Ui
