/*
 * Tells whether a level has a spawn group by collecting the world's LevelSpawnGroup objects and
 * comparing their level ids exactly; with no group found the answer is false.
 */
#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"

#include <algorithm>
#include <vector>

#include "Engine/World.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

bool LevelSpawnGroup::ServesLevel(const Engine::World& world, const std::string& levelId) {
  std::vector<LevelSpawnGroup*> groups;
  world.FindObjectsOfType(groups);
  return std::any_of(groups.begin(), groups.end(),
                     [&levelId](const LevelSpawnGroup* group) { return group->LevelId() == levelId; });
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
