// A horizontal scroll area that settles with one child centred: after a drag it snaps to the nearest
// child, or to the next one in the swipe's direction when the release was fast.
#pragma once

#include "Engine/Ui/ScrollArea.h"

namespace TW::RH::Engine::Ui {

class Carousel : public ScrollArea {
 public:
  static constexpr const char* kTypeName = "Carousel";
  Carousel() { SetAxes(true, false); }
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override { return std::make_unique<Carousel>(*this); }

  // Active children of the content.
  [[nodiscard]] int ChildCount() const;
  [[nodiscard]] int SelectedIndex() const { return selected_; }
  // Moves to child `index` (clamped): at once, or gliding over the next frames.
  void Select(int index, bool animate = true);
  // Selects the child `step` places away (clamped at the ends).
  void SelectNextChild(int step) { Select(selected_ + step); }
  // The active child closest to the viewport's centre.
  [[nodiscard]] int NearestIndex() const;
  [[nodiscard]] bool Snapping() const { return snapping_; }
  // Emits the new index whenever the selection changes.
  [[nodiscard]] Stream<int>& OnSelectionChanged() { return onSelectionChanged_; }

  // Speed (canvas units per second) above which a release moves on by one child.
  void SetSwipeSpeed(float speed) { swipeSpeed_ = speed; }
  // Rate of the exponential glide towards the selected child, per second.
  void SetSnapRate(float rate) { snapRate_ = rate; }

  bool OnBeginDrag(PointerEvent& e) override;
  bool OnEndDrag(PointerEvent& e) override;
  void Tick(float seconds) override;
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<Carousel>& JsonFields();
  // A carousel scrolls sideways whatever its template says.
  void AfterJsonRead();

 private:
  [[nodiscard]] Element* ActiveChild(int index) const;
  // How far the content must move (x, viewport space) to centre child `index`.
  [[nodiscard]] float OffsetTo(int index) const;
  void SetSelected(int index);

  int selected_ = 0;
  int dragStartIndex_ = 0;
  bool snapping_ = false;
  float swipeSpeed_ = 500.0f;
  float snapRate_ = 12.0f;
  Stream<int> onSelectionChanged_;
};

}  // namespace TW::RH::Engine::Ui
