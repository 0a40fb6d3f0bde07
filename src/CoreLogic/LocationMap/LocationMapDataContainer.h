// The location map block of the definitions: whether the whole map is open, the teleport currency's
// offer, from which hero level each chapter can be teleported to, and the teleports' costs ("Hub",
// "Dungeon", "Chapter"). The chapter rules read the teleport levels of the chapters from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::LocationMap {

struct MapCommonData {
  // Every room and marker is shown, whatever the progress.
  bool OpenAllMap = false;

  // Keys: CoreLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<MapCommonData>& JsonFields();
};

// The exchange of another currency for `HomewardBone`, and the bones a rewarded advert gives.
struct HomewardBoneOfferInfo {
  int64_t RewardValue = 0;
  int64_t CostValue = 0;
  Currency::CurrencyType CostCurrency = Currency::CurrencyType::Hard;
  int64_t RvRewardValue = 0;

  // Keys: CoreLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<HomewardBoneOfferInfo>& JsonFields();
};

// From which hero level a teleport to the chapter (the row's id) is allowed.
struct ChaptersTeleportData : Common::Data::Entity {
  int32_t OpenFromLevel = 0;

  // Keys: CoreLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<ChaptersTeleportData>& JsonFields();
};

// The price of one kind of teleport, in `HomewardBone`.
struct TeleportCostData : Common::Data::Entity {
  int64_t Cost = 0;

  // Keys: CoreLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<TeleportCostData>& JsonFields();
};

struct LocationMapDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::LocationMapDataContainer;

  LocationMap::MapCommonData MapCommonData;
  LocationMap::HomewardBoneOfferInfo OfferInfo;
  std::unordered_map<std::string, LocationMap::ChaptersTeleportData> ChaptersTeleportData;
  std::unordered_map<std::string, LocationMap::TeleportCostData> TeleportCostData;

  // The cost of the teleport kind `id`; 0 (free) without a record.
  [[nodiscard]] int64_t TeleportCost(std::string_view id) const {
    const auto found = TeleportCostData.find(std::string(id));
    return found == TeleportCostData.end() ? 0 : found->second.Cost;
  }

  void AfterJsonRead() {
    ChaptersTeleportData = Defaults::Data::BuildById(chapterRows_, "chaptersTeleportData");
    TeleportCostData = Defaults::Data::BuildById(costRows_, "teleportCostData");
    chapterRows_.reset();
    costRows_.reset();
  }

  // Keys: CoreLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMapDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<LocationMap::ChaptersTeleportData> chapterRows_;
  Defaults::Data::RowList<LocationMap::TeleportCostData> costRows_;
};

}  // namespace TW::RH::CoreLogic::LocationMap
