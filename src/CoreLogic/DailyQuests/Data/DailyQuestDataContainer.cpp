/*
 * Turns the row lists read from JSON into tables of shared, immutable rows keyed by id.
 * AfterJsonRead must follow the read: it fills the public tables from the private lists, drops
 * those lists and has the finished container checked.
 */
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"

#include <utility>

namespace TW::RH::CoreLogic::DailyQuests::Data {

namespace {
template <class T>
DailyQuestDataContainer::Table<T> ToTable(const Defaults::Data::RowList<T>& rows, std::string_view key) {
  DailyQuestDataContainer::Table<T> table;
  // An absent table is an empty one; a row without an id fails the record as elsewhere.
  if (!rows) return table;
  for (const auto& [id, row] : Defaults::Data::BuildOrderedById(rows, key))
    table.insert_or_assign(id, std::make_shared<const T>(row));
  return table;
}
}  // namespace

std::optional<int32_t> DailyQuestCommonData::ParseResetTime(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  int32_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const char high = text[i * 3];
    const char low = text[i * 3 + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
    parts[i] = (high - '0') * 10 + (low - '0');
  }
  // Each part is two digits by now, so only the upper bounds are left to test: "23:59:59" gives
  // 86399, while "24:00:00" gives none.
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

void DailyQuestDataContainer::AfterJsonRead() {
  Common = common_.value_or(DailyQuestCommonData{});
  Quests = ToTable(quests_, "quests");
  Rules = ToTable(rules_, "rules");
  Rewards = ToTable(rewards_, "rewards");
  TasksData = ToTable(tasks_, "tasks");
  // The lists are spent once copied. A second call would find them absent and leave default
  // settings and empty tables.
  common_.reset();
  quests_.reset();
  rules_.reset();
  rewards_.reset();
  tasks_.reset();
  Issues = Defaults::Validation::DefinitionsValidator::Check(*this);
}

}  // namespace TW::RH::CoreLogic::DailyQuests::Data
