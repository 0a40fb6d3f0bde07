/*
 * Listens to the pause service and applies each state change to the world's time scale and the
 * battle sounds. Start registers the listener and OnDestroy removes it.
 */
#include "ScenicLogic/Battle/UI/Pause/PauseController.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/AudioController.h"

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

void PauseController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  pauseManager_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
}

void PauseController::Start() {
  // listening_ keeps a second Start from registering twice and tells OnDestroy whether there is
  // anything to remove.
  if (!pauseManager_ || listening_) return;
  listening_ = true;
  pauseManager_->AddListener(std::static_pointer_cast<PauseController>(shared_from_this()), false);
}

void PauseController::OnDestroy() {
  if (pauseManager_ && listening_)
    pauseManager_->RemoveListener(std::static_pointer_cast<PauseController>(shared_from_this()));
  listening_ = false;
  // A scene left while paused must not leave the next one frozen.
  GetWorld().GetTime().SetTimeScale(1.0f);
}

void PauseController::PauseStateChanged(bool paused) {
  // Set before the audio check, so the clock follows the pause even with no audio controller.
  // Resuming sets 1, whatever the scale was before.
  GetWorld().GetTime().SetTimeScale(paused ? 0.0f : 1.0f);
  Audio::AudioController* audio = Audio::AudioController::Instance();
  if (audio == nullptr) return;
  if (paused) {
    audio->MuteBattle();
  } else {
    audio->UnMuteBattle();
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
