// The 32 named layers an object can be on, and masks built from their names.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace TW::RH::Engine {

class LayerTable {
 public:
  static constexpr int kCount = 32;

  // Starts with the built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
  LayerTable();

  // Names layer `index` (0..31); an index out of range is ignored. An empty name frees the layer.
  void SetName(int index, std::string name);
  // The layer of that name, or -1.
  [[nodiscard]] int NameToLayer(std::string_view name) const;
  // The name of layer `index`, or empty text.
  [[nodiscard]] std::string_view LayerToName(int index) const;
  // One bit per named layer; unknown names add no bit.
  [[nodiscard]] uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace TW::RH::Engine
