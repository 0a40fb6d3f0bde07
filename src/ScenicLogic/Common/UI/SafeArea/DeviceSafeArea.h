// The safe area the device reports for a screen size: the part of the screen clear of notches, rounded
// corners and home bars, in pixels with the origin bottom-left. A desktop window has none of those, so
// without a report the whole screen is safe; a test stands in for a phone by giving one.
#pragma once

#include <functional>
#include <utility>

#include "Common/Math/Vector.h"
#include "ScenicLogic/ScreenRect.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

class DeviceSafeArea {
 public:
  using Report = std::function<ScreenRect(TW::RH::Common::Vector2 screenPixels)>;

  DeviceSafeArea() = default;
  explicit DeviceSafeArea(Report report) : report_(std::move(report)) {}

  [[nodiscard]] ScreenRect For(TW::RH::Common::Vector2 screenPixels) const {
    return report_ ? report_(screenPixels) : ScreenRect{0.0f, 0.0f, screenPixels.x, screenPixels.y};
  }

 private:
  Report report_;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
