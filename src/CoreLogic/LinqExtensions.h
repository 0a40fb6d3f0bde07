// Builds the by-id tables of the definition containers.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace TW::RH {

struct LinqExtensions {
  // id -> row, filled in order with replacement: a later row with the same id wins. Rows are values
  // or pointers; a null pointer throws std::invalid_argument.
  template <class Row>
  [[nodiscard]] static std::unordered_map<std::string, Row> ToEntityLookup(
      const std::vector<Row>& collection) {
    std::unordered_map<std::string, Row> lookup;
    for (const Row& row : collection) {
      if constexpr (requires { row.ID(); }) {
        lookup.insert_or_assign(row.ID(), row);
      } else {
        if (!row) throw std::invalid_argument("a table row is missing");
        lookup.insert_or_assign(row->ID(), row);
      }
    }
    return lookup;
  }
};

}  // namespace TW::RH
