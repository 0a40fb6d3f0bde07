#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"

#include <algorithm>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

void LevelSpawnGroup::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
}

void LevelSpawnGroup::OnAwake() {
  const CoreLogic::BattleLogic::BattleStageData* stage =
      battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  if (stage == nullptr || !stage->LevelData) return;
  if (stage->LevelData->Id() != levelId_) GetGameObject().SetActive(false);
}

bool LevelSpawnGroup::ServesLevel(const Engine::World& world, const std::string& levelId) {
  std::vector<LevelSpawnGroup*> groups;
  world.FindObjectsOfType(groups);
  return std::any_of(groups.begin(), groups.end(),
                     [&levelId](const LevelSpawnGroup* group) { return group->LevelId() == levelId; });
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
