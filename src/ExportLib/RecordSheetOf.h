// SheetOf: the sheet of a record type, built from its JSON field list (walked through the list's face) and a
// sheet declaration.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/Json/JsonDocument.h"
#include "Common/Json/JsonIo.h"
#include "ExportLib/RecordSheet.h"

namespace TW::RH::ExportLib {

namespace Detail {

template <class T>
class RecordSheetOf final : public RecordSheet {
 public:
  using RecordSheet::RecordSheet;

  [[nodiscard]] std::shared_ptr<void> Create() const override { return std::make_shared<T>(); }
  [[nodiscard]] nlohmann::ordered_json ToJson(const void* record) const override {
    return Common::Json::ToDocument(*static_cast<const T*>(record));
  }
  [[nodiscard]] std::shared_ptr<void> FromJson(const nlohmann::ordered_json& json) const override {
    auto record = std::make_shared<T>();
    Common::Json::Read(json, *record, {.caseInsensitiveKeys = true, .tolerant = false});
    return record;
  }
};

// The fields of T's list that have a cell, each with its level among T's bases.
template <class T>
struct SheetFieldsOf final : Common::Json::FieldVisitor<T> {
  explicit SheetFieldsOf(const std::vector<size_t>& baseFieldCounts) : baseFieldCounts(baseFieldCounts) {}

  void Visit(const Common::Json::FieldView<T>& view) override {
    const size_t index = position++;
    if (!view.type) return;
    SheetField field;
    field.name = view.key;
    field.type = *view.type;
    for (const size_t count : baseFieldCounts) field.level += index >= count ? 1 : 0;
    field.set = [set = view.set](void* record, const nlohmann::json& value) {
      set(*static_cast<T*>(record), value);
    };
    field.get = [get = view.get](const void* record) { return get(*static_cast<const T*>(record)); };
    fields.push_back(std::move(field));
  }

  const std::vector<size_t>& baseFieldCounts;
  size_t position = 0;
  std::vector<SheetField> fields;
};

// Copies the declarations onto the fields they name; a declaration of a key the record does not have
// (or of a field without a column) is a programming error.
void ApplyDeclarations(std::string_view sheetName, std::vector<SheetField>& fields,
                       const std::vector<ColumnDeclaration>& columns);

}  // namespace Detail

// `baseFieldCounts`: how many fields of T's list each base contributes, root first and cumulative (for
// Extend(Base::JsonFields(), ...) that is {Base::JsonFields().Count()}).
template <class T>
[[nodiscard]] std::unique_ptr<RecordSheet> SheetOf(std::string_view fullTypeName, std::string_view sheetName,
                                                   const std::vector<ColumnDeclaration>& columns = {},
                                                   const std::vector<size_t>& baseFieldCounts = {}) {
  Detail::SheetFieldsOf<T> walk(baseFieldCounts);
  T::JsonFields().ForEachField(walk);
  std::vector<SheetField> fields = std::move(walk.fields);
  Detail::ApplyDeclarations(sheetName, fields, columns);
  return std::make_unique<Detail::RecordSheetOf<T>>(fullTypeName, sheetName, std::move(fields));
}

}  // namespace TW::RH::ExportLib
