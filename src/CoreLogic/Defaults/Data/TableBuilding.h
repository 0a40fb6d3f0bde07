// How the definitions containers turn the rows of a document into their tables. A failure throws
// TW::RH::Common::Json::JsonReadError, which fails the container being read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/LinqExtensions.h"

namespace TW::RH::CoreLogic::Defaults::Data {

// Rows as read: the table may be absent and a row may be null.
template <class Row>
using RowList = std::optional<std::vector<std::optional<Row>>>;

// id -> row, a later row with the same id replacing the earlier. A missing table, a null row or a row
// without an id fails.
template <class Row>
[[nodiscard]] std::unordered_map<std::string, Row> BuildById(const RowList<Row>& rows, std::string_view key) {
  using Json::JsonReadError;
  if (!rows) throw JsonReadError("the table is missing", std::string(key));
  std::vector<Row> present;
  present.reserve(rows->size());
  for (const auto& row : *rows) {
    if (!row) throw JsonReadError("a row is null", std::string(key));
    if (row->ID().empty()) throw JsonReadError("a row has no id", std::string(key));
    present.push_back(*row);
  }
  return LinqExtensions::ToEntityLookup(present);
}

// The same, kept in the order of each id's first row.
template <class Row>
[[nodiscard]] OrderedMap<std::string, Row> BuildOrderedById(const RowList<Row>& rows, std::string_view key) {
  using Json::JsonReadError;
  if (!rows) throw JsonReadError("the table is missing", std::string(key));
  OrderedMap<std::string, Row> table;
  for (const auto& row : *rows) {
    if (!row) throw JsonReadError("a row is null", std::string(key));
    if (row->ID().empty()) throw JsonReadError("a row has no id", std::string(key));
    table.insert_or_assign(row->ID(), *row);
  }
  return table;
}

// keyOf(row) -> row. With `firstWins` a later row with a key already present is dropped; otherwise it
// fails. A missing table or a null row fails.
template <class Key, class Row, class KeyOf>
[[nodiscard]] std::unordered_map<Key, Row> BuildByKey(const RowList<Row>& rows, std::string_view key,
                                                      KeyOf keyOf, bool firstWins) {
  using Json::JsonReadError;
  if (!rows) throw JsonReadError("the table is missing", std::string(key));
  std::unordered_map<Key, Row> table;
  for (const auto& row : *rows) {
    if (!row) throw JsonReadError("a row is null", std::string(key));
    if (!table.emplace(keyOf(*row), *row).second && !firstWins) {
      throw JsonReadError("two rows share a key", std::string(key));
    }
  }
  return table;
}

}  // namespace TW::RH::CoreLogic::Defaults::Data
