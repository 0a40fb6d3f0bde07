// The merge offer's settings: its cooldown and the kinds and rarities of equipment it may offer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = MergeOfferCommonData;
    static const auto fields = MakeFields<D>(Field("Cooldown", &D::Cooldown),
                                             Field("EquipmentTypes", &D::EquipmentTypes), Field("Rarities", &D::Rarities));
    return fields;
  }
};

struct MergeOfferDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::MergeOfferDataContainer;

  MergeOfferCommonData CommonData;
  // Parsed from the names in order; unknown and repeated names are skipped.
  std::vector<Equipment::EquipmentType> EquipmentTypes;
  std::vector<Equipment::Rarity> Rarities;

  void AfterJsonRead();

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<MergeOfferDataContainer>(Field("commonData", &MergeOfferDataContainer::CommonData));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
