// A piece of equipment as the definitions give it: kind, rarity, stats, the stat that grows with its
// level, the abilities it grants while equipped and its free parameters (weapon and pet values).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/IEntity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/IBuildable.h"
#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentVisual {
  std::string LobbyModel;
  std::string BattleModel;

  // Keys: CoreLogic/Equipment/EquipmentFields.cpp
  static const Json::Fields<EquipmentVisual>& JsonFields();
};

struct EquipmentData : Common::Data::ParameteredData,
                       Common::Data::IEntity,
                       IBuildableInstanceData<EquipmentType>,
                       Items::IInventoryItemData {
  using TextTable = OrderedMap<std::string, std::string>;

  [[nodiscard]] const std::string& ID() const override { return id_; }
  [[nodiscard]] std::string_view TypeName() const override { return "EquipmentData"; }
  [[nodiscard]] EquipmentType Kind() const override { return kind_; }
  [[nodiscard]] const std::string& Name() const override { return name_; }
  [[nodiscard]] const std::string& Icon() const override { return icon_; }
  [[nodiscard]] const std::string& Description() const override { return description_; }
  [[nodiscard]] bool IsStackable() const override { return false; }
  [[nodiscard]] Items::LootType LootKind() const override { return Items::LootType::Equipment; }
  [[nodiscard]] bool IsDismantlable() const override { return isDismantlable_; }

  [[nodiscard]] bool IsMaxRarity() const { return Rarity == Equipment::Rarity::EnchantedLegendary; }
  [[nodiscard]] const std::string& LobbyModel() const { return visual_.LobbyModel; }
  [[nodiscard]] const std::string& BattleModel() const { return visual_.BattleModel; }
  // The "stats" texts read as numbers: names matched to Stat without regard to case, values with the
  // invariant culture; parsed once. A name that is no stat, or a value that is no number, is left out
  // with a logged error.
  [[nodiscard]] const std::unordered_map<Stats::Stat, float>& Stats() const;

  std::string id_;
  std::string name_;
  EquipmentType kind_ = EquipmentType::Weapon;
  std::string icon_;
  std::string description_;
  Equipment::Rarity Rarity = Equipment::Rarity::Common;
  std::string StatDescription;
  TextTable statTexts_;
  Stats::Stat KeyStat = Stats::Stat::HP;
  EquipmentVisual visual_;
  // Label -> id of an ability granted while the item is equipped; labels carry no meaning.
  TextTable Ability;
  bool isDismantlable_ = false;
  // The merge offer prefers the lowest.
  int32_t Priority = 0;

  // Keys: CoreLogic/Equipment/EquipmentFields.cpp
  static const Json::Fields<EquipmentData>& JsonFields();

 private:
  mutable std::optional<std::unordered_map<Stats::Stat, float>> stats_;
};

}  // namespace TW::RH::CoreLogic::Equipment
