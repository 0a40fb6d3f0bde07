// Holds whether the player agreed to the terms of use.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::License {

struct LicenseState : StateLoading::JsonState<LicenseState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.License.LicenseState";

  // A fresh state counts as not agreed until SetIsAgree(true) is called.
  bool IsAgree = false;

  // Keys: CoreLogic/License/LicenseFields.cpp
  static const Json::Fields<LicenseState>& JsonFields();
};

// Keeps the answer in the `state_` it gets from StateManager, which must be set before IsAgree or
// SetIsAgree is called, as both dereference it unchecked.
class LicenseManager final : public StateManager<LicenseState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::LicenseManager;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool IsAgree() const { return state_->IsAgree; }
  void SetIsAgree(bool agree) {
    state_->IsAgree = agree;
    // Called on every set, even when the value did not change.
    Save();
  }

  void Dispose() override {}

 protected:
  // Replaces the whole state object, so an earlier agreement held in it is dropped.
  void CreateNewState() override { state_ = std::make_shared<LicenseState>(); }
};

}  // namespace TW::RH::CoreLogic::License
