/*
 * Turns the row lists read from JSON into the lookups the getters serve, emptying each list once
 * it is used. Stat names become enum keys, effect rows are grouped by hero, and level, stat and
 * price rows are keyed by level or id.
 */
#include "CoreLogic/Heroes/Data/HeroesData.h"
#include "Common/Json/JsonIo.h"

#include <optional>

#include <fmt/format.h>

#include "Common/Json/JsonRead.h"
#include "Common/MathUtils.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Heroes::Data {

void HeroStatsData::AfterJsonRead() {
  stats_.clear();
  for (const auto& [name, value] : statValues_) {
    std::optional<Stats::Stat> stat;
    for (const auto& entry : TW::RH::Common::kEnumNames<Stats::Stat>) {
      if (Json::EqualsIgnoreCase(entry.name, name)) stat = entry.value;
    }
    if (!stat) {
      Debug::LogError(fmt::format("Hero {0} has an unknown stat \"{1}\"", ID(), name));
      continue;
    }
    // Names differing only in case reach the same stat, and the later value wins.
    stats_[*stat] = value;
  }
}

int32_t HeroStatsData::MaxHp() const {
  const auto it = stats_.find(Stats::Stat::HP);
  // A hero without an HP stat gets 0.
  return it == stats_.end() ? 0 : TW::RH::Common::ClampToInt32(it->second);
}

void HeroesData::AfterJsonRead() {
  for (auto& row : heroProgressRows_) heroProgressById_[row.ID()].push_back(std::move(row));
  heroProgressRows_.clear();
  for (const auto& row : heroesProgressRows_) {
    // Repeated levels stop the load, whereas a repeated hero id below replaces the earlier row.
    if (progressDataByLevel_.contains(row.Level)) {
      throw Json::JsonReadError(fmt::format("two rows of level {0}", row.Level), "heroesProgress");
    }
    progressDataByLevel_.insert_or_assign(row.Level, row);
  }
  heroesProgressRows_.clear();
  for (auto& row : heroStatsRows_) heroStats_.insert_or_assign(row.ID(), std::move(row));
  heroStatsRows_.clear();
  for (auto& row : priceRows_) priceData_.insert_or_assign(row.ID(), std::move(row));
  priceRows_.clear();
}

}  // namespace TW::RH::CoreLogic::Heroes::Data
