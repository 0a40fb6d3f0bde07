/*
 * Looks an element up afresh on each call, by path or by name, and then either sends pointer
 * events at its centre or works on a component it holds. Missing elements and components raise
 * UiTestError, while Click, Drag and Wheel report an inactive target by returning false.
 */
#include "EngineTesting/Ui/UiTestDriver.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

namespace {

// Depth first: the element itself wins, then the whole subtree of one child is searched before the
// next child. Activity is not checked, so the text found may belong to a hidden element.
template <class T>
T* FindInSubtree(const Element& element) {
  if (auto* found = element.Get<T>()) return found;
  for (const auto& child : element.Children())
    if (auto* found = FindInSubtree<T>(*child)) return found;
  return nullptr;
}

// `what` only completes the error message, as in "'Menu/Volume' has no slider".
template <class T>
T& Require(const Element& element, const char* what) {
  auto* found = element.Get<T>();
  if (!found) throw UiTestError("'" + element.Path() + "' has no " + what);
  return *found;
}

}  // namespace

Element& UiTestDriver::Get(std::string_view path) const {
  Element* element = ui_.Find(path);
  if (!element) throw UiTestError("no element at '" + std::string(path) + "'");
  return *element;
}

Element& UiTestDriver::GetByName(std::string_view name) const {
  Element* element = ui_.FindByName(name);
  if (!element) throw UiTestError("no element named '" + std::string(name) + "'");
  return *element;
}

bool UiTestDriver::Click(std::string_view path) {
  Element& element = Get(path);
  if (!element.ActiveInHierarchy() || ui_.Events().IsBlocked()) return false;
  // Read once, so that down and up hit the same point even if a handler of the press moves the
  // element.
  const Common::Vector2 at = element.WorldCenter();
  ui_.Events().PointerDown(at);
  ui_.Events().PointerUp(at);
  return true;
}

bool UiTestDriver::TakesPointer(std::string_view path) const {
  const Element& element = Get(path);
  // Climbs from the hit towards the root, so a hit on a label inside a button counts for the
  // button. With no hit the loop never runs and the result is false.
  for (const Element* hit = ui_.Events().Raycast(element.WorldCenter()); hit != nullptr; hit = hit->Parent())
    if (hit == &element) return true;
  return false;
}

void UiTestDriver::Press(std::string_view path) {
  Element& element = Get(path);
  if (!element.ActiveInHierarchy()) throw UiTestError("'" + element.Path() + "' is not active");
  // The button is tried first: on an element with both, the toggle is not pressed.
  if (auto* button = element.Get<Button>()) return button->Press();
  if (auto* toggle = element.Get<Toggle>()) return toggle->Press();
  throw UiTestError("'" + element.Path() + "' has no button or toggle");
}

bool UiTestDriver::Drag(std::string_view path, Common::Vector2 delta, int steps, float secondsPerStep) {
  Element& element = Get(path);
  auto& events = ui_.Events();
  if (!element.ActiveInHierarchy() || events.IsBlocked()) return false;
  const Common::Vector2 start = element.WorldCenter();
  events.PointerDown(start);
  // Zero or negative `steps` still make one move.
  const int count = std::max(steps, 1);
  for (int i = 1; i <= count; ++i) {
    // Each position is computed from the start instead of being added up, so rounding does not
    // accumulate and the last move lands on the release point. A delta of 100 in 5 steps moves to
    // 20, 40, 60, 80 and 100, with a tick after each.
    events.PointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(count)));
    ui_.Tick(secondsPerStep);
  }
  events.PointerUp(start + delta);
  return true;
}

bool UiTestDriver::Wheel(std::string_view path, int turns) {
  Element& element = Get(path);
  if (!element.ActiveInHierarchy()) return false;
  // A turn away from the player shows what lies above: the content moves down (canvas y points up).
  return ui_.Events().Scroll(element.WorldCenter(),
                             Common::Vector2{0.0f, -static_cast<float>(turns) * EventSystem::kWheelStep});
}

std::string UiTestDriver::Text(std::string_view path) const {
  const Element& element = Get(path);
  // The qualifier is needed: inside this class plain `Text` names the method, not the component.
  const auto* text = FindInSubtree<Ui::Text>(element);
  if (!text) throw UiTestError("'" + element.Path() + "' has no text");
  return text->Value();
}

bool UiTestDriver::Interactable(std::string_view path) const {
  const Element& element = Get(path);
  const auto* control = element.Get<Selectable>();
  if (!control) throw UiTestError("'" + element.Path() + "' has no control");
  return control->IsInteractable();
}

bool UiTestDriver::ToggleIsOn(std::string_view path) const {
  return Require<Toggle>(Get(path), "toggle").IsOn();
}

float UiTestDriver::SliderValue(std::string_view path) const {
  return Require<Slider>(Get(path), "slider").Value();
}

std::string UiTestDriver::Sprite(std::string_view path) const {
  return Require<Image>(Get(path), "image").Sprite();
}

}  // namespace TW::RH::Engine::Ui
