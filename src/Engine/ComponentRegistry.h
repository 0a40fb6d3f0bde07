// The component types content may name, by their full type name: one Register line per type. Content
// reads a component's fields through the type's field list (`static const auto& JsonFields()`), if any.
//
//   class Spinner : public Component {
//    public:
//     static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Spinner";
//     static const auto& JsonFields() {
//       using namespace TW::RH::Common::Json;
//       static const auto fields = MakeFields<Spinner>(Field("speed", &Spinner::speed_),
//                                                      Field("target", &Spinner::target_));  // Handle<Transform>
//       return fields;
//     }
//     ...
//   };
//   registry.Register<Spinner>();
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonFields.h"
#include "Engine/GameObject.h"

namespace TW::RH::Engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string typeName;
    std::function<Component&(GameObject&)> add;
    // Reads `fields` into the component; throws Common::Json::JsonReadError.
    std::function<void(Component&, const nlohmann::ordered_json& fields)> readFields;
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
        Common::Json::Read(fields, static_cast<T&>(component), Common::Json::ReadOptions{});
      } else if (!fields.empty()) {
        throw Common::Json::JsonReadError("the type has no fields");
      }
    };
    Add(std::move(entry));
  }

  // None for a name nobody registered.
  [[nodiscard]] const Entry* Find(std::string_view typeName) const;

 private:
  void Add(Entry entry);

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace TW::RH::Engine
