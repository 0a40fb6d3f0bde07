// Grows a layout group's padding by the safe area's insets, so that its children are laid out clear of
// notches while the group's own background still reaches the screen's edge.
#pragma once

#include "ScenicLogic/Common/UI/SafeArea/BaseSafePosition.h"

namespace TW::RH::Engine::Ui {
class LayoutGroup;
}

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

class LayoutGroupOffset : public BaseSafePosition {
 public:
  // `layoutGroup` must outlive the component.
  LayoutGroupOffset(Engine::Ui::LayoutGroup& layoutGroup, std::function<TW::RH::Common::Vector2()> screen,
                    std::function<ScreenRect()> safeArea = {})
      : BaseSafePosition(std::move(screen), std::move(safeArea)), layoutGroup_(layoutGroup) {}

  // Padding stays in whole units: each grown side is truncated toward zero (a 44.7-pixel inset adds 44).
  void ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) override;

 private:
  Engine::Ui::LayoutGroup& layoutGroup_;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
