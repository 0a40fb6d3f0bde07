/*
 * Turns collections of JSON records into typed tables and checks that every cell reads back as the
 * value it came from. ParseFile loads and parses the text, then hands over to ParseCollections,
 * which finds each collection's sheet, derives the columns from its fields and reads each record
 * into its C++ type. CellOf picks the cell form of a field's value, and the exporter's own
 * ReadCell converts it back for comparison. Any failure throws, so a caller gets either all the
 * tables or none.
 */
#include "ExportLib/Importers/BaseImporter.h"

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonText.h"
#include "ExportLib/DefinitionSheets.h"

namespace TW::RH::ExportLib::Importers {

namespace {

// A number cell (a double) holds integers up to 2^53 exactly; a larger 64-bit integer goes as text.
constexpr int64_t kExactDoubleLimit = int64_t{1} << 53;

// A single-precision value as the double of its shortest text, so the sheet shows 1.1 and not
// 1.100000023841858.
double SingleAsDouble(double value) {
  return std::stod(fmt::format("{}", static_cast<float>(value)));
}

std::string NumberText(const nlohmann::json& value, const FieldType& type) {
  if (value.is_number_float()) {
    // A single is narrowed first, so that its shortest text is written: 1.1 rather than the longer
    // digits of the widened double.
    return type.single ? fmt::format("{}", static_cast<float>(value.get<double>()))
                       : fmt::format("{}", value.get<double>());
  }
  return value.dump();
}

// An element's or scalar's text, as the exporter's conversions read it back.
std::string ElementText(const nlohmann::json& value, const FieldType& type) {
  switch (type.kind) {
    case FieldType::Kind::Text:
      return value.get<std::string>();
    case FieldType::Kind::Bool:
      return value.get<bool>() ? "True" : "False";
    case FieldType::Kind::Enum: {
      const auto* member = type.MemberOf(value.get<int64_t>());
      // An enumeration value without a named member is written as its number.
      return member != nullptr ? std::string(member->name) : value.dump();
    }
    default:
      return NumberText(value, type);
  }
}

CellValue CellOf(const nlohmann::json& value, const FieldType& type) {
  // Null becomes an empty cell, which suits an optional field without other rules. With a
  // defaultIfEmpty of 0 the cell would read back as 0, and ParseCollections would refuse the
  // record.
  if (value.is_null()) return {};
  switch (type.kind) {
    case FieldType::Kind::Bool:
      // A bool that fills a cell is "1" or "0"; inside a list or map ElementText writes "True" or
      // "False".
      return CellValue::Text(value.get<bool>() ? "1" : "0");
    case FieldType::Kind::Float:
      return CellValue::Number(type.single ? SingleAsDouble(value.get<double>()) : value.get<double>());
    case FieldType::Kind::Integer:
      // is_number_integer() also holds for unsigned values, so these are ruled out before
      // get<int64_t>() could wrap a large one. 9007199254740993 (2^53 + 1) would round to
      // 9007199254740992 as a double, so it goes as text even in a number column.
      if (BaseImporter::TypeMapper(type) == ColumnType::Number && value.is_number_integer() &&
          !value.is_number_unsigned() && value.get<int64_t>() >= -kExactDoubleLimit &&
          value.get<int64_t>() <= kExactDoubleLimit)
        return CellValue::Number(value.get<double>());
      return CellValue::Text(value.dump());
    case FieldType::Kind::List: {
      // The values 1, 2, 3 become "[1;2;3]", and an empty list becomes "[]", which is not blank
      // and so triggers no empty-cell rule. Separators inside an element are not escaped; the
      // read-back check in ParseCollections has to catch a text that splits differently.
      std::string text = "[";
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ';';
        text += ElementText(value[i], *type.element);
      }
      return CellValue::Text(text + "]");
    }
    case FieldType::Kind::Map: {
      // A map's value form is an array of [key, value] pairs, with type.element as the key's type
      // and type.value as the value's: [[1,10],[2,20]] becomes "{1:10;2:20}".
      std::string text = "{";
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ';';
        text += ElementText(value[i][0], *type.element) + ":" + ElementText(value[i][1], *type.value);
      }
      return CellValue::Text(text + "}");
    }
    default:
      return CellValue::Text(ElementText(value, type));
  }
}

}  // namespace

ColumnType BaseImporter::TypeMapper(const FieldType& type) {
  if (type.kind == FieldType::Kind::Float) return ColumnType::Number;
  if (type.kind == FieldType::Kind::Integer &&
      (type.code == "Int64" || type.code == "Int16" || type.code == "Byte"))
    return ColumnType::Number;
  return ColumnType::Text;
}

const RecordSheet* BaseImporter::GetTypeCustom(std::string_view typeName) {
  return FindDefinitionSheet(typeName);
}

std::vector<TypedTable> BaseImporter::ParseFile(const std::filesystem::path& jsonPath) const {
  const auto text = Common::Files::ReadFile(jsonPath);
  if (!text) throw ImportError("File not found. " + jsonPath.string());
  std::vector<Exporters::DefCollection> collections;
  try {
    collections = Exporters::ReadCollections(*text);
  } catch (const Common::Json::JsonReadError& error) {
    throw ImportError(jsonPath.string() + ": " + error.what());
  }
  return ParseCollections(collections);
}

std::vector<TypedTable> BaseImporter::ParseCollections(
    const std::vector<Exporters::DefCollection>& collections) const {
  std::vector<TypedTable> tables;
  for (const auto& collection : collections) {
    const RecordSheet* sheet = GetTypeCustom(collection.TypeName);
    if (sheet == nullptr) throw ImportError(collection.TypeName + " not found");
    // The comparison is by sheet name, so two different types that share a sheet would be stopped
    // here as well.
    for (const auto& table : tables) {
      if (table.name == sheet->SheetName())
        throw ImportError("the collections hold " + collection.TypeName + " twice: one sheet " + table.name +
                          " holds it all");
    }
    TypedTable table;
    table.name = sheet->SheetName();
    // Columns and row cells both follow the order of Fields(), which keeps each cell under its
    // header.
    for (const auto& field : sheet->Fields()) {
      table.columnNames.emplace_back(field.ColumnName());
      table.columnTypes.push_back(TypeMapper(field.type));
    }
    for (size_t index = 0; index < collection.Data.size(); ++index) {
      std::shared_ptr<void> record;
      try {
        // Cells are made from the typed record and not from the raw JSON, so they hold the values
        // the C++ type actually took.
        record = sheet->FromJson(collection.Data[index]);
      } catch (const Common::Json::JsonReadError& error) {
        throw ImportError(
            fmt::format("record {} of {} does not read: {}", index, collection.TypeName, error.what()));
      }
      Row row;
      for (const auto& field : sheet->Fields()) {
        const nlohmann::json value = field.get(record.get());
        CellValue cell = CellOf(value, field.type);
        std::optional<nlohmann::json> back;
        try {
          // A ConversionError leaves back empty, and the test below then reports it like any other
          // value that does not survive.
          back = exporter_.ReadCell(cell, field);
        } catch (const ConversionError&) {
        }
        // This also catches values changed by an export rule: with a range of 0 to 100, a field
        // value of 150 reads back as 100 and stops the import.
        if (!back || *back != value)
          throw ImportError(
              fmt::format("record {} of {}: the value {} of field {} would not read back from a cell", index,
                          collection.TypeName, value.dump(), field.name));
        row.push_back(std::move(cell));
      }
      table.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace TW::RH::ExportLib::Importers
