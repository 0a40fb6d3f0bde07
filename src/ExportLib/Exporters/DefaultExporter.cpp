/*
 * Turns a workbook's tables into one collection of JSON records per record type. GetDefCollections
 * walks the sheets that are not excluded, finds each one's table and passes both to
 * GetParsedObjectsFromTable. That method matches fields to header columns once, then makes a fresh
 * record for each used row and fills it cell by cell through ReadCell. ReadCell tries the field's
 * empty-cell rule first and the shared converter after it. The exporter keeps no state between
 * tables, and the first error ends the whole export.
 */
#include "ExportLib/Exporters/DefaultExporter.h"

#include <fmt/format.h>

#include "Common/Json/JsonText.h"
#include "ExportLib/DefinitionSheets.h"

namespace TW::RH::ExportLib::Exporters {

namespace {

bool IsBlankRow(const Row& row) {
  for (const auto& cell : row) {
    if (!cell.IsBlank()) return false;
  }
  return true;
}

// The field's value for an empty or blank cell under its declarations, or none when it has no rule.
std::optional<nlohmann::json> EmptyCellValue(const SheetField& field) {
  const FieldType& type = field.type;
  // The order of the three rules is their precedence: a declared default wins over newIfEmpty, and
  // both win over an optional type's null.
  if (field.defaultIfEmpty) {
    const int64_t value = *field.defaultIfEmpty;
    switch (type.kind) {
      case FieldType::Kind::Text:
        return std::to_string(value);
      case FieldType::Kind::Bool:
        return value != 0;
      case FieldType::Kind::Float:
        return static_cast<double>(value);
      case FieldType::Kind::Enum:
        return value;
      default:
        // The remaining kinds take the default as text through ChangeText, so it ends up in the
        // field's own value form.
        return ChangeText(std::to_string(value), type);
    }
  }
  if (field.newIfEmpty) {
    switch (type.kind) {
      case FieldType::Kind::List:
      case FieldType::Kind::Map:
        return nlohmann::json::array();
      case FieldType::Kind::Text:
        return std::string();
      case FieldType::Kind::Bool:
        return false;
      case FieldType::Kind::Float:
        return 0.0;
      default:
        return int64_t{0};
    }
  }
  // JSON null is a real value that gets stored in the field, while nullopt means that no rule
  // applies and ReadCell goes on to convert the blank cell itself.
  if (type.optional) return nlohmann::json();
  return std::nullopt;
}

}  // namespace

PropertyMapping::PropertyMapping(const Row& headerRow) {
  for (size_t column = 0; column < headerRow.size(); ++column) {
    std::string header = headerRow[column].AsText();
    // The copy goes in before the header is moved into the map. Repeated headers are kept here
    // too, so an index into properties_ is always the column number, which the error messages rely
    // on.
    properties_.push_back(header);
    _mapping.try_emplace(std::move(header), static_cast<int>(column));
  }
}

int PropertyMapping::GetId(std::string_view header) const {
  const auto found = _mapping.find(std::string(header));
  return found == _mapping.end() ? -1 : found->second;
}

// The sheets are borrowed: only their pointers are kept, so they must outlive the exporter.
DefaultExporter::DefaultExporter(const std::vector<const RecordSheet*>& sheets,
                                 std::set<std::string, std::less<>> excludeTypes)
    : sheets_(sheets), _excludeTypes(std::move(excludeTypes)), _converter(MakeExporterConverter()) {}

DefaultExporter::DefaultExporter(std::set<std::string, std::less<>> excludeTypes)
    : DefaultExporter(
          [] {
            std::vector<const RecordSheet*> all;
            for (const auto& sheet : DefinitionSheets()) all.push_back(sheet.get());
            return all;
          }(),
          std::move(excludeTypes)) {}

bool DefaultExporter::IsExcluded(const RecordSheet& sheet) const {
  return _excludeTypes.contains(sheet.FullTypeName());
}

std::vector<const RecordSheet*> DefaultExporter::GetTypesWithPageRefAttribute() const {
  std::vector<const RecordSheet*> types;
  for (const auto* sheet : sheets_) {
    if (!IsExcluded(*sheet)) types.push_back(sheet);
  }
  return types;
}

std::vector<DefCollection> DefaultExporter::GetDefCollections(const TableSet& tables) const {
  std::vector<DefCollection> collections;
  for (const auto* sheet : GetTypesWithPageRefAttribute()) {
    const Table* table = FindTable(tables, sheet->SheetName());
    if (table == nullptr) continue;
    collections.push_back(GetParsedObjectsFromTable(*table, *sheet));
  }
  return collections;
}

std::optional<nlohmann::json> DefaultExporter::ReadCell(const CellValue& cell,
                                                        const SheetField& field) const {
  if (cell.IsBlank()) {
    // A value from an empty-cell rule returns here, so it is neither clamped to the field's range
    // nor passed to the converter.
    if (auto value = EmptyCellValue(field)) return value;
  }
  if (CanRangeFieldByAttribute(field)) return _converter->Convert(RangeIfNumeric(cell, field), field);
  return _converter->Convert(cell, field);
}

int DefaultExporter::GetPropertyId(const SheetField& field, const PropertyMapping& mapping) {
  // The JSON key wins even when a declared name stands further left: with the headers "LevelMin",
  // "lvlMin", the field lvlMin reads column 1.
  if (const int own = mapping.GetId(field.name); own >= 0) return own;
  for (const auto name : field.columnNames) {
    if (const int column = mapping.GetId(name); column >= 0) return column;
  }
  return -1;
}

DefCollection DefaultExporter::GetParsedObjectsFromTable(const Table& table, const RecordSheet& sheet) const {
  const auto fields = sheet.ExporterOrder();
  size_t header = 0;
  while (header < table.rows.size() && IsBlankRow(table.rows[header])) ++header;
  // A table with no rows at all also ends here, since both sides are 0; it does not yield an empty
  // collection.
  if (header == table.rows.size())
    throw ExportError(
        fmt::format("the sheet \"{}\" holds no non-blank row, so it has no header row", table.name));
  const PropertyMapping mapping(table.rows[header]);
  std::vector<int> columns;
  columns.reserve(fields.size());
  // Entry f belongs to fields[f]. A -1 is kept for now, so a sheet with a header row and no data
  // rows gives an empty collection even when columns are missing.
  for (const auto* field : fields) columns.push_back(GetPropertyId(*field, mapping));

  // Static because cellOf returns a reference to it. It stands in for cells beyond the end of a
  // row that is shorter than the header row.
  static const CellValue kEmpty;
  const auto cellOf = [](const Row& row, int column) -> const CellValue& {
    return column >= 0 && static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)]
                                                                   : kEmpty;
  };

  DefCollection collection{std::string(sheet.FullTypeName()), {}};
  for (size_t r = header + 1; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    if (IsBlankRow(row)) continue;
    // Every field needs its column before any row is read, so a sheet whose header row is not first
    // fails here, on its first data row.
    for (size_t f = 0; f < fields.size(); ++f) {
      if (columns[f] < 0)
        throw ExportError(fmt::format("Not found property with ID:{} in table {}, data {}", fields[f]->name,
                                      table.name, fmt::join(mapping.Properties(), "#")));
    }
    bool used = false;
    // Only mapped columns count: a row with nothing but a note under an unknown header is skipped,
    // and its empty-cell defaults do not create a record.
    for (const int column : columns) used = used || !Common::Json::IsBlankText(cellOf(row, column).AsText());
    if (!used) continue;

    const auto record = sheet.Create();
    for (size_t f = 0; f < fields.size(); ++f) {
      const SheetField& field = *fields[f];
      const CellValue& cell = cellOf(row, columns[f]);
      try {
        // Without a value the field keeps what Create gave it.
        if (const auto value = ReadCell(cell, field)) field.set(record.get(), *value);
      } catch (const ConversionError& error) {
        // r counts from 0 and the message from 1, so r = 4 is reported as row 5. The column index
        // is not negative here, because the check above has already thrown for a missing one.
        throw ExportError(fmt::format("sheet \"{}\", row {}, column \"{}\": {}", table.name, r + 1,
                                      mapping.Properties()[static_cast<size_t>(columns[f])], error.what()));
      }
    }
    collection.Data.push_back(sheet.ToJson(record.get()));
  }
  return collection;
}

}  // namespace TW::RH::ExportLib::Exporters
