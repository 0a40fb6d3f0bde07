/*
 * Reports pointer events through two streams and swaps the image's sprite on request. The pointer
 * handlers leave the sprite alone; it changes when Hover is called.
 */
#include "ScenicLogic/UI/Common/SelectElement.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"

namespace TW::RH::ScenicLogic::UI::Common {

Engine::Ui::Image* SelectElement::Graphics() const {
  return Owner().Get<Engine::Ui::Image>();
}

void SelectElement::TakeDefault() {
  if (defaultTaken_) return;
  if (Engine::Ui::Image* image = Graphics()) {
    default_ = image->Sprite();
    defaultTaken_ = true;
  }
}

void SelectElement::Hover(bool hover) {
  // Must come before SetSprite: taken afterwards, the default would be the hovered sprite and
  // Hover(false) could not bring the first one back.
  TakeDefault();
  if (Engine::Ui::Image* image = Graphics()) image->SetSprite(hover ? hovered_ : default_);
}

bool SelectElement::OnPointerEnter(Engine::Ui::PointerEvent&) {
  hoveredStream_.Emit({this, true});
  return false;
}

bool SelectElement::OnPointerExit(Engine::Ui::PointerEvent&) {
  hoveredStream_.Emit({this, false});
  return false;
}

bool SelectElement::OnPointerDown(Engine::Ui::PointerEvent& e) {
  if (e.button != Engine::Ui::PointerButton::Left) return false;
  selectedStream_.Emit(this);
  return true;
}

}  // namespace TW::RH::ScenicLogic::UI::Common
