/*
 * Loads the table of unlock keys and resolves a key to the level that opens its button. The two
 * steps fail in different directions: a missing key opens the feature, while a key that cannot be
 * resolved locks it.
 */
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"

#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Battle::UI {

std::shared_ptr<const LevelsToUnlockIcons> LevelsToUnlockIcons::Load(const Engine::Resources* resources,
                                                                     std::string_view path) {
  if (resources == nullptr || path.empty()) return nullptr;
  auto table = resources->Load<LevelsToUnlockIcons>(path);
  return table ? std::make_shared<const LevelsToUnlockIcons>(std::move(*table)) : nullptr;
}

int32_t UnlockLevel(const CoreLogic::Defaults::DefsManager* defs, const std::optional<std::string>& key) {
  if (defs == nullptr || !key) return 0;
  const auto& common = defs->CommonData();
  // Stays null when the definitions hold no common data or no unlock table; any key then ends at
  // kNeverUnlocked, not at 0.
  const auto* rows = common && common->UnlockUIButtons() ? &*common->UnlockUIButtons() : nullptr;
  if (const auto level = rows != nullptr ? CoreLogic::UI::GetLevel(*rows, *key) : std::nullopt) return *level;
  // A mistyped or dropped key must not open its feature to a new player.
  (void)CoreLogic::Defaults::Validation::DefinitionsValidator::CheckUnlockKey(rows, *key);
  return kNeverUnlocked;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
