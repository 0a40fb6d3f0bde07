/*
 * Divides the safe area's pixel edges by the screen size to get anchors.
 */
#include "ScenicLogic/UIScaler.h"

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic {

void UIScaler::SetScale() {
  const TW::RH::Common::Vector2 screen = screen_();
  // A screen without size would mean dividing by zero, so the anchors stay unchanged.
  if (screen.x <= 0.0f || screen.y <= 0.0f) return;
  const ScreenRect area = safeArea_ ? safeArea_() : ScreenRect{0.0f, 0.0f, screen.x, screen.y};
  // On a screen 2000 wide, an area at x 100 and 1800 wide gives 0.05 and 0.95.
  rect_.SetAnchors({area.x / screen.x, area.y / screen.y},
                   {(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

}  // namespace TW::RH::ScenicLogic
