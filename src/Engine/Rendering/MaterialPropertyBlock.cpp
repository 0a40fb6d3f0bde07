/*
 * Keeps name and value pairs in a vector and finds them by linear search; SetFloat overwrites a
 * name that is already stored, so names stay unique and the first match in a lookup is the only
 * one.
 */
#include "Engine/Rendering/MaterialPropertyBlock.h"

namespace TW::RH::Engine::Rendering {

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) {
  for (auto& [name, stored] : floats_) {
    if (name == property) {
      stored = value;
      return;
    }
  }
  floats_.emplace_back(std::string(property), value);
}

bool MaterialPropertyBlock::HasFloat(std::string_view property) const {
  for (const auto& [name, value] : floats_) {
    if (name == property) return true;
  }
  return false;
}

float MaterialPropertyBlock::GetFloat(std::string_view property) const {
  for (const auto& [name, value] : floats_) {
    if (name == property) return value;
  }
  return 0.0f;
}

}  // namespace TW::RH::Engine::Rendering
