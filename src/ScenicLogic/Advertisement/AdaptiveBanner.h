// The banner advertisement's height on a screen, as adaptive banners size themselves: 15% of the screen's
// height, never below 50 and never above 90 canvas units. A fixed height cannot suit every shape: a phone
// held tall keeps most of its screen, and a wide strip 260 units high still holds the hub above it.
#pragma once

#include <algorithm>

namespace TW::RH::ScenicLogic::Advertisement {

inline constexpr float kBannerScreenShare = 0.15f;
inline constexpr float kMinBannerHeight = 50.0f;
inline constexpr float kMaxBannerHeight = 90.0f;

// `screenHeight` in canvas units; the banner's height in the same units.
[[nodiscard]] constexpr float AdaptiveBannerHeight(float screenHeight) {
  return std::clamp(kBannerScreenShare * screenHeight, kMinBannerHeight, kMaxBannerHeight);
}

}  // namespace TW::RH::ScenicLogic::Advertisement
