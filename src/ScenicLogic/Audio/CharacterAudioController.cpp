/*
 * Play calls end in one-shots or, for steps, in a looping source. The sources are made in OnAwake
 * from the audio system that InjectServices fetched, so injection has to come first. Without an
 * audio system they stay null and the play calls do nothing. OnDestroy leads to ReleaseSources,
 * which the player's version extends before handing on to the base.
 */
#include "ScenicLogic/Audio/CharacterAudioController.h"

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Audio {

void BattleSoundComponent::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  audio_ = provider.GetService<Engine::Audio::AudioSystem>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

std::unique_ptr<Engine::Audio::AudioSource> BattleSoundComponent::MakeSource() const {
  if (!audio_) return nullptr;
  auto source = audio_->CreateSource();
  source->SetGroup(std::string(kMixerGroup));
  return source;
}

void BattleSoundComponent::PlayOnce(Engine::Audio::AudioSource* source, const std::string& clip) {
  if (source == nullptr || clip.empty()) return;
  source->PlayOneShot(clip);
}

void PlayerAudioController::OnAwake() {
  CharacterAudioController::OnAwake();
  shotSource_ = MakeSource();
  stepSource_ = MakeSource();
  if (stepSource_) {
    stepSource_->SetClip(stepSound_);
    stepSource_->SetLoop(true);
  }
}

void PlayerAudioController::ReleaseSources() {
  // The timer callback captures `this` and uses the step source, so it is ended before the sources
  // go.
  stepTimer_.Dispose();
  stepSource_.reset();
  shotSource_.reset();
  CharacterAudioController::ReleaseSources();
}

float PlayerAudioController::RandomPitch() {
  return GetWorld().GetRandom().Range(kMinPitch, kMaxPitch);
}

void PlayerAudioController::PlayShotSound(CoreLogic::Equipment::WeaponType type) {
  if (!shotSource_) return;
  shotSource_->SetPitch(RandomPitch());
  for (const WeaponSound& sound : weaponSounds_) {
    if (sound.type != type) continue;
    PlayOnce(shotSource_.get(), sound.clip);
    return;
  }
}

void PlayerAudioController::PlayStepSound() {
  if (!stepSource_ || stepSource_->IsPlaying()) return;
  stepSource_->Play();
  stepTimer_.Dispose();
  // A clip of 0.5 s gets a new pitch every 0.5 s of game time, the first one after 0.5 s. A length
  // of 0 starts no timer, and the steps loop at an unchanged pitch.
  const double period = stepSource_->ClipLength();
  if (!timers_ || period <= 0.0) return;
  stepTimer_ = timers_->Every(period, Engine::Timers::TimeKind::Game, [this] {
    if (stepSource_) stepSource_->SetPitch(RandomPitch());
  });
}

void PlayerAudioController::StopStepSound() {
  stepTimer_.Dispose();
  if (stepSource_) stepSource_->Stop();
}

void EnemyAudioController::PlaySound(std::string_view name) {
  for (const EnemySound& sound : allSounds_) {
    if (sound.Name != name) continue;
    // The search ends at the first matching name even when nothing is played, so a later duplicate
    // is never tried.
    if (!sound.Clip.empty() && GetGameObject().ActiveInHierarchy()) PlayOnce(audioSource_.get(), sound.Clip);
    return;
  }
}

void EnemyAudioController::PlayCollisionSound() {
  // Skipping while the source is busy keeps repeated contacts from piling up one-shots.
  if (!IsCollisionSound || !audioSource_ || audioSource_->IsPlayingAnything()) return;
  PlaySound("collision");
}

}  // namespace TW::RH::ScenicLogic::Audio
