// A row of the interface buttons unlocked by level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::UI {

struct UnlockUIButtonsData {
  std::string Key;
  int32_t LevelToUnlock = 0;

  // Keys: CoreLogic/UI/UIFields.cpp
  static const Json::Fields<UnlockUIButtonsData>& JsonFields();
};

// The unlock level of the first row with `key`; none when no row has it.
[[nodiscard]] inline std::optional<int32_t> GetLevel(const std::vector<UnlockUIButtonsData>& rows,
                                                     std::string_view key) {
  for (const UnlockUIButtonsData& row : rows)
    if (row.Key == key) return row.LevelToUnlock;
  return std::nullopt;
}

}  // namespace TW::RH::CoreLogic::UI
