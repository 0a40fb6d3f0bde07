// The special packs block of the definitions: the rows of the chest, crystal and special packs, and the
// three tables the shop builds its packs from. The special packs are assembled from their cost, box,
// position and item rows when the block is read; a row that names a missing row fails the block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Shop/Data/ChestPackData.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "CoreLogic/Shop/Data/SpecialPackData.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::ShopSpawn::Data {

struct SpecialPacksDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::SpecialPacksDataContainer;

  // By id, a later row replacing an earlier one of the same id (in the place of the first).
  OrderedMap<std::string, Shop::Data::ChestPackData> ChestPacks;
  // Pack id -> its level bands in table order.
  OrderedMap<std::string, std::vector<Shop::Data::CrystalPackData>> CrystalPacks;
  OrderedMap<std::string, Shop::Data::SpecialPack> SpecialPacks;

  // Builds the three tables; throws JsonReadError naming a missing box, position or item row, a second
  // special pack of one id, or a second price of one level.
  void AfterJsonRead();

  std::vector<Shop::Data::CrystalPackData> crystalPackRows;
  std::vector<Shop::Data::ChestPackData> chestPackRows;
  std::vector<Shop::Data::SpecialPackData> specialPackRows;
  std::vector<Shop::Data::SpecialPackCostData> specialPackCostRows;
  std::vector<Shop::Data::SpecialBoxData> specialBoxRows;
  std::vector<Shop::Data::SpecialBoxPositionData> specialBoxPositionRows;
  std::vector<Shop::Data::SpecialBoxItemData> specialBoxItemRows;

  // Keys: CoreLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<SpecialPacksDataContainer>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data
