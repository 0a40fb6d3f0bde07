/*
 * Turns the rows read from the definitions into maps for lookup by event id or by a hash of the
 * challenge's kind and parameters. The rows sit in optional private fields after the JSON is read;
 * AfterJsonRead copies them into the public maps, frees them and then runs the check. GetHashKey
 * makes the keys of the localization map, so lookups in that map have to use it too.
 */
#include "CoreLogic/RecurringInGameEvents/Data/RecurringEventsDataContainer.h"

#include <chrono>

#include "CoreLogic/HashHelper.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents::Data {

int32_t RecurringEventsDataContainer::GetHashKey(PlayerStatistics::GameStatistics kind,
                                                 const std::vector<std::string>& parameters) {
  std::string text;
  for (const auto& parameter : parameters) {
    if (parameter.empty()) continue;
    text += parameter;
    // The separator keeps {"ab", "c"} and {"a", "bc"} apart: "ab;c;" against "a;bc;". Order
    // counts, so a lookup must list the parameters as the row does.
    text += ';';
  }
  // Added as unsigned, since overflow of a signed sum would be undefined.
  const auto hash = static_cast<uint32_t>(HashHelper::ComputeHash(text));
  return static_cast<int32_t>(hash + static_cast<uint32_t>(kind));
}

std::optional<TimeManagement::LocalDateTime> RecurringEventsDataContainer::ConvertStringToDateTime(
    std::string_view text) {
  // dd/MM/yyyy HH:mm
  if (text.size() != 16 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':')
    return std::nullopt;
  // Reads fixed positions without a bounds test; the size check above makes them valid.
  const auto number = [&text](size_t from, size_t count, int& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int day = 0, month = 0, year = 0, hour = 0, minute = 0;
  if (!number(0, 2, day) || !number(3, 2, month) || !number(6, 4, year) || !number(11, 2, hour) ||
      !number(14, 2, minute))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok() || hour > 23 || minute > 59) return std::nullopt;
  return TimeManagement::LocalDateTime(std::chrono::local_days(date).time_since_epoch() +
                                       std::chrono::hours(hour) + std::chrono::minutes(minute));
}

void RecurringEventsDataContainer::AfterJsonRead() {
  CommonData = commonData_.value_or(RecurringEventsCommonData{});
  if (challenges_) {
    for (const auto& row : *challenges_) {
      if (!row) continue;
      // A row naming two events is copied into both lists.
      for (const auto& id : row->EventIds) Challenges[id].push_back(*row);
    }
  }
  if (dateLimits_) {
    // Of rows with the same ID, the later one wins.
    for (const auto& row : *dateLimits_)
      if (row && !row->ID().empty()) DateLimits.insert_or_assign(row->ID(), *row);
  }
  if (localizationData_) {
    for (const auto& row : *localizationData_)
      if (row) QuestsLocalizationMap.insert_or_assign(GetHashKey(row->GameStatistics, row->Parameters), *row);
  }
  if (exchangeData_) {
    for (const auto& row : *exchangeData_) {
      if (!row) continue;
      for (const auto& id : row->EventIds) ExchangeData[id].push_back(*row);
    }
  }
  commonData_.reset();
  challenges_.reset();
  dateLimits_.reset();
  localizationData_.reset();
  exchangeData_.reset();
  // Comes after the maps are filled, since the private rows are gone by now.
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents::Data
