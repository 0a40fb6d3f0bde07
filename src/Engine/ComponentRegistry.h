// The component types content may name, by their full type name: one Register line per type. Content
// reads a component's fields through the type's field list (`JsonFields()`, Common/Json/Fields.h), if any.
//
//   class Spinner : public Component {
//    public:
//     static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Spinner";
//     // Keys: the feature's Fields.cpp ("speed", "target": a Handle<Transform>)
//     static const Common::Json::Fields<Spinner>& JsonFields();
//     ...
//   };
//   registry.Register<Spinner>();
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"

namespace TW::RH::Engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string typeName;
    // Plain functions, not std::function: each registered type would instantiate two of those.
    Component& (*add)(GameObject&) = nullptr;
    // Reads `fields` into the component; throws Common::Json::JsonReadError.
    void (*readFields)(Component&, const nlohmann::ordered_json& fields) = nullptr;
  };

  // T needs a default constructor and `static constexpr std::string_view kFullTypeName`. Registering a
  // second type under a taken name throws.
  template <class T>
  void Register() {
    static_assert(std::is_default_constructible_v<T>, "content builds components without arguments");
    Entry entry;
    entry.typeName = std::string(T::kFullTypeName);
    entry.add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    entry.readFields = [](Component& component, const nlohmann::ordered_json& fields) {
      if constexpr (Common::Json::HasJsonFields<T>) {
        T::JsonFields().Read(fields, static_cast<T&>(component), {});
      } else {
        RequireNoFields(fields);
      }
    };
    Add(std::move(entry));
  }

  // None for a name nobody registered.
  [[nodiscard]] const Entry* Find(std::string_view typeName) const;

 private:
  void Add(Entry entry);
  // Throws Common::Json::JsonReadError unless `fields` is empty.
  static void RequireNoFields(const nlohmann::ordered_json& fields);

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace TW::RH::Engine
