/*
 * Both setters pass a member pointer and the matching signal to one shared routine, so the two
 * switches compare, store, save and announce in the same way; the manager is registered as a
 * singleton.
 */
#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Audio {

void AudioManager::SetMusicEnabled(bool enabled) {
  Switch(&Types::AudioState::musicEnabled, enabled, OnMusicStateChanged);
}

void AudioManager::SetSoundFxEnabled(bool enabled) {
  Switch(&Types::AudioState::soundFxEnabled, enabled, OnSoundFxStateChanged);
}

void AudioManager::Switch(bool Types::AudioState::*field, bool enabled, Signal<bool>& changed) {
  // shared_ptr has no ->* operator, hence get(); the state must already exist when a setter is
  // called.
  if (state_.get()->*field == enabled) return;
  state_.get()->*field = enabled;
  // The value is stored and saved before the signal, so a listener that reads the manager back
  // sees the new value.
  Save();
  changed.Emit(enabled);
}

}  // namespace TW::RH::CoreLogic::Audio

namespace TW::RH::CoreLogic::Container {

void RegisterAudioManager(ServiceCollection& services) {
  services.AddSingleton<Audio::AudioManager>();
}

}  // namespace TW::RH::CoreLogic::Container
