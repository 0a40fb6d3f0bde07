// Drives the interface the way a player would, for tests and scripted runs: find elements by path or
// name, click them through the event system (so covers, blocked input and inactive parents count),
// press controls directly, drag, press back, and read texts and states. Paths start at a root's name.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Ui/UiSystem.h"

namespace TW::RH::Engine::Ui {

class UiTestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UiTestDriver {
 public:
  explicit UiTestDriver(UiSystem& ui) : ui_(ui) {}

  // Throws UiTestError when nothing is at `path`.
  [[nodiscard]] Element& Get(std::string_view path) const;
  [[nodiscard]] Element& GetByName(std::string_view name) const;
  [[nodiscard]] bool Exists(std::string_view path) const { return ui_.Find(path) != nullptr; }

  // Pointer down and up at the element's centre. Returns false when the press could not start
  // (element inactive or input blocked); whatever lies on top at that point takes the press.
  bool Click(std::string_view path);
  // The topmost element that takes pointer hits at the element's centre is the element or lies inside it:
  // a press there reaches it rather than something over it or an area clipped away.
  [[nodiscard]] bool TakesPointer(std::string_view path) const;
  // Calls the control's press directly (a button's disabled-click stream fires when it is not
  // interactable). Throws UiTestError when the element is inactive or has no button or toggle.
  void Press(std::string_view path);
  // Presses at the element's centre, moves by `delta` canvas units in `steps` moves, `secondsPerStep`
  // apart (the interface ticks in between, so scroll speeds are measured), then releases. Returns false, and
  // does nothing, when the press could not start.
  bool Drag(std::string_view path, Common::Vector2 delta, int steps = 5, float secondsPerStep = 1.0f / 60.0f);
  // Mouse-wheel notches over the element's centre, positive away from the player. False when no scroll area
  // there took them.
  bool Wheel(std::string_view path, int turns);
  void PressBack() { ui_.Events().PressBack(); }

  // The label's text on the element or its first descendant with one; throws when there is none.
  [[nodiscard]] std::string Text(std::string_view path) const;
  [[nodiscard]] bool IsActive(std::string_view path) const { return Get(path).ActiveInHierarchy(); }
  // The control's interactable state, canvas groups included.
  [[nodiscard]] bool Interactable(std::string_view path) const;
  [[nodiscard]] bool ToggleIsOn(std::string_view path) const;
  [[nodiscard]] float SliderValue(std::string_view path) const;
  [[nodiscard]] std::string Sprite(std::string_view path) const;

 private:
  UiSystem& ui_;
};

}  // namespace TW::RH::Engine::Ui
