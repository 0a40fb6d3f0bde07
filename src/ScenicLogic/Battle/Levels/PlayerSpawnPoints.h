// The hero's two spawn points of a chapter's world, by the stage type they serve: the start point for the
// first stage, the other point for every other stage.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/Chapters/StageData.h"
#include "Engine/Component.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

class PlayerSpawnPoints final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.PlayerSpawnPoints";

  // Older scene data names the points "_startPlayerSpawnPoint" and "_playerSpawnPoint".
  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<PlayerSpawnPoints>& JsonFields();

  [[nodiscard]] Vector3 GetPlayerSpawnPosition(CoreLogic::Chapters::StageType type) const {
    const auto& point =
        type == CoreLogic::Chapters::StageType::Start ? startPlayerSpawnPoint : playerSpawnPoint;
    return point ? point->Position() : Vector3(0.0f);
  }

  Engine::Handle<Engine::Transform> startPlayerSpawnPoint;
  Engine::Handle<Engine::Transform> playerSpawnPoint;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
