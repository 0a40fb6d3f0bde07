// What the talent grid and the upgrade result show of a talent: its level caption, its value in the
// talent's own format, and its icon.
#pragma once

#include <string>

#include "CoreLogic/Talents/TalentBase.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

// "Window_talents_max" at the talent's highest level, else "Item_level_sort" with the level.
[[nodiscard]] std::string LevelCaption(const Localization::LocalizationManager* localization,
                                       const CoreLogic::Talents::TalentBase& talent, int32_t level);
// The talent's first parameter at `level` (0 for a level without a row) in its format ("+{0}%").
[[nodiscard]] std::string FormattedValue(const CoreLogic::Talents::TalentBase& talent, int32_t level);
// The translation of `key`; the key itself without a localisation.
[[nodiscard]] std::string Translate(const Localization::LocalizationManager* localization,
                                    std::string_view key);
// The sprite of the talent's kind, named by the kind's member name; empty (and logged) when the table
// has none, so the icon stays blank rather than failing the refresh.
[[nodiscard]] std::string TalentSprite(GameResources::AtlasSpritesResource* sprites,
                                       CoreLogic::Talents::TalentType type);

}  // namespace TW::RH::ScenicLogic::Meta::Talents
