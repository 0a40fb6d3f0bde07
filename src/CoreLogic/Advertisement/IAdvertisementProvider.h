// The rules layer's bridge to an ad network, implemented on the presentation side. Every callback is
// called exactly once per request, on the main thread.
#pragma once

#include <functional>
#include <string_view>

namespace TW::RH::CoreLogic::Advertisement {

class IAdvertisementProvider {
 public:
  virtual ~IAdvertisementProvider() = default;

  // Drops the network's cached ad data.
  virtual void ClearCache() = 0;
  // A rewarded ad is loaded and can be shown now.
  [[nodiscard]] virtual bool CanShowRewarded(std::string_view placement) = 0;
  // Shows a rewarded ad: true when the reward was earned, false when the ad failed, was refused or was
  // closed early.
  virtual void ShowRewarded(std::function<void(bool)> callback, std::string_view placement) = 0;
  [[nodiscard]] virtual bool CanShowInterstitial(std::string_view placement) = 0;
  // True only when the interstitial was watched.
  virtual void ShowInterstitial(std::function<void(bool)> callback, std::string_view placement) = 0;
  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool CanShowAppOpen() = 0;
  virtual void ShowAppOpenWithLoad() = 0;
  virtual void ShowAppOpen() = 0;
  // Writing true shows the banner, false hides it; reading gives the last value written.
  [[nodiscard]] virtual bool BannerEnabled() const = 0;
  virtual void SetBannerEnabled(bool value) = 0;
};

}  // namespace TW::RH::CoreLogic::Advertisement
