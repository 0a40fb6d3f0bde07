// How a definitions record type is laid out in a sheet: its full type name, the sheet's name, and for
// each field its JSON key, C++ type, column names and empty-cell rules. The fields and their types come
// from the type's own JSON field list, so the sheet and the definitions reader cannot drift; the sheet
// declaration (SheetOf) adds only what a workbook needs beside it.
//
//   SheetOf<ABTestingData>("TW.RH.CoreLogic.ABTesting.ABTestingData", "ABTestingData",
//                          {{.key = "id", .names = {"Id", "ID"}}}, {Entity::JsonFields().Count()});
//
// A field of a nested record type has no column (a cell cannot hold a record); it keeps its default.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Json/FieldValueForm.h"

namespace TW::RH::ExportLib {

using Common::Json::EnumMember;
using Common::Json::FieldType;

// What a sheet declares for one field, named by its JSON key.
struct ColumnDeclaration {
  std::string_view key;
  // The headers the field may stand under, tried in order; the first is the one an import writes.
  // Without names the JSON key is the only header.
  std::vector<std::string_view> names;
  // Given to the field when its cell is empty or blank (widened to the field's type).
  std::optional<int64_t> defaultIfEmpty;
  // A new empty value (an empty map or list) when the cell is empty or blank.
  bool newIfEmpty = false;
  // The cell's number is clamped to [first, second] before conversion.
  std::optional<std::pair<double, double>> range;
};

struct SheetField {
  // The JSON key: the field's own name, which matches a header without any declaration.
  std::string_view name;
  std::vector<std::string_view> columnNames;
  FieldType type;
  std::optional<int64_t> defaultIfEmpty;
  bool newIfEmpty = false;
  std::optional<std::pair<double, double>> range;
  // 0 for the root base's fields, 1 for the next type down, and so on.
  size_t level = 0;
  // Field values in FieldType's value form (see Common/Json/FieldValueForm.h) on a record made by Create.
  std::function<void(void* record, const nlohmann::json& value)> set;
  std::function<nlohmann::json(const void* record)> get;

  // The header an import writes.
  [[nodiscard]] std::string_view ColumnName() const {
    return columnNames.empty() ? name : columnNames.front();
  }
};

class RecordSheet {
 public:
  RecordSheet(std::string_view fullTypeName, std::string_view sheetName, std::vector<SheetField> fields)
      : fullTypeName_(fullTypeName), sheetName_(sheetName), fields_(std::move(fields)) {}
  virtual ~RecordSheet() = default;
  RecordSheet(const RecordSheet&) = delete;
  RecordSheet& operator=(const RecordSheet&) = delete;

  [[nodiscard]] std::string_view FullTypeName() const { return fullTypeName_; }
  [[nodiscard]] std::string_view SheetName() const { return sheetName_; }
  // The root base's fields first, each level in its field list's order: the importer's columns.
  [[nodiscard]] const std::vector<SheetField>& Fields() const { return fields_; }
  // The type's own fields first, then each base's up to the root: the order the exporter reads them.
  [[nodiscard]] std::vector<const SheetField*> ExporterOrder() const;

  // A record with its default field values.
  [[nodiscard]] virtual std::shared_ptr<void> Create() const = 0;
  // The record as the definitions document holds it, every field written.
  [[nodiscard]] virtual nlohmann::ordered_json ToJson(const void* record) const = 0;
  // Reads a record written with its JSON keys (any letter case); a value that does not fit throws
  // Common::Json::JsonReadError.
  [[nodiscard]] virtual std::shared_ptr<void> FromJson(const nlohmann::ordered_json& json) const = 0;

 private:
  std::string_view fullTypeName_;
  std::string_view sheetName_;
  std::vector<SheetField> fields_;
};

}  // namespace TW::RH::ExportLib
