// Scene markers of a battle place: where the hero first enters a chapter (`PlayerStartPoint`), where he
// comes back after a death (`PlayerRespawnPoint`), and the object that marks a chapter's world
// (`ChapterData`, namesake of the rules side's chapter definition). They hold no data.
#pragma once

#include <string_view>

#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

class PlayerStartPoint final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.PlayerStartPoint";
};

class PlayerRespawnPoint final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.PlayerRespawnPoint";
};

class ChapterData final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.ChapterData";
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
