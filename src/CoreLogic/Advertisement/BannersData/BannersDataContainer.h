// Where the banner may show: a master switch with the least hero level, and groups of countries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Advertisement::BannersData {

struct BannersCommonData {
  bool BannerEnabled = false;
  int32_t LevelToStartBanner = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = BannersCommonData;
    static const auto fields = MakeFields<D>(Field("BannerEnabled", &D::BannerEnabled),
                                             Field("LevelToStartBanner", &D::LevelToStartBanner));
    return fields;
  }
};

struct BannersGroupData : CoreLogic::Common::Data::Entity {
  // Country keys as the country lookup reports them, compared exactly.
  std::vector<std::string> Geos;
  bool IsActive = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = BannersGroupData;
    static const auto fields = MakeFields<D>(Field("id", &D::id_), Field("Geos", &D::Geos),
                                             Field("IsActive", &D::IsActive));
    return fields;
  }
};

struct BannersDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::BannersDataContainer;
  BannersCommonData CommonData;
  TW::RH::Common::OrderedMap<std::string, BannersGroupData> BannersGroups;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using C = BannersDataContainer;
    static const auto fields =
        MakeFields<C>(Field("commonData", &C::CommonData), Field("bannersGroups", &C::groupRows_));
    return fields;
  }
  void AfterJsonRead() {
    if (groupRows_) BannersGroups = Defaults::Data::BuildOrderedById(groupRows_, "bannersGroups");
    groupRows_.reset();
  }

  Defaults::Data::RowList<BannersGroupData> groupRows_;
};

}  // namespace TW::RH::CoreLogic::Advertisement::BannersData
