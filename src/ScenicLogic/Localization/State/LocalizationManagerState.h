// The saved language: {"_currentLanguage": <language number>}.
#pragma once

#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"

namespace TW::RH::ScenicLogic::Localization::State {

// Stores whatever language it is given without checking it. LocalizationManager checks before
// setting, and validates again after loading, since a record may name a language the configuration
// does not list.
class LocalizationManagerState : public CoreLogic::StateLoading::JsonState<LocalizationManagerState> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Localization.State.LocalizationManagerState";

  [[nodiscard]] DeviceLanguage CurrentLanguage() const { return currentLanguage_; }
  void SetCurrentLanguage(DeviceLanguage language) { currentLanguage_ = language; }

  // Keys: ScenicLogic/Localization/LocalizationFields.cpp
  static const Json::Fields<LocalizationManagerState>& JsonFields();

 private:
  // For a new record, CreateNewState replaces this at once with the validated system language.
  DeviceLanguage currentLanguage_ = DeviceLanguage::English;
};

}  // namespace TW::RH::ScenicLogic::Localization::State
