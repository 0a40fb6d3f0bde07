// Keeps the player's country as found by the country lookup of this run, for the advertising rules.
// Nothing of it is saved: its record has no fields, so every run looks the country up afresh.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::UserIP {

struct UserIpManagerState : StateLoading::JsonState<UserIpManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.UserIP.UserIpManagerState";

  // Keys: CoreLogic/UserIP/UserIPFields.cpp
  static const Json::Fields<UserIpManagerState>& JsonFields();
};

class UserIpManager final : public StateManager<UserIpManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::UserIpManager;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The country key; none until the lookup stored one.
  [[nodiscard]] const std::optional<std::string>& UserCountryKey() const { return userCountryKey_; }
  [[nodiscard]] bool IsIpDefined() const { return isIpDefined_; }
  void SetUserCountryInfo(std::string countryKey) {
    userCountryKey_ = std::move(countryKey);
    isIpDefined_ = true;
  }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<UserIpManagerState>(); }

 private:
  std::optional<std::string> userCountryKey_;
  bool isIpDefined_ = false;
};

}  // namespace TW::RH::CoreLogic::UserIP
