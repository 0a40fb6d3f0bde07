// The credits' scroll view: a vertical scroll area that also tells `onDrag` after each drag step.
//   {"type": "CreatorsScrollRect", "content": "Content"}
#pragma once

#include <memory>

#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

class CreatorsScrollRect final : public Engine::Ui::ScrollArea {
 public:
  static constexpr const char* kTypeName = "CreatorsScrollRect";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<CreatorsScrollRect>(*this);
  }

  bool OnDrag(Engine::Ui::PointerEvent& e) override {
    const bool handled = ScrollArea::OnDrag(e);
    onDrag.Emit();
    return handled;
  }

  // A copy starts with no listeners.
  Engine::Ui::Stream<> onDrag;
};

}  // namespace TW::RH::ScenicLogic::Meta::Settings
