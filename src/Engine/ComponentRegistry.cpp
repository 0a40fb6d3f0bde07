#include "Engine/ComponentRegistry.h"

namespace TW::RH::Engine {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) const {
  const auto it = entries_.find(std::string(typeName));
  return it != entries_.end() ? &it->second : nullptr;
}

void ComponentRegistry::Add(Entry entry) {
  if (entries_.contains(entry.typeName)) {
    throw std::logic_error("Component type '" + entry.typeName + "' is registered twice");
  }
  std::string name = entry.typeName;
  entries_.emplace(std::move(name), std::move(entry));
}

}  // namespace TW::RH::Engine
