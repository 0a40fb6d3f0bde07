// The stat-upgrade block of the definitions document: for each upgradable stat its shop row (name, texts,
// currency) and its levels (value, price, hero level), the levels of a stat sorted from 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeType.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

// One upgradable stat as the shop offers it.
struct StatsData : Common::Data::Entity {
  UpgradeType Type = UpgradeType::Attack;
  // The name the shop offers it by, also the text key of its title.
  std::string Name;
  // The text key of a format with two placeholders: current value, new value.
  std::string Description;
  std::string Format;
  Currency::CurrencyType Currency = Currency::CurrencyType::Soft;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<StatsData>& JsonFields();
};

// One level of one stat: row L is the (L+1)-th purchase.
struct UpgradeData : Common::Data::Entity {
  UpgradeType Type = UpgradeType::Attack;
  int32_t Level = 0;
  float Value = 0.0f;
  int64_t Cost = 0;
  int32_t HeroLevel = 0;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<UpgradeData>& JsonFields();
};

class UpgradeStatsDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::UpgradeStatsDataContainer;

  // Each stat's levels, sorted by level.
  std::unordered_map<UpgradeType, std::vector<UpgradeData>> UpgradesByType;
  std::unordered_map<UpgradeType, StatsData> StatsByType;
  // The shop rows in document order.
  std::vector<StatsData> AllStatsData;

  // Builds the tables; a missing table, a null row or two shop rows of one stat fail the record.
  void AfterJsonRead();

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<UpgradeStatsDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<UpgradeData> upgradeRows_;
  Defaults::Data::RowList<StatsData> statsRows_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats
