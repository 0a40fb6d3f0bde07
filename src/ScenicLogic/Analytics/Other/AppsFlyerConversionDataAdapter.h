// The scene object's component that receives the attribution client's callbacks and hands their text
// unchanged to its target (the AppsFlyer back-end).
#pragma once

#include <string>
#include <string_view>

#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Analytics::Other {

// What the adapter forwards to.
class IAppsFlyerConversionData {
 public:
  virtual ~IAppsFlyerConversionData() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AppsFlyerConversionDataAdapter final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Analytics.Other.AppsFlyerConversionDataAdapter";

  // `target` must outlive the adapter, or be replaced by none first.
  void Init(IAppsFlyerConversionData* target) { target_ = target; }

  void onConversionDataSuccess(const std::string& text) {
    if (target_ != nullptr) target_->onConversionDataSuccess(text);
  }
  void onConversionDataFail(const std::string& text) {
    if (target_ != nullptr) target_->onConversionDataFail(text);
  }
  void onAppOpenAttribution(const std::string& text) {
    if (target_ != nullptr) target_->onAppOpenAttribution(text);
  }
  void onAppOpenAttributionFailure(const std::string& text) {
    if (target_ != nullptr) target_->onAppOpenAttributionFailure(text);
  }

 private:
  IAppsFlyerConversionData* target_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Analytics::Other
