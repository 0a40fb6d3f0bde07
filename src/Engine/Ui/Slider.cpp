/*
 * Turns presses, drags and direct calls into one stored value. A pointer position becomes a
 * fraction of the owner's width, then a value in the range, and these paths end in SetValue, which
 * clamps, rounds, moves the fill and emits. Loading from JSON bypasses it.
 */
#include "Engine/Ui/Slider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::Engine::Ui {

void Slider::SetRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  float next = std::clamp(value, min_, max_);
  if (wholeNumbers_) next = std::nearbyint(next);  // halves go to the even neighbour
  if (next == value_) return;
  value_ = next;
  UpdateFill();
  onValueChanged_.Emit(value_);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero, so it counts as the left end.
  if (max_ == min_) return 0.0f;
  return (value_ - min_) / (max_ - min_);
}

// With a range of 10 to 20, 0.25 gives 12.5, which whole numbers round to 12.
void Slider::SetNormalizedValue(float normalized) {
  SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

bool Slider::OnPointerDown(PointerEvent& e) {
  if (!IsInteractable()) return false;
  SetFromPointer(e.position);
  return true;
}

bool Slider::OnDrag(PointerEvent& e) {
  if (!IsInteractable()) return false;
  SetFromPointer(e.position);
  return true;
}

void Slider::SetFromPointer(Common::Vector2 position) {
  const Rect rect = Owner().LocalRect();
  const float width = rect.Size().x;
  if (width <= 0.0f) return;
  const Common::Vector2 local = Owner().WorldToLocal(position);
  SetNormalizedValue((local.x - rect.min.x) / width);
}

void Slider::UpdateFill() {
  if (fillPath_.empty()) return;
  Element* fill = Owner().Find(fillPath_);
  if (!fill) return;
  fill->SetAnchors(fill->AnchorMin(), {NormalizedValue(), fill->AnchorMax().y});
}

// Takes the bounds in either order and emits nothing, since it writes the field directly.
void Slider::AfterJsonRead() {
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

}  // namespace TW::RH::Engine::Ui
