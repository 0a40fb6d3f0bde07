/*
 * Turns presses, drags and fed values into one input vector. Pointer events pass through PointAt
 * and feeds come in directly, but both end in SetInput, which limits the vector and moves the
 * handle. Snapping is applied only when an axis is read, so input_ and the handle keep the
 * unsnapped direction.
 */
#include "ScenicLogic/Battle/UI/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Battle::UI {

using TW::RH::Common::Vector2;

namespace {

float Sign(float value) {
  return value > 0.0f ? 1.0f : -1.0f;
}

// The angle in degrees between `v` and straight up; 0 for a vector too short to tell.
float AngleFromUp(Vector2 v) {
  const float lengths = glm::length(v);
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos returns NaN.
  const float cosine = std::clamp(v.y / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

}  // namespace

float Joystick::Snapped(float value, bool horizontal) const {
  if (!(horizontal ? snapX_ : snapY_)) return value;
  // Needed before Sign, which returns -1 for 0.
  if (value == 0.0f) return 0.0f;
  if (axisOptions_ != AxisOptions::Both) return Sign(value);
  // The angle comes from the whole vector, not from `value`: input (0.3, 0.9) is about 18 degrees
  // from up, so with both snaps on the horizontal axis reads 0 and the vertical 1.
  const float angle = AngleFromUp(input_);
  if (horizontal) return angle < kHorizontalSnapLow || angle > kHorizontalSnapHigh ? 0.0f : Sign(value);
  return angle > kVerticalSnapLow && angle < kVerticalSnapHigh ? 0.0f : Sign(value);
}

float Joystick::Horizontal() const {
  return Snapped(input_.x, true);
}
float Joystick::Vertical() const {
  return Snapped(input_.y, false);
}

float Joystick::Radius() const {
  const Vector2 size = Owner().Size();
  // The lower bound keeps PointAt from dividing by zero when the rect has no size.
  return std::max(std::min(size.x, size.y) * 0.5f * handleRange_, 1e-3f);
}

void Joystick::SetInput(Vector2 value) {
  const float length = glm::length(value);
  if (length > 1.0f) value /= length;
  // Tested before the axis option cuts a component: (0.3, 0.4) has length 0.5 and passes a dead
  // zone of 0.4, though Horizontal then leaves only 0.3.
  if (glm::length(value) < deadZone_) value = Vector2(0.0f);
  if (axisOptions_ == AxisOptions::Horizontal) value.y = 0.0f;
  if (axisOptions_ == AxisOptions::Vertical) value.x = 0.0f;
  input_ = value;
  if (Engine::Ui::Element* handle = Owner().Find(handlePath_)) handle->SetAnchoredPosition(input_ * Radius());
}

void Joystick::PointAt(Vector2 canvasPoint) {
  const Engine::Ui::Rect rect = Owner().LocalRect();
  SetInput((Owner().WorldToLocal(canvasPoint) - rect.Center()) / Radius());
}

void Joystick::SetPointerPressed(bool pressed) {
  pointerPressed_ = pressed;
  if (auto* group = Owner().Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(pressed ? 1.0f : 0.0f);
}

void Joystick::Release() {
  SetPointerPressed(false);
  fed_ = false;
  SetInput(Vector2(0.0f));
}

bool Joystick::OnPointerDown(Engine::Ui::PointerEvent& event) {
  ignorePointer_ = false;
  fed_ = false;
  SetPointerPressed(true);
  PointAt(event.position);
  return true;
}

bool Joystick::OnDrag(Engine::Ui::PointerEvent& event) {
  if (pointerPressed_ && !ignorePointer_) PointAt(event.position);
  return true;
}

bool Joystick::OnPointerUp(Engine::Ui::PointerEvent& /*event*/) {
  // A lifted drag can arrive here twice, through OnEndDrag too; the second call finds no press and
  // releases nothing.
  if (pointerPressed_) Release();
  ignorePointer_ = false;
  return true;
}

bool Joystick::OnEndDrag(Engine::Ui::PointerEvent& event) {
  return OnPointerUp(event);
}

void Joystick::Feed(Vector2 value) {
  if (pointerPressed_) return;
  const bool held = value != Vector2(0.0f);
  if (!held) {
    ignoreFeed_ = false;
    if (fed_) Release();
    return;
  }
  if (ignoreFeed_) return;
  fed_ = true;
  SetInput(value);
}

void Joystick::Reset() {
  // Both flags must be copied before Release clears their sources.
  ignorePointer_ = pointerPressed_;
  ignoreFeed_ = fed_;
  Release();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
