// Shifts its element's anchored position by the safe area's insets: right and top move it in (left and
// down), left and bottom move it out of the notch (right and up).
//   {"type": "SafePositionOffset", "horizontal": "Right", "vertical": "Top"}
#pragma once

#include <memory>

#include "ScenicLogic/Common/UI/SafeArea/BaseSafePosition.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

class SafePositionOffset final : public BaseSafePosition {
 public:
  static constexpr const char* kTypeName = "SafePositionOffset";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<SafePositionOffset>(*this);
  }
  void ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) override;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
