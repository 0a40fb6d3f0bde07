// A closed list of the record types that may stand behind a base pointer in JSON, keyed by each
// type's full name (`static constexpr std::string_view kFullTypeName`). Objects carry the name
// under "$type"; a name is accepted with or without an assembly suffix ("A.B.C, Assembly-CSharp").
//
//   static const auto registry = Json::TypeRegistry<IDefinition>::Of<CommonData, IapDataContainer>();
//   Field("container", &Definitions::container, Json::ListOf(Json::Polymorphic(registry)))
//
// An unknown or missing name is a JsonReadError, so a tolerant list drops that element.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Common/Json/JsonConverters.h"

namespace TW::RH::Common::Json {

inline constexpr std::string_view kTypeKey = "$type";

// "A.B.C, Assembly-CSharp" -> "A.B.C"; commas inside [] (generic arguments) do not end the name.
[[nodiscard]] std::string_view TypeNameWithoutAssembly(std::string_view typeName);

template <class Base>
class TypeRegistry {
 public:
  struct Entry {
    std::string_view fullTypeName;
    std::type_index type;
    std::unique_ptr<Base> (*read)(const nlohmann::json&, const ReadOptions&);
    std::unique_ptr<Base> (*readOrdered)(const nlohmann::ordered_json&, const ReadOptions&);
    void (*writeMembers)(JsonWriter&, const Base&);
  };

  template <class... Derived>
  [[nodiscard]] static TypeRegistry Of() {
    return Of(std::vector<Entry>{MakeEntry<Derived>()...});
  }
  // A registry of entries made apart with EntryOf: a long list of heavy records then compiles in several
  // files rather than in one.
  [[nodiscard]] static TypeRegistry Of(std::vector<Entry> entries) {
    TypeRegistry registry;
    registry.entries_ = std::move(entries);
    return registry;
  }
  template <class Derived>
  [[nodiscard]] static Entry EntryOf() {
    return MakeEntry<Derived>();
  }

  [[nodiscard]] const Entry* FindByName(std::string_view typeName) const {
    const std::string_view name = TypeNameWithoutAssembly(typeName);
    for (const auto& entry : entries_) {
      if (entry.fullTypeName == name) return &entry;
    }
    return nullptr;
  }
  [[nodiscard]] const Entry* FindByType(const std::type_info& type) const {
    for (const auto& entry : entries_) {
      if (entry.type == std::type_index(type)) return &entry;
    }
    return nullptr;
  }
  [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }

  // {"$type":"<full name>", ...members}. A type outside the list is a programming error.
  void Write(JsonWriter& w, const Base& value) const {
    const Entry* entry = FindByType(typeid(value));
    if (entry == nullptr) throw std::logic_error("type not in the JSON type registry");
    w.BeginObject();
    w.Key(kTypeKey);
    w.String(entry->fullTypeName);
    entry->writeMembers(w, value);
    w.EndObject();
  }

  template <class J>
  [[nodiscard]] std::unique_ptr<Base> Read(const J& json, const ReadOptions& options) const {
    if (!json.is_object()) throw JsonReadError("expected an object");
    const auto name = json.find(kTypeKey);
    if (name == json.end() || !name->is_string()) throw JsonReadError("missing \"$type\"");
    const auto& text = name->template get_ref<const typename J::string_t&>();
    const Entry* entry = FindByName(text);
    if (entry == nullptr) throw JsonReadError("unknown type \"" + text + "\"");
    if constexpr (std::is_same_v<J, nlohmann::ordered_json>) {
      return entry->readOrdered(json, options);
    } else {
      return entry->read(json, options);
    }
  }

 private:
  template <class Derived>
  static Entry MakeEntry() {
    static_assert(std::is_base_of_v<Base, Derived>);
    return Entry{Derived::kFullTypeName, std::type_index(typeid(Derived)), &ReadAs<Derived, nlohmann::json>,
                 &ReadAs<Derived, nlohmann::ordered_json>, &WriteMembersOf<Derived>};
  }
  template <class Derived, class J>
  static std::unique_ptr<Base> ReadAs(const J& json, const ReadOptions& options) {
    auto value = std::make_unique<Derived>();
    Converter<Derived>{}.Read(json, *value, options);
    return value;
  }
  template <class Derived>
  static void WriteMembersOf(JsonWriter& w, const Base& value) {
    Derived::JsonFields().WriteMembers(w, static_cast<const Derived&>(value));
  }

  std::vector<Entry> entries_;
};

// For std::unique_ptr<Base> and std::shared_ptr<Base> members; null reads and writes as null.
// The registry must outlive the field list.
template <class Base>
struct PolymorphicConverter {
  const TypeRegistry<Base>* registry;

  void Write(JsonWriter& w, const std::unique_ptr<Base>& v) const { WritePointer(w, v.get()); }
  void Write(JsonWriter& w, const std::shared_ptr<Base>& v) const { WritePointer(w, v.get()); }

  template <class J>
  void Read(const J& json, std::unique_ptr<Base>& out, const ReadOptions& options) const {
    out = json.is_null() ? nullptr : registry->Read(json, options);
  }
  template <class J>
  void Read(const J& json, std::shared_ptr<Base>& out, const ReadOptions& options) const {
    out = json.is_null() ? nullptr : std::shared_ptr<Base>(registry->Read(json, options));
  }

 private:
  void WritePointer(JsonWriter& w, const Base* value) const {
    if (value == nullptr) return w.Null();
    registry->Write(w, *value);
  }
};

template <class Base>
[[nodiscard]] PolymorphicConverter<Base> Polymorphic(const TypeRegistry<Base>& registry) {
  return {&registry};
}

}  // namespace TW::RH::Common::Json
