/*
 * Turns a talent's kind, level and parameters into the strings the widgets show, keeping no state.
 * The texts still work without a localisation, because Translate falls back to the key and Format
 * is static.
 */
#include "ScenicLogic/Meta/Talents/TalentTexts.h"

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/Debug.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

std::string Translate(const Localization::LocalizationManager* localization, std::string_view key) {
  return localization ? localization->GetTranslation(key) : std::string(key);
}

std::string LevelCaption(const Localization::LocalizationManager* localization,
                         const CoreLogic::Talents::TalentBase& talent, int32_t level) {
  // With a highest level of 10, level 10 gives the maximum text and level 9 passes "9" to the
  // level text.
  if (level == talent.MaxLevel()) return Translate(localization, "Window_talents_max");
  return Localization::LocalizationManager::Format(Translate(localization, "Item_level_sort"),
                                                   {std::to_string(level)});
}

std::string FormattedValue(const CoreLogic::Talents::TalentBase& talent, int32_t level) {
  return Localization::LocalizationManager::Format(std::string(talent.StringFormat()),
                                                   {fmt::format("{}", talent.GetParam(level, 0))});
}

std::string TalentSprite(GameResources::AtlasSpritesResource* sprites, CoreLogic::Talents::TalentType type) {
  std::string sprite;
  if (sprites == nullptr ||
      !sprites->TryGetSpriteById(std::string(TW::RH::Common::EnumToString(type)), sprite)) {
    // A null table and a missing sprite both end here. The empty result is made afresh, so nothing
    // a failed lookup wrote into sprite gets out.
    CoreLogic::Debug::LogError("Talent sprite data can't be null.");
    return {};
  }
  return sprite;
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
