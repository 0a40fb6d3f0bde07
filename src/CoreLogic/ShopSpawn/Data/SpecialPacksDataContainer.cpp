/*
 * Turns the flat rows read from the definitions into the three tables the shop uses. Chest and
 * crystal rows are simply regrouped by id, while a special pack is joined from five row lists:
 * pack to costs and boxes, box to positions, position to items. The joins copy what they need, so
 * the finished tables do not point back into the rows.
 */
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"

#include <algorithm>

#include "Common/Json/JsonRead.h"

namespace TW::RH::CoreLogic::ShopSpawn::Data {

namespace {
template <class Row>
const Row* FirstWithId(const std::vector<Row>& rows, const std::string& id) {
  // The first of several rows with one id wins, unlike chest packs, where the last does. The
  // pointer leads into the vector and holds until that changes.
  const auto it = std::find_if(rows.begin(), rows.end(), [&id](const Row& row) { return row.ID() == id; });
  return it == rows.end() ? nullptr : &*it;
}
}  // namespace

void SpecialPacksDataContainer::AfterJsonRead() {
  using Json::JsonReadError;
  ChestPacks.clear();
  for (const auto& row : chestPackRows) ChestPacks.insert_or_assign(row.ID(), row);

  // Cleared first because the loop appends: a second run would otherwise list the level bands
  // twice.
  CrystalPacks.clear();
  for (const auto& row : crystalPackRows) CrystalPacks[row.ID()].push_back(row);

  SpecialPacks.clear();
  for (const auto& packRow : specialPackRows) {
    if (SpecialPacks.find(packRow.ID()) != SpecialPacks.end())
      throw JsonReadError("two special packs share the id " + packRow.ID(), "specialPacks");
    Shop::Data::SpecialPack pack;
    pack.Data = packRow;
    // Cost rows are matched by pack id, one per level. A pack without any cost row gets an empty
    // price table and no error.
    for (const auto& cost : specialPackCostRows) {
      if (cost.ID() != packRow.ID()) continue;
      if (!pack.Cost.Levels.emplace(cost.Level, cost.Cost).second)
        throw JsonReadError("two prices of level " + std::to_string(cost.Level) + " for " + packRow.ID(),
                            "specialPacksCost");
    }
    // Only the key of the pack's box map is used for the join; its value remains available in
    // pack.Data.
    for (const auto& [boxId, unused] : packRow.Boxes) {
      const auto* boxRow = FirstWithId(specialBoxRows, boxId);
      if (boxRow == nullptr) throw JsonReadError("BoxData " + boxId + " not found", "specialBoxes");
      Shop::Data::SpecialPackBox box;
      box.Data = *boxRow;
      for (const auto& [positionId, chance] : boxRow->Positions) {
        const auto* positionRow = FirstWithId(specialBoxPositionRows, positionId);
        if (positionRow == nullptr)
          throw JsonReadError("PositionData " + positionId + " not found", "specialBoxPositions");
        Shop::Data::SpecialPackPosition position;
        for (const auto& [itemId, weight] : positionRow->Items) {
          const auto* itemRow = FirstWithId(specialBoxItemRows, itemId);
          if (itemRow == nullptr) throw JsonReadError("ItemData " + itemId + " not found", "specialBoxItems");
          // Weights, like the chances below, are carried over as written, not normalised: items
          // weighted 3 and 1 stay 3 and 1.
          position.Items.emplace_back(Shop::Data::SpecialPackItem{itemRow->Item, itemRow->Amount}, weight);
        }
        box.Positions.emplace_back(std::move(position), chance);
      }
      pack.Boxes.insert_or_assign(boxRow->ID(), std::move(box));
    }
    SpecialPacks.insert_or_assign(packRow.ID(), std::move(pack));
  }
}

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data
