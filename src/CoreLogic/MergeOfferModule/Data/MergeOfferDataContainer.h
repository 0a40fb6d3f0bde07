// The merge offer's settings: its cooldown and the kinds and rarities of equipment it may offer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

struct MergeOfferCommonData {
  // Seconds between two merge offers.
  int64_t Cooldown = 0;
  std::vector<std::string> EquipmentTypes;
  std::vector<std::string> Rarities;

  // Keys: CoreLogic/MergeOfferModule/MergeOfferModuleFields.cpp
  static const Json::Fields<MergeOfferCommonData>& JsonFields();
};

struct MergeOfferDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::MergeOfferDataContainer;

  MergeOfferCommonData CommonData;
  // Parsed from the names in order; unknown and repeated names are skipped.
  std::vector<Equipment::EquipmentType> EquipmentTypes;
  std::vector<Equipment::Rarity> Rarities;

  void AfterJsonRead();

  // Keys: CoreLogic/MergeOfferModule/MergeOfferModuleFields.cpp
  static const Json::Fields<MergeOfferDataContainer>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
