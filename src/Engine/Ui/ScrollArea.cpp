/*
 * Scrolls a content element under a viewport by shifting its anchored position. Wheel, drag,
 * inertia and SetNormalizedPosition all end in MoveContent, which clamps the shift, moves the
 * content and tells listeners. During a drag OnDrag sums the distance really moved and Tick turns
 * it into a speed; after OnEndDrag, Tick glides on until the speed fades or an edge is met. A drag
 * across the scroll direction goes to a scroll area higher up.
 */
#include "Engine/Ui/ScrollArea.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "Common/Json/JsonRead.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;

Element* ScrollArea::Content() const {
  return Owner().Find(contentPath_);
}

Element* ScrollArea::Viewport() const {
  return viewportPath_.empty() ? &Owner() : Owner().Find(viewportPath_);
}

Rect ScrollArea::ViewRect() const {
  const Element* viewport = Viewport();
  return viewport ? viewport->LocalRect() : Rect{};
}

Rect ScrollArea::ContentBounds() const {
  const Element* content = Content();
  const Element* viewport = Viewport();
  if (!content || !viewport) return {};
  // The content's parent is normally the viewport; map its corners through the chain in between.
  glm::mat3 toViewport = content->LocalMatrix();
  for (const Element* e = content->Parent(); e && e != viewport; e = e->Parent())
    toViewport = e->LocalMatrix() * toViewport;
  const Rect local = content->LocalRect();
  const Vector2 a = TransformPoint(toViewport, local.min);
  const Vector2 b = TransformPoint(toViewport, local.max);
  // A negative scale can swap the corners, so they are sorted again.
  return {glm::min(a, b), glm::max(a, b)};
}

// Each axis is 0 when the minimum edges of content and view meet and 1 when the maximum edges do.
// For a view from 0 to 100 and content from -150 to 100, 150 is hidden and the result is 1. An
// axis whose content fits reports 0.
Vector2 ScrollArea::NormalizedPosition() const {
  const Rect view = ViewRect();
  const Rect content = ContentBounds();
  const Vector2 hidden = content.Size() - view.Size();
  Vector2 result{0.0f};
  for (int axis = 0; axis < 2; ++axis)
    if (hidden[axis] > 0.0f)
      result[axis] = std::clamp((view.min[axis] - content.min[axis]) / hidden[axis], 0.0f, 1.0f);
  return result;
}

void ScrollArea::SetNormalizedPosition(Vector2 position) {
  const Rect view = ViewRect();
  const Rect content = ContentBounds();
  const Vector2 hidden = content.Size() - view.Size();
  Vector2 delta{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    if (hidden[axis] <= 0.0f) continue;
    const float wanted = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden[axis];
    delta[axis] = wanted - content.min[axis];
  }
  MoveContent(delta);
}

// Returns the shift really made, which can be less than asked: with the content's minimum at -30
// and the view's at 0, a delta of 50 moves 30.
Vector2 ScrollArea::MoveContent(Vector2 delta) {
  Element* content = Content();
  if (!content) return Vector2{0.0f};
  const Rect view = ViewRect();
  const Rect bounds = ContentBounds();
  const Vector2 hidden = bounds.Size() - view.Size();
  Vector2 applied{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const bool enabled = axis == 0 ? horizontal_ : vertical_;
    // Content that fits stays where it is; a negative hidden size would also turn the clamp's
    // bounds around.
    if (!enabled || hidden[axis] <= 0.0f) continue;
    // content.min may range over [view.min - hidden, view.min].
    const float target =
        std::clamp(bounds.min[axis] + delta[axis], view.min[axis] - hidden[axis], view.min[axis]);
    applied[axis] = target - bounds.min[axis];
  }
  if (applied == Vector2{0.0f}) return applied;
  content->SetAnchoredPosition(content->AnchoredPosition() + applied);
  // Sent after the move, so listeners read the new position, and skipped when nothing moved.
  onValueChanged_.Emit(NormalizedPosition());
  return applied;
}

ScrollArea* ScrollArea::ParentScroll() const {
  const Element* parent = Owner().Parent();
  return parent ? parent->GetInParent<ScrollArea>() : nullptr;
}

// Uses the larger axis alone, vertical on a tie. It returns true even at an edge where nothing
// moves.
bool ScrollArea::OnScroll(Vector2 delta) {
  const bool alongX = std::abs(delta.x) > std::abs(delta.y);
  if (alongX ? !horizontal_ : !vertical_) return false;
  velocity_ = Vector2{0.0f};
  MoveContent(alongX ? Vector2{delta.x, 0.0f} : Vector2{0.0f, delta.y});
  return true;
}

bool ScrollArea::OnBeginDrag(PointerEvent& e) {
  const Vector2 move = e.position - e.pressPosition;
  // A drag mostly along an axis this area cannot scroll belongs to the scroll area above it; an exactly
  // diagonal one stays here.
  const bool across = (!horizontal_ && std::abs(move.x) > std::abs(move.y)) ||
                      (!vertical_ && std::abs(move.x) < std::abs(move.y));
  routedTo_ = nullptr;
  if (across) {
    if (ScrollArea* parent = ParentScroll()) {
      routedTo_ = parent;
      return parent->OnBeginDrag(e);
    }
  }
  dragging_ = true;
  velocity_ = Vector2{0.0f};
  // Starting from the press point lets the first OnDrag catch up the distance covered before the
  // drag began.
  lastDragPosition_ = e.pressPosition;
  dragMovedSinceTick_ = Vector2{0.0f};
  onBeginDrag_.Emit(e);
  return true;
}

bool ScrollArea::OnDrag(PointerEvent& e) {
  if (routedTo_) return routedTo_->OnDrag(e);
  if (!dragging_) return false;
  const Element* viewport = Viewport();
  if (!viewport) return true;
  // Pointer movement in the viewport's space (drags are in canvas units).
  const Vector2 now = viewport->WorldToLocal(e.position);
  const Vector2 before = viewport->WorldToLocal(lastDragPosition_);
  lastDragPosition_ = e.position;
  // Counts the clamped movement, so pulling against an edge builds up no speed.
  dragMovedSinceTick_ += MoveContent(now - before);
  return true;
}

bool ScrollArea::OnEndDrag(PointerEvent& e) {
  if (routedTo_) {
    // The route is cleared before the call, so the next drag starts without it.
    ScrollArea* target = std::exchange(routedTo_, nullptr);
    return target->OnEndDrag(e);
  }
  if (!dragging_) return false;
  dragging_ = false;
  if (!inertia_) velocity_ = Vector2{0.0f};
  onEndDrag_.Emit(e);
  return true;
}

void ScrollArea::Tick(float seconds) {
  if (seconds <= 0.0f) return;
  if (dragging_) {
    // The speed the content moved at during the last frame, smoothed a little.
    const Vector2 frameVelocity = dragMovedSinceTick_ / seconds;
    // The newest frame weighs 80 percent: from rest, a frame at 1000 gives 800 and a second one
    // 960.
    velocity_ = glm::mix(velocity_, frameVelocity, 0.8f);
    dragMovedSinceTick_ = Vector2{0.0f};
    return;
  }
  if (!inertia_ || velocity_ == Vector2{0.0f}) return;
  const Vector2 applied = MoveContent(velocity_ * seconds);
  // The power makes the slowdown independent of frame rate: a rate of 0.25 halves the speed over
  // half a second, however many ticks that takes.
  velocity_ *= std::pow(decelerationRate_, seconds);
  for (int axis = 0; axis < 2; ++axis) {
    // Stop at an edge and below a speed too small to see.
    if (applied[axis] == 0.0f || std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
  }
}

}  // namespace TW::RH::Engine::Ui
