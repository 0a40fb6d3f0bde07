/*
 * Applies the chosen insets as a shift added to the owner's current anchored position. Calling
 * ApplyOffset twice would therefore shift twice; the base class's Tick calls it once.
 */
#include "ScenicLogic/Common/UI/SafeArea/SafePositionOffset.h"

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

void SafePositionOffset::ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) {
  const SafeAreaInsets insets = Insets();
  TW::RH::Common::Vector2 position = Owner().AnchoredPosition();
  // From (10, -20), a right inset of 44 and a top inset of 30 give (-34, -50).
  if (horizontalSide == HorizontalOffsetSide::Right) position.x -= insets.right;
  if (horizontalSide == HorizontalOffsetSide::Left) position.x += insets.left;
  if (verticalSide == VerticalOffsetSide::Bottom) position.y += insets.bottom;
  if (verticalSide == VerticalOffsetSide::Top) position.y -= insets.top;
  Owner().SetAnchoredPosition(position);
}

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
