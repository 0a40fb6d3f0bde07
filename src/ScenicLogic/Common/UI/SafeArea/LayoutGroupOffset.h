// Grows the padding of the layout group on its element by the safe area's insets, so that the group's
// children are laid out clear of notches while the group's own background still reaches the screen's
// edge. Put it after the layout group.
//   {"type": "LayoutGroupOffset", "horizontal": "Left"}
#pragma once

#include <memory>

#include "ScenicLogic/Common/UI/SafeArea/BaseSafePosition.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

class LayoutGroupOffset final : public BaseSafePosition {
 public:
  static constexpr const char* kTypeName = "LayoutGroupOffset";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LayoutGroupOffset>(*this);
  }
  // Padding stays in whole units: each grown side is truncated toward zero (a 44.7-pixel inset adds 44).
  // An element without a layout group is left as it is.
  void ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) override;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
