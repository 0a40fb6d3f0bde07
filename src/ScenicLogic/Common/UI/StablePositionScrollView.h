// A carousel over a horizontal scroll view: the content snaps so that one child at a time is selected,
// resting at the viewport's left edge. Put it beside the ScrollArea; the first horizontal layout group
// on the element or below it gives the left padding.
//   {"type": "StablePositionScrollView", "minSwipeSpeed": 1000, "defaultSpeed": 2500, "unscaledTime": false}
//
// Child i rests when the content's anchored x is -P(i), P(i) = its anchored x - half its width - the
// left padding. In a window that pauses the game, "unscaledTime" lets the snaps run on real time. After a
// drag a release faster than minSwipeSpeed (canvas units per second) moves one child against the content's
// motion (content moving right: the previous child); a slower one selects the nearest child (ties: the lower
// index). Snaps run at defaultSpeed on the game's scaled time. Call UpdateViews whenever the content's
// children change; until then no child is counted.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Element;
class LinearLayoutGroup;
class ScrollArea;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Common::UI {

class StablePositionScrollView final : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "StablePositionScrollView";
  StablePositionScrollView() = default;
  // A copy takes its own references and children when it starts.
  StablePositionScrollView(const StablePositionScrollView&) = default;
  ~StablePositionScrollView() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<StablePositionScrollView>(*this);
  }

  // Takes the scroll view, its content and the layout group, once.
  void Initialize();
  // Takes the content's active children in order and selects the first at once.
  void UpdateViews();
  // Selects child `index` (clamped) at once. Nothing happens while no child is counted.
  void SelectChild(int32_t index);
  // Selects child `index` (clamped) and glides there at `speed`; ChangeSelectItem is raised at once.
  void SelectChild(int32_t index, float speed);
  void SelectNextChild(int32_t direction) { SelectChild(Select + direction); }
  // The child nearest to its resting place, without moving anything.
  [[nodiscard]] int32_t FindNearest() const;
  [[nodiscard]] float GetChildPosition(int32_t index) const;
  // How far the content still has to go for child `index`.
  [[nodiscard]] float GetChildOffset(int32_t index) const;
  // Stops the snap and the scroll view's coasting.
  void StopTween();

  [[nodiscard]] Engine::Ui::Stream<>& ChangeSelectItem() { return changeSelectItem_; }
  [[nodiscard]] Engine::Ui::Stream<>& BeginDrag() { return beginDrag_; }

  // Initializes the first time the element is ticked.
  void Tick(float seconds) override;
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  Engine::Ui::Fresh<int32_t> Select = 0;
  Engine::Ui::Fresh<int32_t> ChildCount = 0;
  float minSwipeSpeed = 1000.0f;
  float defaultSpeed = 2500.0f;
  bool unscaledTime = false;

 private:
  void BeginSwipe();
  void EndSwipe();
  [[nodiscard]] int32_t Clamp(int32_t index) const;
  [[nodiscard]] float ContentX() const;
  [[nodiscard]] Engine::Ui::Element* Content() const { return contentLife_.expired() ? nullptr : content_; }

  Engine::Ui::Fresh<Engine::Ui::ScrollArea*> scrollRect_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::LinearLayoutGroup*> layoutGroup_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Element*> content_ = nullptr;
  Engine::Ui::Fresh<std::weak_ptr<const void>> contentLife_;
  // The counted children with their life tokens: a child freed since UpdateViews reads as position 0.
  Engine::Ui::Fresh<std::vector<std::pair<Engine::Ui::Element*, std::weak_ptr<const void>>>> children_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Tween> tweenerAnchorPos_;
  Engine::Ui::Fresh<bool> initialized_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> beginDragSubscription_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> endDragSubscription_;
  Engine::Ui::Stream<> changeSelectItem_;
  Engine::Ui::Stream<> beginDrag_;
};

// Re-raises the begin and the end of a drag on its element, with the pointer data.
class UiActionsNotifier final : public Engine::Ui::WidgetOf<UiActionsNotifier> {
 public:
  static constexpr const char* kTypeName = "UiActionsNotifier";
  [[nodiscard]] bool WantsDrag() const override { return true; }
  bool OnBeginDrag(Engine::Ui::PointerEvent& e) override {
    OnDragBegin.Emit({this, e});
    return true;
  }
  bool OnEndDrag(Engine::Ui::PointerEvent& e) override {
    OnDragEnd.Emit({this, e});
    return true;
  }

  struct DragEvent {
    UiActionsNotifier* notifier = nullptr;
    Engine::Ui::PointerEvent pointer;
  };
  Engine::Ui::Stream<DragEvent> OnDragBegin;
  Engine::Ui::Stream<DragEvent> OnDragEnd;
};

}  // namespace TW::RH::ScenicLogic::Common::UI
