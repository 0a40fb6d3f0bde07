// The definitions record of the analytics layer: the switches of the DevToDev back-end. Only
// `IsEnabled` has an effect: with it off that back-end is never built.
#pragma once

#include <string_view>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Analytics::Data {

struct DevToDevCommonData {
  bool IsEnabled = false;
  bool SendCustomEvents = false;
  bool SendAdRevenueEvents = false;
  bool SendRevenueEvents = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = DevToDevCommonData;
    static const auto fields = MakeFields<D>(
        Field("IsEnabled", &D::IsEnabled), Field("SendCustomEvents", &D::SendCustomEvents),
        Field("SendAdRevenueEvents", &D::SendAdRevenueEvents), Field("SendRevenueEvents", &D::SendRevenueEvents));
    return fields;
  }
};

struct AnalyticsDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::AnalyticsDataContainer;

  Data::DevToDevCommonData DevToDevCommonData;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<AnalyticsDataContainer>(Field("DevToDevCommonData", &AnalyticsDataContainer::DevToDevCommonData));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Analytics::Data
