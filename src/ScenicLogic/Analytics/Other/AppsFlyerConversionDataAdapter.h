// The scene object's component that receives the attribution client's callbacks and hands their text
// unchanged to its target (the AppsFlyer back-end).
#pragma once

#include <memory>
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
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Analytics.Other.AppsFlyerConversionDataAdapter";

  // Forwards to `target` for as long as `alive` has not expired (the target keeps its owner).
  void Init(IAppsFlyerConversionData* target, std::weak_ptr<void> alive) {
    target_ = target;
    alive_ = std::move(alive);
  }

  void onConversionDataSuccess(const std::string& text) {
    if (auto* target = Target()) target->onConversionDataSuccess(text);
  }
  void onConversionDataFail(const std::string& text) {
    if (auto* target = Target()) target->onConversionDataFail(text);
  }
  void onAppOpenAttribution(const std::string& text) {
    if (auto* target = Target()) target->onAppOpenAttribution(text);
  }
  void onAppOpenAttributionFailure(const std::string& text) {
    if (auto* target = Target()) target->onAppOpenAttributionFailure(text);
  }

 private:
  [[nodiscard]] IAppsFlyerConversionData* Target() const { return alive_.expired() ? nullptr : target_; }

  IAppsFlyerConversionData* target_ = nullptr;
  std::weak_ptr<void> alive_;
};

}  // namespace TW::RH::ScenicLogic::Analytics::Other
