/*
 * Opens the entry window when the player steps into the trigger, after asking the mode's
 * controller whether a run is on; with no controller in the scene it opens all the same.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveEnter.h"

#include <memory>

#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

void MobsWaveEnter::OnPlayerInTrigger() {
  const MobsWaveController* mode = MobsWaveController::Instance();
  if (mode != nullptr && mode->IsPlaying()) return;
  OnPlayerEnter.Emit();
  RequestWindow(std::make_shared<Types::MobsWaveEnterWindowData>());
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
