// The player's music and sound-effect switches: saved, and announced to the presentation side, which
// turns them into mixer volumes.
#pragma once

#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/Audio/Types/AudioState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Audio {

class AudioManager final : public StateManager<Types::AudioState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::AudioManager;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool MusicEnabled() const { return state_->musicEnabled; }
  [[nodiscard]] bool SoundFxEnabled() const { return state_->soundFxEnabled; }
  // A new value is stored, saved with the next save of all states and announced; the value already
  // held changes nothing and announces nothing.
  void SetMusicEnabled(bool enabled);
  void SetSoundFxEnabled(bool enabled);

  // Listeners, with the new value.
  Signal<bool> OnMusicStateChanged;
  Signal<bool> OnSoundFxStateChanged;

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<Types::AudioState>(); }

 private:
  void Switch(bool Types::AudioState::*field, bool enabled, Signal<bool>& changed);
};

}  // namespace TW::RH::CoreLogic::Audio
