// A button of the demonstration scene that tints its text as the button's colour states would: the text's
// colour at start times the state's colour times the multiplier, per channel with alpha. The state is the
// disabled one while the button is not interactable; else normal when the interactable state has changed
// and on the pointer's exit, highlighted on its entry and release, pressed on its press. The engine's button
// has no colour states: they are this widget's fields.
//   {"type": "MenuButton", "normalColor": "#FFFFFFFF", "highlightedColor": "#F5F5F5FF",
//    "pressedColor": "#C8C8C8FF", "disabledColor": "#C8C8C880", "colorMultiplier": 1}
#pragma once

#include <memory>
#include <optional>

#include "Engine/Ui/Color.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {
class Button;
class Text;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH {

class MenuButton final : public Engine::Ui::WidgetOf<MenuButton> {
 public:
  static constexpr const char* kTypeName = "MenuButton";
  // Keys: Demo/DemoFields.cpp
  static const Common::Json::Fields<MenuButton>& JsonFields();
  void Tick(float seconds) override;
  bool OnPointerEnter(Engine::Ui::PointerEvent& event) override;
  bool OnPointerExit(Engine::Ui::PointerEvent& event) override;
  bool OnPointerDown(Engine::Ui::PointerEvent& event) override;
  bool OnPointerUp(Engine::Ui::PointerEvent& event) override;

  // The text's colour now; none before the first tick found the text.
  [[nodiscard]] std::optional<Engine::Ui::Color> TextColor() const;

 private:
  // Finds the text and the button, and the text's colour at start, once.
  bool Bind();
  void Tint(const Engine::Ui::Color& state);

  Engine::Ui::Color normalColor_ = Engine::Ui::kWhite;
  Engine::Ui::Color highlightedColor_{0.96f, 0.96f, 0.96f, 1.0f};
  Engine::Ui::Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  Engine::Ui::Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier_ = 1.0f;

  Engine::Ui::Text* txt_ = nullptr;
  Engine::Ui::Color baseColor_ = Engine::Ui::kWhite;
  Engine::Ui::Button* btn_ = nullptr;
  std::optional<bool> interactableDelay_;
};

}  // namespace TW::RH
