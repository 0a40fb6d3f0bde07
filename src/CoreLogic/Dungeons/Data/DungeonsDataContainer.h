// The dungeons block of the definitions document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Dungeons/Data/DungeonsData.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Data {

class DungeonsDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::DungeonsDataContainer;

  std::optional<Dungeons::Data::DungeonsCommonData> CommonData;
  std::unordered_map<std::string, Dungeons::Data::DungeonsData> Dungeons;

  // Turns the rows the JSON read left in dungeonRows_ into the map that lookups by id use. Until
  // it has run, Dungeons holds nothing from the document.
  void AfterJsonRead() {
    Dungeons = Defaults::Data::BuildById(dungeonRows_, "dungeonsData");
    // The rows only feed the map, so they are let go once it is built.
    dungeonRows_.reset();
  }

  // Keys: CoreLogic/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonsDataContainer>& JsonFields();

 private:
  // Filled by the "dungeonsData" key; private, since readers of the definitions go through
  // Dungeons.
  Defaults::Data::RowList<Dungeons::Data::DungeonsData> dungeonRows_;
};

}  // namespace TW::RH::CoreLogic::Data
