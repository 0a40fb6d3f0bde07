/*
 * Centres one active child of the content in the viewport by moving the content along x. Select
 * records the index and either jumps there or sets snapping_, which leaves the glide to Tick; both
 * take the distance from OffsetTo. The drag hooks wrap ScrollArea's: a drag that stays here stops
 * the glide, and its release picks a child and starts a new glide through Select.
 */
#include "Engine/Ui/Carousel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/Json/JsonRead.h"

namespace TW::RH::Engine::Ui {

int Carousel::ChildCount() const {
  const Element* content = Content();
  if (!content) return 0;
  return static_cast<int>(std::count_if(content->Children().begin(), content->Children().end(),
                                        [](const auto& c) { return c->ActiveSelf(); }));
}

// Hidden children don't count: with A, a hidden B and C, index 1 is C. An index out of range gives
// null, which OffsetTo turns into a distance of 0.
Element* Carousel::ActiveChild(int index) const {
  const Element* content = Content();
  if (!content) return nullptr;
  int seen = 0;
  for (const auto& child : content->Children()) {
    if (!child->ActiveSelf()) continue;
    if (seen++ == index) return child.get();
  }
  return nullptr;
}

float Carousel::OffsetTo(int index) const {
  const Element* child = ActiveChild(index);
  const Element* content = Content();
  if (!child || !content) return 0.0f;
  // Child centre in the viewport's space: through the child's and the content's local matrices.
  const glm::mat3 toViewport = content->LocalMatrix() * child->LocalMatrix();
  const float childCenter = TransformPoint(toViewport, child->LocalRect().Center()).x;
  return ViewRect().Center().x - childCenter;
}

int Carousel::NearestIndex() const {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < ChildCount(); ++i) {
    const float distance = std::abs(OffsetTo(i));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void Carousel::SetSelected(int index) {
  if (index == selected_) return;
  selected_ = index;
  onSelectionChanged_.Emit(selected_);
}

void Carousel::Select(int index, bool animate) {
  const int count = ChildCount();
  if (count == 0) return;
  SetSelected(std::clamp(index, 0, count - 1));
  SetVelocity(Common::Vector2{0.0f});
  snapping_ = animate;
  if (!animate)
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + Common::Vector2{OffsetTo(selected_), 0});
}

bool Carousel::OnBeginDrag(PointerEvent& e) {
  dragStartIndex_ = NearestIndex();
  const bool handled = ScrollArea::OnBeginDrag(e);
  if (!DragRoutedAway()) snapping_ = false;
  return handled;
}

bool Carousel::OnEndDrag(PointerEvent& e) {
  // Both values are read before the base class ends the drag, so nothing it resets can change the
  // choice below.
  const float speed = Velocity().x;
  const bool routed = DragRoutedAway();
  if (!ScrollArea::OnEndDrag(e)) return false;
  if (routed) return true;
  int target = NearestIndex();
  // A fast swipe that did not already carry us past a child moves one child against the content's motion.
  if (std::abs(speed) > swipeSpeed_ && target == dragStartIndex_) target += speed < 0.0f ? 1 : -1;
  // At a release speed of -800 against the default 500, a drag that began and ended nearest child
  // 2 selects child 3. A target past either end is clamped by Select.
  Select(target);
  return true;
}

void Carousel::Tick(float seconds) {
  ScrollArea::Tick(seconds);
  if (!snapping_ || Dragging()) return;
  Element* content = Content();
  if (!content) return;
  const float remaining = OffsetTo(selected_);
  // The share covered depends on elapsed time, not on the number of frames: at rate 12 and 1/60 s
  // it is about 18 of 100 units. Below half a unit the whole rest is taken, which ends the glide.
  const float step =
      std::abs(remaining) < 0.5f ? remaining : remaining * (1.0f - std::exp(-snapRate_ * seconds));
  content->SetAnchoredPosition(content->AnchoredPosition() + Common::Vector2{step, 0.0f});
  if (step == remaining) snapping_ = false;
}

void Carousel::AfterJsonRead() {
  SetAxes(true, false);
}

}  // namespace TW::RH::Engine::Ui
