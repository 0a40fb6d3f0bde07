// A scroll area: a content element moved inside a viewport by drags, with a normalised position, inertia
// after release, and drags mostly along an axis it cannot scroll handed to the scroll area above it (a
// vertical list inside horizontal pages). The owner of a drag is decided once, when it begins.
#pragma once

#include <string>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

class ScrollArea : public Widget {
 public:
  static constexpr const char* kTypeName = "ScrollArea";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<ScrollArea>(*this); }
  [[nodiscard]] bool WantsDrag() const override { return true; }

  [[nodiscard]] bool Horizontal() const { return horizontal_; }
  [[nodiscard]] bool Vertical() const { return vertical_; }
  void SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
  }
  // Paths below the owner; the viewport defaults to the owner itself.
  void SetContentPath(std::string path) { contentPath_ = std::move(path); }
  void SetViewportPath(std::string path) { viewportPath_ = std::move(path); }
  [[nodiscard]] Element* Content() const;
  [[nodiscard]] Element* Viewport() const;

  // x: 0 shows the left edge, 1 the right; y: 0 the bottom, 1 the top. 0 on an axis with nothing hidden.
  [[nodiscard]] Common::Vector2 NormalizedPosition() const;
  // Clamped to 0..1; emits the value stream when the content moves.
  void SetNormalizedPosition(Common::Vector2 position);
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

  // Content speed in canvas units per second (set by drags, decays with inertia).
  [[nodiscard]] Common::Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Common::Vector2 velocity) { velocity_ = velocity; }
  [[nodiscard]] bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Fraction of the speed kept after one second of coasting.
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  [[nodiscard]] bool Dragging() const { return dragging_; }
  // True while the current drag is handled by the scroll area above this one.
  [[nodiscard]] bool DragRoutedAway() const { return routedTo_ != nullptr; }
  // The nearest scroll area above this one, or none.
  [[nodiscard]] ScrollArea* ParentScroll() const;

  [[nodiscard]] Stream<Common::Vector2>& OnValueChanged() { return onValueChanged_; }
  [[nodiscard]] Stream<PointerEvent>& OnBeginDragStream() { return onBeginDrag_; }
  [[nodiscard]] Stream<PointerEvent>& OnEndDragStream() { return onEndDrag_; }

  // A turn of the mouse wheel over the area: moves the content by `delta` (canvas units, y up) along the
  // turn's main axis. False when the area does not scroll along that axis, so the turn goes to the area
  // above; true otherwise, also at an edge.
  bool OnScroll(Common::Vector2 delta);

  bool OnBeginDrag(PointerEvent& e) override;
  bool OnDrag(PointerEvent& e) override;
  bool OnEndDrag(PointerEvent& e) override;
  void Tick(float seconds) override;
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<ScrollArea>& JsonFields();

 protected:
  // Content bounds and viewport rect in the viewport's space.
  [[nodiscard]] Rect ContentBounds() const;
  [[nodiscard]] Rect ViewRect() const;
  // Moves the content by `delta` (viewport space), clamped so no gap shows; returns the applied move.
  Common::Vector2 MoveContent(Common::Vector2 delta);

 private:
  bool horizontal_ = false;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  std::string contentPath_ = "Content";
  std::string viewportPath_;
  Common::Vector2 velocity_{0.0f};
  Common::Vector2 lastDragPosition_{0.0f};
  Common::Vector2 dragMovedSinceTick_{0.0f};
  bool dragging_ = false;
  ScrollArea* routedTo_ = nullptr;
  Stream<Common::Vector2> onValueChanged_;
  Stream<PointerEvent> onBeginDrag_;
  Stream<PointerEvent> onEndDrag_;
};

}  // namespace TW::RH::Engine::Ui
