// The chapter world's spawn points placed by hand for one level (switched off on other levels' stages,
// as every level object group is): the level's own waves are built instead only where no such group
// serves it.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Levels/LevelObjectGroup.h"

namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::SpawnSystem {

class LevelSpawnGroup final : public Battle::Levels::LevelObjectGroup {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.LevelSpawnGroup";

  // Keys: ScenicLogic/SpawnSystem/SpawnSystemFields.cpp
  static const Json::Fields<LevelSpawnGroup>& JsonFields();

  // Whether an active group of `world` serves the level `levelId`.
  [[nodiscard]] static bool ServesLevel(const Engine::World& world, const std::string& levelId);
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
