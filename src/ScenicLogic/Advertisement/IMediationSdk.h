// What the ad adapter uses of an advertising mediation SDK: a key and an initialisation, extra
// parameters, the rewarded unit (load, readiness, show with a placement name and six callbacks), the
// interstitial unit's readiness and the banner switched at the bottom centre. Every callback comes on
// the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Common/Math/Color.h"

namespace TW::RH::ScenicLogic::Advertisement {

enum class MediationErrorCode : int32_t {
  Unspecified = -1,
  NoFill = 204,
  NoNetwork = -1000,
  AdLoadFailed = -5001,
  AdDisplayFailed = -4205,
};

[[nodiscard]] std::string_view MediationErrorName(MediationErrorCode code);

// One paid impression as the SDK describes it.
struct MediationAdInfo {
  double Revenue = 0.0;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string AdFormat;
  std::string Placement;
  std::string CreativeIdentifier;
  std::string NetworkPlacement;
  std::string RevenuePrecision;
};

struct MediationRewardedListener {
  std::function<void()> Loaded;
  std::function<void(MediationErrorCode)> LoadFailed;
  std::function<void(MediationErrorCode)> DisplayFailed;
  std::function<void()> Hidden;
  std::function<void()> RewardReceived;
  std::function<void(const MediationAdInfo&)> RevenuePaid;
};

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  virtual void SetSdkKey(std::string key) = 0;
  // `initialized` is called once, when the SDK is ready.
  virtual void Initialize(std::function<void()> initialized) = 0;
  virtual void SetExtraParameter(std::string key, std::string value) = 0;
  virtual void SetRewardedListener(MediationRewardedListener listener) = 0;
  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement) = 0;
  [[nodiscard]] virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, TW::RH::Common::Color color) = 0;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
