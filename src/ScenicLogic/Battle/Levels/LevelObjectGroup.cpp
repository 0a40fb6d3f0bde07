/*
 * Compares the group's level id with that of the current stage on awake and switches the object
 * off on a mismatch.
 */
#include "ScenicLogic/Battle/Levels/LevelObjectGroup.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

void LevelObjectGroup::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
}

void LevelObjectGroup::OnAwake() {
  const CoreLogic::BattleLogic::BattleStageData* stage =
      battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  // The manager must be injected before this runs, or the group stays on for every level.
  if (stage == nullptr || !stage->LevelData) return;
  if (stage->LevelData->Id() != levelId_) GetGameObject().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels
