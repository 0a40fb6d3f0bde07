// Names the unlock key of each kind of HUD window button, in authored (priority) order. Authored as
// content: {"items": [{"battleWindowType": 1, "key": "shop_button"}, ...]}.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/BattleWindowType.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::ScenicLogic::Battle::UI {

struct LevelsToUnlockIconsItem {
  Controllers::BattleWindowButtons::BattleWindowType battleWindowType{};
  std::string key;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LevelsToUnlockIconsItem>& JsonFields();
};

struct LevelsToUnlockIcons {
  std::vector<LevelsToUnlockIconsItem> items;

  // The key of the first pair of `type`; none when the type is not listed.
  [[nodiscard]] std::optional<std::string> GetKey(
      Controllers::BattleWindowButtons::BattleWindowType type) const {
    for (const auto& item : items)
      if (item.battleWindowType == type) return item.key;
    return std::nullopt;
  }

  // The table at `path` of the packed content; none when the path is empty or the file does not read.
  [[nodiscard]] static std::shared_ptr<const LevelsToUnlockIcons> Load(const Engine::Resources* resources,
                                                                       std::string_view path);

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LevelsToUnlockIcons>& JsonFields();
};

// The level no player reaches: what a key that the unlock table lacks waits for.
inline constexpr int32_t kNeverUnlocked = std::numeric_limits<int32_t>::max();

// The unlock level of `key` in the definitions' unlock table. A key no row carries stays locked
// (kNeverUnlocked) and is reported as a definitions error. No key (a kind the authored table does not
// list), or a game without definitions, opens at level 0.
[[nodiscard]] int32_t UnlockLevel(const CoreLogic::Defaults::DefsManager* defs,
                                  const std::optional<std::string>& key);

}  // namespace TW::RH::ScenicLogic::Battle::UI
