// A scroll view inside another one (a vertical list on horizontal pages): a drag mostly along an axis
// it cannot scroll goes to the enclosing scroll view for its whole length (routeToParent), any other
// drag, an exactly diagonal one included, scrolls this view. A press first stops the enclosing view's
// coasting, then this view's.
//   {"type": "NestedScrollView", "horizontal": false, "vertical": true, "content": "Content"}
#pragma once

#include <memory>

#include "Engine/Ui/ScrollArea.h"

namespace TW::RH::ScenicLogic::Common::UI {

class NestedScrollView final : public Engine::Ui::ScrollArea {
 public:
  static constexpr const char* kTypeName = "NestedScrollView";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<NestedScrollView>(*this);
  }

  // True while the current drag belongs to the enclosing scroll view.
  [[nodiscard]] bool RouteToParent() const { return DragRoutedAway(); }

  // The press that may become a drag.
  bool OnPointerDown(Engine::Ui::PointerEvent&) override {
    if (ScrollArea* parent = ParentScroll()) parent->SetVelocity(TW::RH::Common::Vector2{0.0f});
    SetVelocity(TW::RH::Common::Vector2{0.0f});
    return false;
  }
};

}  // namespace TW::RH::ScenicLogic::Common::UI
