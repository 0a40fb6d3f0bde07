/*
 * Keeps a record's fields as untyped pointers, each paired with functions that know its type, and
 * walks them in the order they were added to write or read a record. Both `ReadMembers` overloads
 * share one template, `Read`.
 */
#include "Common/Json/JsonFields.h"

namespace TW::RH::Common::Json::Detail {

FieldTable::~FieldTable() {
  for (const auto& field : fields_) field.operations->destroy(field.field);
}

void FieldTable::Reserve(size_t count) {
  fields_.reserve(count);
}

void FieldTable::Add(const void* field, const FieldOperations& operations, std::string_view key,
                     FieldMode mode, bool hasDefault) {
  try {
    fields_.push_back({.field = field,
                       .operations = &operations,
                       .key = key,
                       .renderedKey = JsonWriter::RenderKey(key),
                       .mode = mode,
                       .hasDefault = hasDefault});
  } catch (...) {
    // The table owns `field` from the call on, and the destructor reaches only listed fields, so
    // one that could not be appended is destroyed here.
    operations.destroy(field);
    throw;
  }
}

void FieldTable::WriteMembers(JsonWriter& w, const void* record) const {
  for (const auto& field : fields_) {
    w.RenderedKey(field.renderedKey);
    field.operations->write(field.field, w, record);
  }
}

template <class J>
void FieldTable::Read(const J& object, void* record, const ReadOptions& options) const {
  for (const auto& field : fields_) {
    const J* value = FindKey(object, field.key, options.caseInsensitiveKeys);
    if (value == nullptr) {
      // Without a default, an absent key leaves the member as it was.
      if (field.hasDefault) field.operations->setDefault(field.field, record);
      continue;
    }
    ReadOptions inner = options;
    // A field's own mode replaces the caller's: Strict inside a tolerant read gives false, while
    // Inherit keeps true.
    if (field.mode != FieldMode::Inherit) inner.tolerant = field.mode == FieldMode::Tolerant;
    // A field's read throws only when strict.
    try {
      if constexpr (std::is_same_v<J, nlohmann::json>) {
        field.operations->read(field.field, *value, record, inner);
      } else {
        field.operations->readOrdered(field.field, *value, record, inner);
      }
    } catch (const JsonReadError& error) {
      // Each level puts its key in front as the error travels outward: `[2].count` becomes
      // `items[2].count`.
      throw error.WithinKey(field.key);
    }
  }
}

void FieldTable::ReadMembers(const nlohmann::json& object, void* record, const ReadOptions& options) const {
  Read(object, record, options);
}

void FieldTable::ReadMembers(const nlohmann::ordered_json& object, void* record,
                             const ReadOptions& options) const {
  Read(object, record, options);
}

}  // namespace TW::RH::Common::Json::Detail
