/*
 * Plays clips through one owned audio source, created at wake-up or on demand and again after
 * ReleaseSources has dropped it; an empty clip never creates one.
 */
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcAudioController.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

Engine::Audio::AudioSource* NpcAudioController::Source() {
  if (!audioSource_) audioSource_ = MakeSource();
  return audioSource_.get();
}

void NpcAudioController::PlaySound(const std::string& clip) {
  if (clip.empty()) return;
  PlayOnce(Source(), clip);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
