// The texts of a rarity that item ids embed: tarot card ids name their rarity in lower case with
// underscores ("card_moon_enchanted_epic").
#pragma once

#include <cctype>
#include <string>

#include "Common/EnumNames.h"
#include "CoreLogic/Equipment/Rarity.h"

namespace TW::RH::CoreLogic::Equipment {

struct RarityExtensions {
  // The member name split before every capital but the first, lower case, joined with "_":
  // "common", "enchanted_epic".
  [[nodiscard]] static std::string GetRarityUnderscoredId(Rarity rarity) {
    std::string text;
    for (const char c : TW::RH::Common::EnumToString(rarity)) {
      if (std::isupper(static_cast<unsigned char>(c)) && !text.empty()) text += '_';
      text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
  }

  // `id` with every occurrence of the rarity `from` written as the rarity `to`:
  // ("card_moon_rare", Rare, Epic) gives "card_moon_epic".
  [[nodiscard]] static std::string ReplaceRarityInId(std::string id, Rarity from, Rarity to) {
    const std::string old = GetRarityUnderscoredId(from);
    const std::string replacement = GetRarityUnderscoredId(to);
    for (size_t at = id.find(old); at != std::string::npos; at = id.find(old, at + replacement.size()))
      id.replace(at, old.size(), replacement);
    return id;
  }
};

}  // namespace TW::RH::CoreLogic::Equipment
