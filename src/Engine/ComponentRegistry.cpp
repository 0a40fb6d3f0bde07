/*
 * Stores registered component types by full name, for content to look up.
 */
#include "Engine/ComponentRegistry.h"

#include <nlohmann/json.hpp>

namespace TW::RH::Engine {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
  const auto it = entries_.find(std::string(typeName));
  // The pointer survives later registrations, since rehashing an unordered_map does not move its
  // elements.
  return it != entries_.end() ? &it->second : nullptr;
}

void ComponentRegistry::Add(Entry entry) {
  if (entries_.contains(entry.typeName)) {
    throw std::logic_error("Component type '" + entry.typeName + "' is registered twice");
  }
  // The key is a separate copy because the entry, with its own typeName, is moved in the same
  // call.
  std::string name = entry.typeName;
  entries_.emplace(std::move(name), std::move(entry));
}

void ComponentRegistry::RequireNoFields(const nlohmann::ordered_json& fields) {
  if (!fields.empty()) throw Common::Json::JsonReadError("the type has no fields");
}

}  // namespace TW::RH::Engine
