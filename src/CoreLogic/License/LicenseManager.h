// Holds whether the player agreed to the terms of use.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::License {

struct LicenseState : StateLoading::JsonState<LicenseState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.License.LicenseState";

  bool IsAgree = false;

  static const auto& JsonFields() {
    static const auto fields =
        TW::RH::Common::Json::MakeFields<LicenseState>(TW::RH::Common::Json::Field("IsAgree", &LicenseState::IsAgree));
    return fields;
  }
};

class LicenseManager final : public StateManager<LicenseState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::LicenseManager;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool IsAgree() const { return state_->IsAgree; }
  void SetIsAgree(bool agree) {
    state_->IsAgree = agree;
    Save();
  }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<LicenseState>(); }
};

}  // namespace TW::RH::CoreLogic::License

extern template class TW::RH::CoreLogic::StateManager<TW::RH::CoreLogic::License::LicenseManager::SavedRecord>;
extern template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::CoreLogic::License::LicenseManager::SavedRecord>;
