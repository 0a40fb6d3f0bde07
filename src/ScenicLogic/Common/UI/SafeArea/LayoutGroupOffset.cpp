#include "ScenicLogic/Common/UI/SafeArea/LayoutGroupOffset.h"

#include "Common/MathUtils.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

namespace {

// The sum in single precision, then toward zero.
float Grown(float padding, float inset) {
  return static_cast<float>(TW::RH::Common::ClampToInt32(padding + inset));
}

}  // namespace

void LayoutGroupOffset::ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) {
  auto* layoutGroup = Owner().Get<Engine::Ui::LayoutGroup>();
  if (layoutGroup == nullptr) return;
  const SafeAreaInsets insets = Insets();
  Engine::Ui::Padding padding = layoutGroup->GetPadding();
  if (horizontalSide == HorizontalOffsetSide::Right) padding.right = Grown(padding.right, insets.right);
  if (horizontalSide == HorizontalOffsetSide::Left) padding.left = Grown(padding.left, insets.left);
  if (verticalSide == VerticalOffsetSide::Bottom) padding.bottom = Grown(padding.bottom, insets.bottom);
  if (verticalSide == VerticalOffsetSide::Top) padding.top = Grown(padding.top, insets.top);
  // The interface lays the group's children out again before the frame is drawn.
  layoutGroup->SetPadding(padding);
}

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
