// Shifts an interface element's anchored position by the safe area's insets: right and top move it in
// (left and down), left and bottom move it out of the notch (right and up).
#pragma once

#include "ScenicLogic/Common/UI/SafeArea/BaseSafePosition.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

class SafePositionOffset : public BaseSafePosition {
 public:
  // `rectTransform` must outlive the component.
  SafePositionOffset(Engine::Ui::Element& rectTransform, std::function<TW::RH::Common::Vector2()> screen,
                     std::function<ScreenRect()> safeArea = {})
      : BaseSafePosition(std::move(screen), std::move(safeArea)), rectTransform_(rectTransform) {}

  void ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) override;

 private:
  Engine::Ui::Element& rectTransform_;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
