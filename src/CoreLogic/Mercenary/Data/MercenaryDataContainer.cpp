/*
 * Turns the row lists read from the definitions into tables for lookup. AfterJsonRead files
 * mercenary and kind rows by id, and altar rows by trait and level, then notes each trait's top
 * level and drops the raw lists. Until it has run, the tables are empty and the top levels are 0.
 * AltarRowsOf gives readers the table of a trait.
 */
#include "CoreLogic/Mercenary/Data/MercenaryDataContainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/MathUtils.h"

namespace TW::RH::CoreLogic::Mercenary::Data {

namespace {

using Json::JsonReadError;

// Ties go to the even digit: 1.25 becomes 12.5, then 12, and ends as 1.2.
float ToOneDecimal(float value) {
  return static_cast<float>(TW::RH::Common::RoundToEven(static_cast<double>(value) * 10.0) / 10.0);
}

template <class Row>
void FillById(const Defaults::Data::RowList<Row>& rows, std::string_view key,
              OrderedMap<std::string, Row>& table) {
  // An absent list is accepted and leaves the table empty; a null row inside a list is an error.
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) throw JsonReadError("a row is null", std::string(key));
    table.insert_or_assign(row->ID(), *row);
  }
}

}  // namespace

void AltarCommonData::AfterJsonRead() {
  DefaultAltarRewardMultiplier = ToOneDecimal(DefaultAltarRewardMultiplier);
  RvAltarRewardMultiplier = ToOneDecimal(RvAltarRewardMultiplier);
  RvAltarBannerMultiplier = ToOneDecimal(RvAltarBannerMultiplier);
}

const MercenaryDataContainer::AltarRows& MercenaryDataContainer::AltarRowsOf(
    AltarUpgradeData::UpgradeType type) const {
  switch (type) {
    case AltarUpgradeData::UpgradeType::OfflineTimer:
      return OfflineAltarUpgradeData;
    case AltarUpgradeData::UpgradeType::OnlineTimer:
      return OnlineAltarUpgradeData;
    case AltarUpgradeData::UpgradeType::Roster:
      break;
  }
  // Roster and any number outside the enum end here, matching the way AfterJsonRead files rows.
  return RosterAltarUpgradeData;
}

void MercenaryDataContainer::AfterJsonRead() {
  FillById(mercenaryRows_, "mercenariesData", Mercenaries);
  FillById(commonRows_, "mercenaryCommonData", MercenaryCommon);
  if (altarRows_) {
    for (const auto& row : *altarRows_) {
      if (!row) throw JsonReadError("a row is null", "altarUpgradeData");
      auto& rows = row->Upgrade == AltarUpgradeData::UpgradeType::OfflineTimer  ? OfflineAltarUpgradeData
                   : row->Upgrade == AltarUpgradeData::UpgradeType::OnlineTimer ? OnlineAltarUpgradeData
                                                                                : RosterAltarUpgradeData;
      // emplace keeps the first row and reports false for a second one of the same level, which
      // fails the record instead of silently replacing a price.
      if (!rows.emplace(row->UpgradeLevel, *row).second) {
        throw JsonReadError(fmt::format("two {} rows of level {}", TW::RH::Common::EnumToString(row->Upgrade),
                                        row->UpgradeLevel),
                            "altarUpgradeData");
      }
    }
  }
  // The map is sorted by level, so its last key is the largest: levels 1, 2 and 5 give 5, even
  // with gaps.
  const auto maxLevel = [](const AltarRows& rows) { return rows.empty() ? 0 : rows.rbegin()->first; };
  MaxOfflineUpgradeLevel = maxLevel(OfflineAltarUpgradeData);
  MaxOnlineUpgradeLevel = maxLevel(OnlineAltarUpgradeData);
  MaxRosterUpgradeLevel = maxLevel(RosterAltarUpgradeData);
  // The tables hold copies of the rows, so the raw lists can go.
  mercenaryRows_.reset();
  commonRows_.reset();
  altarRows_.reset();
}

}  // namespace TW::RH::CoreLogic::Mercenary::Data
