/*
 * Looks up a sound's clip in the loaded table and plays it on a single source, either as a
 * one-shot or as the source's own loop. Before Initialize, or without an audio system, there is no
 * source and the play and stop calls return early.
 */
#include "ScenicLogic/Audio/UIAudioController.h"

namespace TW::RH::ScenicLogic::Audio {

std::optional<std::string> UISoundResources::GetClip(UISounds name) const {
  for (const SFX& sfx : assets) {
    if (sfx.name == name) return sfx.clip;
  }
  return std::nullopt;
}

void UIAudioController::Initialize(std::shared_ptr<Engine::Audio::AudioSystem> audio,
                                   UISoundResources resources) {
  // The old source goes before audio_ is replaced, while the system that made it is still held.
  audioSource_.reset();
  audio_ = std::move(audio);
  resources_ = std::move(resources);
  if (!audio_) return;
  audioSource_ = audio_->CreateSource();
  audioSource_->SetGroup(std::string(kMixerGroup));
}

void UIAudioController::PlaySound(UISounds sound) {
  const auto clip = resources_.GetClip(sound);
  if (!clip || !audioSource_) return;
  audioSource_->PlayOneShot(*clip);
}

void UIAudioController::PlaySoundLoop(UISounds sound) {
  const auto clip = resources_.GetClip(sound);
  if (!clip || !audioSource_) return;
  audioSource_->SetClip(*clip);
  audioSource_->SetLoop(true);
  audioSource_->Play();
}

void UIAudioController::StopSound() {
  if (!audioSource_) return;
  audioSource_->SetLoop(false);
  audioSource_->Stop();
}

}  // namespace TW::RH::ScenicLogic::Audio
