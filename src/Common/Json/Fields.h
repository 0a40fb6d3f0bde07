// The face of a record's field list: all a record's header needs to declare one.
//
//   struct ItemState {
//     int32_t id = 0;
//     // Keys: Feature/FeatureFields.cpp
//     static const Common::Json::Fields<ItemState>& JsonFields();
//   };
//
// The list itself (MakeFields, Extend: JsonFields.h) is defined in the feature's Fields .cpp, so the files
// that only hold or pass a record never compile its reads and writes. One virtual call reads or writes a
// whole record; inside it, each field is one call of a plain function.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Common/FeatureNames.h"

namespace TW::RH::Common::Json {

class JsonWriter;
template <class T>
struct FieldView;
template <class Base>
class TypeRegistry;

// A value that does not fit its field. `Path()` names where it sits ("items[2].count").
class JsonReadError : public std::runtime_error {
 public:
  explicit JsonReadError(const std::string& reason, std::string path = {});

  [[nodiscard]] const std::string& Reason() const { return reason_; }
  [[nodiscard]] const std::string& Path() const { return path_; }
  // The same error seen from the enclosing object's member `key` or array element `index`.
  [[nodiscard]] JsonReadError WithinKey(std::string_view key) const;
  [[nodiscard]] JsonReadError WithinIndex(size_t index) const;

 private:
  std::string reason_;
  std::string path_;
};

struct ReadOptions {
  // Keys match exactly first, then without regard to ASCII case.
  bool caseInsensitiveKeys = false;
  // Tolerant: a value that cannot be read leaves its member at its default, and a list element or
  // map entry that cannot be read is left out. Strict: it fails the whole read. A field can fix
  // its own mode (FieldDescriptor::Strict/Tolerant), which then holds for everything inside it.
  bool tolerant = false;
};

// Receives the fields of a list in order (FieldView: FieldValueForm.h).
template <class T>
class FieldVisitor {
 public:
  virtual void Visit(const FieldView<T>& field) = 0;

 protected:
  ~FieldVisitor() = default;
};

// A record type declares its field list as `static const Fields<T>& JsonFields()` (see JsonFields.h).
template <class T>
concept HasJsonFields = requires {
  T::JsonFields();
};

template <class T>
class Fields {
 public:
  virtual ~Fields() = default;

  // {...every field in list order}
  virtual void Write(JsonWriter& w, const T& value) const = 0;
  // The members without the braces, for writers that add members of their own ("$type").
  virtual void WriteMembers(JsonWriter& w, const T& value) const = 0;
  // Reads an object (anything else throws JsonReadError), then lets the record check itself.
  virtual void Read(const nlohmann::json& json, T& value, const ReadOptions& options) const = 0;
  virtual void Read(const nlohmann::ordered_json& json, T& value, const ReadOptions& options) const = 0;
  // The fields alone, for a derived record's list that reads its base's first.
  virtual void ReadMembers(const nlohmann::json& json, T& value, const ReadOptions& options) const = 0;
  virtual void ReadMembers(const nlohmann::ordered_json& json, T& value,
                           const ReadOptions& options) const = 0;
  // Every field in list order, bases first (tools that list keys or columns).
  virtual void ForEachField(FieldVisitor<T>& visitor) const = 0;
  // How many fields the list has, a base's included.
  [[nodiscard]] virtual size_t Count() const = 0;
};

}  // namespace TW::RH::Common::Json
