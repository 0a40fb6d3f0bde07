// Workbook -> records: for every record type whose sheet the workbook holds, the list of its records,
// one per row. The first non-blank row of a sheet is its header row; rows whose mapped cells are all
// blank are skipped; a field without a column, or a cell that does not convert, ends the export.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ExportLib/Exporters/DefCollection.h"
#include "ExportLib/RecordSheet.h"
#include "ExportLib/ValueConverters.h"
#include "ExportLib/Workbook.h"

namespace TW::RH::ExportLib::Exporters {

// What ends an export: a sheet without a header row, a field without a column, a cell that does not
// convert (its sheet, row and column named).
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The columns of one header row: header text -> 0-based column; a repeated header keeps its leftmost.
class PropertyMapping {
 public:
  explicit PropertyMapping(const Row& headerRow);
  // The column of this header, or -1.
  [[nodiscard]] int GetId(std::string_view header) const;
  // The header texts in column order.
  [[nodiscard]] const std::vector<std::string>& Properties() const { return properties_; }

 private:
  std::unordered_map<std::string, int> _mapping;
  std::vector<std::string> properties_;
};

class DefaultExporter {
 public:
  // `sheets`: the record types to look for, in order; `excludeTypes`: full type names to skip.
  DefaultExporter(const std::vector<const RecordSheet*>& sheets,
                  std::set<std::string, std::less<>> excludeTypes);
  // Over every definitions record type.
  explicit DefaultExporter(std::set<std::string, std::less<>> excludeTypes = {});

  // The record types read, in order, without the excluded ones.
  [[nodiscard]] std::vector<const RecordSheet*> GetTypesWithPageRefAttribute() const;
  [[nodiscard]] bool IsExcluded(const RecordSheet& sheet) const;

  // One collection per record type whose sheet exists, in the order of GetTypesWithPageRefAttribute; a
  // type without its sheet is skipped silently. Throws ExportError.
  [[nodiscard]] std::vector<DefCollection> GetDefCollections(const TableSet& tables) const;
  // The records of one sheet. Throws ExportError.
  [[nodiscard]] DefCollection GetParsedObjectsFromTable(const Table& table, const RecordSheet& sheet) const;

  // The value a cell gives a field: its empty-cell rule, else the range clamp and the converter; none
  // leaves the field unchanged. Throws ConversionError.
  [[nodiscard]] std::optional<nlohmann::json> ReadCell(const CellValue& cell, const SheetField& field) const;

  // The column of a field: the header equal to its own name, else the first of its column names that is
  // a header; -1 when there is none.
  [[nodiscard]] static int GetPropertyId(const SheetField& field, const PropertyMapping& mapping);

 private:
  std::vector<const RecordSheet*> sheets_;
  std::set<std::string, std::less<>> _excludeTypes;
  std::shared_ptr<const CompositeConverter> _converter;
};

}  // namespace TW::RH::ExportLib::Exporters
