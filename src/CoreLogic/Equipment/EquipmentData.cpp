/*
 * Turns the stat texts of a definition into a table of numbers on the first call and keeps it, so
 * a bad entry is logged once and not on every read.
 */
#include "CoreLogic/Equipment/EquipmentData.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Equipment {

const std::unordered_map<Stats::Stat, float>& EquipmentData::Stats() const {
  if (stats_) return *stats_;
  // Set before the loop, so a table left empty still counts as parsed.
  stats_.emplace();
  for (const auto& [name, text] : statTexts_) {
    std::optional<Stats::Stat> stat;
    for (const auto& entry : TW::RH::Common::kEnumNames<Stats::Stat>) {
      if (Json::EqualsIgnoreCase(entry.name, name)) stat = entry.value;
    }
    const auto value = Common::Data::ParseInvariantFloat(text, false);
    if (!stat || !value) {
      Debug::LogError(fmt::format("Equipment {0} has a bad stat \"{1}\": \"{2}\"", id_, name, text));
      continue;
    }
    (*stats_)[*stat] = *value;
  }
  return *stats_;
}

}  // namespace TW::RH::CoreLogic::Equipment
