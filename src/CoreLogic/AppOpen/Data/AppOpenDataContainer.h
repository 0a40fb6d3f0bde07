// The app-open advert's rules in the definitions: when a start of the game and when a return from the
// background may show one.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::AppOpen::Data {

struct AppOpenLoadingData {
  // Seconds after the last start advert before the next.
  int32_t Cooldown = 0;
  // Starts of a day that never get an advert.
  int32_t ShowAfterReEntryForTheDay = 0;
  bool IsActive = false;

  // Keys: CoreLogic/AppOpen/AppOpenFields.cpp
  static const Json::Fields<AppOpenLoadingData>& JsonFields();
};

struct AppOpenReopenData {
  // Seconds in the background that earn a return advert.
  int32_t Cooldown = 0;
  // Returns that never get an advert.
  int32_t ReOpenCountBeforeShowing = 0;
  bool IsActive = false;

  // Keys: CoreLogic/AppOpen/AppOpenFields.cpp
  static const Json::Fields<AppOpenReopenData>& JsonFields();
};

struct AppOpenDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::AppOpenDataContainer;
  AppOpenLoadingData LoadingData;
  AppOpenReopenData ReOpenData;

  // Keys: CoreLogic/AppOpen/AppOpenFields.cpp
  static const Json::Fields<AppOpenDataContainer>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::AppOpen::Data
