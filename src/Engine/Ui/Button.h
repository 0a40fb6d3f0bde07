// Controls that react to presses: a button with a click stream (and a stream of clicks while it is not
// interactable), per-element pointer streams, and a two-state toggle.
#pragma once

#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

// Shared by the pressable controls: their own interactable flag combined with the canvas groups above.
class Selectable : public Widget {
 public:
  [[nodiscard]] bool WantsClick() const override { return true; }
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Own flag, enabled, and no canvas group above forbids interaction.
  [[nodiscard]] bool IsInteractable() const;

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Selectable>& JsonFields();

 private:
  bool interactable_ = true;
};

// Switched off (its own interactable flag), it draws greyed and darker, unless its template says
// "greyWhenOff": false (a tab that marks the open page, a face the game colours by itself).
class Button : public Selectable {
 public:
  static constexpr const char* kTypeName = "Button";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Button>(*this); }
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Button>& JsonFields();
  [[nodiscard]] bool GreysWhenOff() const { return greyWhenOff_; }

  [[nodiscard]] Stream<>& OnClick() { return onClick_; }
  // Clicks that reached the button while it was not interactable.
  [[nodiscard]] Stream<>& OnClickDisabled() { return onClickDisabled_; }

  // Emits the right stream as a real click would; used by the event system and the test driver.
  void Press();

  bool OnPointerClick(PointerEvent&) override {
    Press();
    return true;
  }

 private:
  Stream<> onClick_;
  Stream<> onClickDisabled_;
  bool greyWhenOff_ = true;
};

// Pointer down, up, enter and exit of an element, for presses that animate or sound before the click.
class PointerEvents : public WidgetOf<PointerEvents> {
 public:
  static constexpr const char* kTypeName = "PointerEvents";
  [[nodiscard]] Stream<PointerEvent>& OnDown() { return onDown_; }
  [[nodiscard]] Stream<PointerEvent>& OnUp() { return onUp_; }
  [[nodiscard]] Stream<PointerEvent>& OnEnter() { return onEnter_; }
  [[nodiscard]] Stream<PointerEvent>& OnExit() { return onExit_; }

  bool OnPointerDown(PointerEvent& e) override { return Emit(onDown_, e); }
  bool OnPointerUp(PointerEvent& e) override { return Emit(onUp_, e); }
  bool OnPointerEnter(PointerEvent& e) override { return Emit(onEnter_, e); }
  bool OnPointerExit(PointerEvent& e) override { return Emit(onExit_, e); }

 private:
  static bool Emit(Stream<PointerEvent>& stream, const PointerEvent& e) {
    stream.Emit(e);
    return true;
  }
  Stream<PointerEvent> onDown_, onUp_, onEnter_, onExit_;
};

class Toggle : public Selectable {
 public:
  static constexpr const char* kTypeName = "Toggle";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Toggle>(*this); }

  [[nodiscard]] bool IsOn() const { return on_; }
  // Emits the value stream only when the value changes.
  void SetIsOn(bool on);
  // Sets the value without notifying (restoring saved state).
  void SetIsOnWithoutNotify(bool on) { on_ = on; }
  [[nodiscard]] Stream<bool>& OnValueChanged() { return onValueChanged_; }

  void Press();
  bool OnPointerClick(PointerEvent&) override {
    Press();
    return true;
  }
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Toggle>& JsonFields();

 private:
  bool on_ = false;
  Stream<bool> onValueChanged_;
};

}  // namespace TW::RH::Engine::Ui
