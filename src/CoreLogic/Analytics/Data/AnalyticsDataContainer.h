// The definitions record of the analytics layer: the switches of the DevToDev back-end. Only
// `IsEnabled` has an effect: with it off that back-end is never built.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Analytics::Data {

struct DevToDevCommonData {
  bool IsEnabled = false;
  bool SendCustomEvents = false;
  bool SendAdRevenueEvents = false;
  bool SendRevenueEvents = false;

  // Keys: CoreLogic/Analytics/AnalyticsFields.cpp
  static const Json::Fields<DevToDevCommonData>& JsonFields();
};

struct AnalyticsDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::AnalyticsDataContainer;

  Data::DevToDevCommonData DevToDevCommonData;

  // Keys: CoreLogic/Analytics/AnalyticsFields.cpp
  static const Json::Fields<AnalyticsDataContainer>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Analytics::Data
