// The app-open advert's rules in the definitions: when a start of the game and when a return from the
// background may show one.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::AppOpen::Data {

struct AppOpenLoadingData {
  // Seconds after the last start advert before the next.
  int32_t Cooldown = 0;
  // Starts of a day that never get an advert.
  int32_t ShowAfterReEntryForTheDay = 0;
  bool IsActive = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = AppOpenLoadingData;
    static const auto fields = MakeFields<D>(Field("Cooldown", &D::Cooldown),
                                             Field("ShowAfterReEntryForTheDay", &D::ShowAfterReEntryForTheDay),
                                             Field("IsActive", &D::IsActive));
    return fields;
  }
};

struct AppOpenReopenData {
  // Seconds in the background that earn a return advert.
  int32_t Cooldown = 0;
  // Returns that never get an advert.
  int32_t ReOpenCountBeforeShowing = 0;
  bool IsActive = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = AppOpenReopenData;
    static const auto fields = MakeFields<D>(Field("Cooldown", &D::Cooldown),
                                             Field("ReOpenCountBeforeShowing", &D::ReOpenCountBeforeShowing),
                                             Field("IsActive", &D::IsActive));
    return fields;
  }
};

struct AppOpenDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::AppOpenDataContainer;
  AppOpenLoadingData LoadingData;
  AppOpenReopenData ReOpenData;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using C = AppOpenDataContainer;
    static const auto fields =
        MakeFields<C>(Field("loadingData", &C::LoadingData), Field("reOpenData", &C::ReOpenData));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::AppOpen::Data
