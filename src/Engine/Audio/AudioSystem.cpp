/*
 * Advances the back-end before refreshing sources, so one-shots that end in this step are dropped
 * in it.
 */
#include "Engine/Audio/AudioSystem.h"

namespace TW::RH::Engine::Audio {

void AudioSystem::Update(double seconds) {
  backend_.Update(seconds);
  for (AudioSource* source : sources_) source->Refresh();
}

}  // namespace TW::RH::Engine::Audio
