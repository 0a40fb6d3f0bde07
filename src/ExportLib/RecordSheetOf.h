// SheetOf: the sheet of a record type, built from its JSON field list and a sheet declaration. Heavy
// (it instantiates the record's reads and writes): only the files that declare sheets include it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Common/Json/JsonFields.h"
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
  std::vector<SheetField> fields;
  size_t position = 0;
  T::JsonFields().ForEach([&](const auto& descriptor) {
    using Descriptor = std::decay_t<decltype(descriptor)>;
    using Member = typename Descriptor::MemberType;
    const size_t index = position++;
    if constexpr (kHasValueForm<Member>) {
    FieldType type = TypeOf<Member>();
    // A field whose converter carries the enumeration's names (EnumByName, EnumByNumber) lends them.
    if constexpr (std::is_enum_v<Member> && requires { descriptor.ValueConverter().names; }) {
      if (type.members.empty()) {
        for (const auto& entry : descriptor.ValueConverter().names)
          type.members.push_back({static_cast<int64_t>(entry.value), entry.name});
      }
    }
    SheetField field;
    field.name = descriptor.Key();
    field.type = std::move(type);
    for (const size_t count : baseFieldCounts) field.level += index >= count ? 1 : 0;
    const auto member = descriptor.MemberPointer();
    field.set = [member](void* record, const nlohmann::json& value) {
      AssignValue(value, static_cast<T*>(record)->*member);
    };
    field.get = [member](const void* record) { return ValueOf(static_cast<const T*>(record)->*member); };
    fields.push_back(std::move(field));
    }
  });
  Detail::ApplyDeclarations(sheetName, fields, columns);
  return std::make_unique<Detail::RecordSheetOf<T>>(fullTypeName, sheetName, std::move(fields));
}

}  // namespace TW::RH::ExportLib
