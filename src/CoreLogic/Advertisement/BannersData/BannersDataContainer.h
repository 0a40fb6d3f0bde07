// Where the banner may show: a master switch with the least hero level, and groups of countries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Advertisement::BannersData {

struct BannersCommonData {
  bool BannerEnabled = false;
  int32_t LevelToStartBanner = 0;

  // Keys: CoreLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<BannersCommonData>& JsonFields();
};

struct BannersGroupData : CoreLogic::Common::Data::Entity {
  // Country keys as the country lookup reports them, compared exactly.
  std::vector<std::string> Geos;
  bool IsActive = false;

  // Keys: CoreLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<BannersGroupData>& JsonFields();
};

struct BannersDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::BannersDataContainer;
  BannersCommonData CommonData;
  OrderedMap<std::string, BannersGroupData> BannersGroups;

  // Keys: CoreLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<BannersDataContainer>& JsonFields();
  void AfterJsonRead() {
    if (groupRows_) BannersGroups = Defaults::Data::BuildOrderedById(groupRows_, "bannersGroups");
    groupRows_.reset();
  }

  Defaults::Data::RowList<BannersGroupData> groupRows_;
};

}  // namespace TW::RH::CoreLogic::Advertisement::BannersData
