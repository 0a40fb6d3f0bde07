// A workbook as the spreadsheet tool sees it: named tables, one per sheet, each a list of rows of cell
// values. The reader takes no header row: every row, the first included, is data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TW::RH::ExportLib {

struct CellValue {
  enum class Kind : uint8_t { Empty, Text, Number, Bool, Date };

  Kind kind = Kind::Empty;
  // The text of a Text cell; a Date cell's ISO 8601 form ("2024-05-01" or "2024-05-01T10:30:00").
  std::string text;
  double number = 0.0;
  bool boolean = false;

  [[nodiscard]] static CellValue Text(std::string value) {
    return {Kind::Text, std::move(value), 0.0, false};
  }
  [[nodiscard]] static CellValue Number(double value) { return {Kind::Number, {}, value, false}; }
  [[nodiscard]] static CellValue Bool(bool value) { return {Kind::Bool, {}, 0.0, value}; }
  [[nodiscard]] static CellValue Date(std::string iso) { return {Kind::Date, std::move(iso), 0.0, false}; }

  // The ordinary text form, always in the invariant culture: numbers in their shortest round-trip form
  // ("1.5", "1000", "-2E-05"), booleans "1" and "0" (so a boolean cell reads as a number where a bool
  // field expects one), an empty cell "".
  [[nodiscard]] std::string AsText() const;
  // True for an empty cell and for a text of blanks only.
  [[nodiscard]] bool IsBlank() const;
};

using Row = std::vector<CellValue>;

struct Table {
  std::string name;
  std::vector<Row> rows;
};

// In sheet order.
using TableSet = std::vector<Table>;

[[nodiscard]] const Table* FindTable(const TableSet& tables, std::string_view name);

}  // namespace TW::RH::ExportLib
