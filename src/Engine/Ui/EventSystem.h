// Pointer and back-key dispatch over the interface tree: hit-testing in draw order (canvas sort order,
// then tree order), down/up/click/enter/exit/drag delivery, a global input block and a back-key stream.
// Positions are canvas units (y up) of the root canvases.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::Engine::Ui {

// A canvas and the subtree it draws, in the order layers are drawn.
struct DrawLayer {
  Element* root = nullptr;
  // The sort orders of the canvases from the root's down to this one.
  std::vector<int> sortOrders;
};

// Every canvas under `roots` (roots included), in draw order: later layers draw on top. Roots order by
// their sort orders (their UiLayer); the canvases inside one root order among themselves only, by their
// own sort orders, after the canvas that holds them; ties keep tree order.
[[nodiscard]] std::vector<DrawLayer> CollectLayers(const std::vector<std::unique_ptr<Element>>& roots);

class EventSystem {
 public:
  explicit EventSystem(const std::vector<std::unique_ptr<Element>>& roots) : roots_(roots) {}

  // The topmost element that takes pointer hits at `point`, or nullptr.
  [[nodiscard]] Element* Raycast(Common::Vector2 point) const;
  // Every element that takes hits at `point`, topmost first.
  [[nodiscard]] std::vector<Element*> RaycastAll(Common::Vector2 point) const;

  void PointerDown(Common::Vector2 point, PointerButton button = PointerButton::Left);
  void PointerMove(Common::Vector2 point);
  void PointerUp(Common::Vector2 point);
  [[nodiscard]] bool PointerPressed() const { return pressed_; }
  // A mouse wheel's turn at `point`: the innermost scroll area under it that scrolls along the turn's
  // main axis moves its content by `delta` (canvas units, y up). False when none took it or while blocked.
  bool Scroll(Common::Vector2 point, Common::Vector2 delta);
  // Canvas units a scroll area's content moves per notch of the mouse wheel.
  static constexpr float kWheelStep = 60.0f;

  // While blocked, pointer input is ignored and a press in progress is cancelled. A flag, not a count.
  void Block();
  void Unblock() { blocked_ = false; }
  [[nodiscard]] bool IsBlocked() const { return blocked_; }

  // The back key (Escape), at most once per frame. The press is offered to the takers first: those whose
  // element is active in the hierarchy, topmost in draw order first (takers whose element the interface
  // does not hold come after, the latest first), until one takes it. Only a press no taker took reaches
  // OnBack's subscribers.
  void PressBack();
  [[nodiscard]] Stream<>& OnBack() { return onBack_; }
  // A taker of the back key speaks for the element `owner` gives (none: it is not asking now); `take`
  // answers whether it took the press. The subscription ends the taker.
  [[nodiscard]] Subscription TakeBack(std::function<Element*()> owner, std::function<bool()> take);
  // Starts a new frame for the back key.
  void BeginFrame() { backThisFrame_ = false; }

  // Drops every reference into `subtree` (it is about to be freed).
  void Forget(const Element& subtree);

  // Pointer travel (canvas units) before a press becomes a drag.
  static constexpr float kDragThreshold = 10.0f;

 private:
  void CancelPress();
  void UpdateHover(Common::Vector2 point);

  struct BackTaker {
    uint64_t id = 0;
    std::function<Element*()> owner;
    std::function<bool()> take;
  };
  struct BackTakers {
    std::vector<BackTaker> list;
    uint64_t next = 0;
  };
  [[nodiscard]] bool OfferBack();

  const std::vector<std::unique_ptr<Element>>& roots_;
  bool blocked_ = false;
  bool backThisFrame_ = false;
  Stream<> onBack_;
  std::shared_ptr<BackTakers> backTakers_ = std::make_shared<BackTakers>();

  bool pressed_ = false;
  bool dragging_ = false;
  PointerEvent event_;
  Element* downHandler_ = nullptr;
  Element* clickTarget_ = nullptr;
  Element* dragTarget_ = nullptr;
  // A press focused a field: the next press walks the trees to take the focus away. Without one, a press
  // that lands on no field walks nothing.
  bool fieldFocused_ = false;
  std::vector<Element*> hovered_;
};

}  // namespace TW::RH::Engine::Ui
