/*
 * Colours a menu button's label by pointer and interactable state. Pointer events and Tick both go
 * through Tint, which binds the text on first need and multiplies its original colour by the
 * state's colour.
 */
#include "Demo/MenuButton.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonFields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"

namespace TW::RH {

namespace {

// Depth-first search: a child's own text is preferred to any deeper in it, and the element itself
// is not examined.
Engine::Ui::Text* TextBelow(Engine::Ui::Element& element) {
  for (const auto& child : element.Children()) {
    if (auto* text = child->Get<Engine::Ui::Text>()) return text;
    if (auto* text = TextBelow(*child)) return text;
  }
  return nullptr;
}

}  // namespace

bool MenuButton::Bind() {
  if (txt_ != nullptr) return true;
  txt_ = TextBelow(Owner());
  btn_ = Owner().Get<Engine::Ui::Button>();
  // Taken once, before the first tint, so tints never build up on each other.
  if (txt_ != nullptr) baseColor_ = txt_->GetColor();
  return txt_ != nullptr;
}

void MenuButton::Tint(const Engine::Ui::Color& state) {
  if (!Bind()) return;
  // A button that is not interactable shows the disabled colour whatever state was asked for.
  const Engine::Ui::Color& shown = btn_ != nullptr && !btn_->IsInteractable() ? disabledColor_ : state;
  txt_->SetColor({baseColor_.r * shown.r * colorMultiplier_, baseColor_.g * shown.g * colorMultiplier_,
                  baseColor_.b * shown.b * colorMultiplier_, baseColor_.a * shown.a * colorMultiplier_});
}

void MenuButton::Tick(float /*seconds*/) {
  if (!Bind()) return;
  const bool interactable = btn_ == nullptr || btn_->IsInteractable();
  // Recolours only on a change, so a hover or press colour is not reset every tick.
  if (interactableDelay_ == interactable) return;
  interactableDelay_ = interactable;
  Tint(normalColor_);
}

bool MenuButton::OnPointerEnter(Engine::Ui::PointerEvent& /*event*/) {
  Tint(highlightedColor_);
  return false;
}

bool MenuButton::OnPointerExit(Engine::Ui::PointerEvent& /*event*/) {
  Tint(normalColor_);
  return false;
}

bool MenuButton::OnPointerDown(Engine::Ui::PointerEvent& /*event*/) {
  Tint(pressedColor_);
  return false;
}

bool MenuButton::OnPointerUp(Engine::Ui::PointerEvent& /*event*/) {
  Tint(highlightedColor_);
  return false;
}

std::optional<Engine::Ui::Color> MenuButton::TextColor() const {
  if (txt_ == nullptr) return std::nullopt;
  return txt_->GetColor();
}

}  // namespace TW::RH
