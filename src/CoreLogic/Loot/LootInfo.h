// One cell of a drop table: the chance of the drop and how many items it gives, written "chance|count"
// ("0.25|2": one time in four, two items). A chance of 1 or more always drops.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TW::RH::CoreLogic::Loot {

// A drop cell that does not read as "chance|count".
class LootFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LootInfo {
  float Chance = 0.0f;
  int32_t Count = 0;

  bool operator==(const LootInfo&) const = default;

  // The cell split at "|": the first part (trimmed) is the chance with a dot as decimal separator, the
  // second (trimmed) the count; further parts are not read. Throws LootFormatError
  // "In <cell> error <reason>" when a part is missing or is not a number.
  [[nodiscard]] static LootInfo Parse(std::string_view text);
};

}  // namespace TW::RH::CoreLogic::Loot
