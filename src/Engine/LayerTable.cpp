/*
 * Maps layer indexes to names in a fixed array, searched linearly, where an empty string marks an
 * unnamed layer.
 */
#include "Engine/LayerTable.h"

#include <utility>

namespace TW::RH::Engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void LayerTable::SetName(int index, std::string name) {
  if (index < 0 || index >= kCount) return;
  names_[static_cast<size_t>(index)] = std::move(name);
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Without this check an empty name would match the first unnamed layer, index 3 in a new table.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string_view LayerTable::LayerToName(int index) const {
  if (index < 0 || index >= kCount) return {};
  return names_[static_cast<size_t>(index)];
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (const auto name : names) {
    const int layer = NameToLayer(name);
    // The unsigned 1u keeps the shift valid for layer 31; "Default" and "UI" give 1 | 32 = 33.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace TW::RH::Engine
