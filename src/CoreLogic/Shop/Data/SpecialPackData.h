// The rows of the special packs as the definitions hold them, and the packs assembled from them: a pack
// sells one of its boxes at a time at a price that rises with each opening; a box holds positions, each
// paying with its chance one item drawn by weight.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Shop/Data/ChestPackData.h"

namespace TW::RH::CoreLogic::Shop::Data {

struct SpecialPackData : Common::Data::Entity {
  // How the first opening of a box is paid.
  ChestFreeOpenType OpenType{};
  // The number of price levels.
  int32_t MaxOpen{};
  std::string Icon{};
  // Box id -> a number the rules do not read.
  OrderedMap<std::string, int32_t> Boxes{};
  int32_t UnlockLevel{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialPackData>& JsonFields();
};

// One price level of a special pack; the id is the pack's.
struct SpecialPackCostData : Common::Data::Entity {
  int32_t Level{};
  int32_t Cost{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialPackCostData>& JsonFields();
};

struct SpecialBoxData : Common::Data::Entity {
  std::string Name{};
  std::string Description{};
  std::string Icon{};
  // Position id -> chance in [0, 1].
  WeightTable Positions{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialBoxData>& JsonFields();
};

struct SpecialBoxPositionData : Common::Data::Entity {
  // Item row id -> weight.
  WeightTable Items{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialBoxPositionData>& JsonFields();
};

struct SpecialBoxItemData : Common::Data::Entity {
  // A reward key.
  std::string Item{};
  int32_t Amount{};

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<SpecialBoxItemData>& JsonFields();
};

// ---- assembled

struct SpecialPackItem {
  std::string Item;
  int32_t Amount = 0;
};

struct SpecialPackPosition {
  // Items with their weights, in the row's order.
  std::vector<std::pair<SpecialPackItem, float>> Items;
};

struct SpecialPackBox {
  SpecialBoxData Data;
  // Positions with their chances, in the row's order.
  std::vector<std::pair<SpecialPackPosition, float>> Positions;
};

struct SpecialPackCost {
  std::map<int32_t, int32_t> Levels;

  // Throws std::out_of_range for a level without a price.
  [[nodiscard]] int32_t GetCost(int32_t level) const {
    const auto it = Levels.find(level);
    if (it == Levels.end()) throw std::out_of_range(fmt::format("Level {0} not fount", level));
    return it->second;
  }
};

struct SpecialPack {
  SpecialPackData Data;
  SpecialPackCost Cost;
  OrderedMap<std::string, SpecialPackBox> Boxes;

  // Throws std::out_of_range for a box the pack does not hold.
  [[nodiscard]] const SpecialPackBox& GetBox(const std::string& boxId) const {
    const auto it = Boxes.find(boxId);
    if (it == Boxes.end()) throw std::out_of_range("SpecialPackBox " + boxId + " not found");
    return it->second;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::Data
