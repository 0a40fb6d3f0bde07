/*
 * Work passes through three stages: Awake secures the interface sound player, Initialize fetches
 * the shared services and sets the starting volumes, and afterwards events and switch signals
 * start fades until OnDestroy detaches them. Requests to change a volume go through SetVolume,
 * which ends the group's tween before it writes to the mixer; FadeVolume builds on it and records
 * the new tween in fades_. Services may be absent, so their pointers are tested before use.
 */
#include "ScenicLogic/Audio/AudioController.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Audio {

void AudioController::Awake() {
  ImmortalSceneSingleton::Awake();
  // The base Awake can leave this object destroyed, and then no sound player may be looked up or
  // added.
  if (IsDestroyed()) return;
  uiSfxController_ = GetComponent<UIAudioController>();
  if (uiSfxController_ == nullptr) uiSfxController_ = &GetGameObject().AddComponent<UIAudioController>();
}

void AudioController::Initialize() {
  auto& provider = Services();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  audioManager_ = provider.GetService<CoreLogic::Audio::AudioManager>();
  audio_ = provider.GetService<Engine::Audio::AudioSystem>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  UISoundResources sounds;
  if (const auto resources = provider.GetService<Engine::Resources>()) {
    // A table that cannot be loaded becomes an empty one, so later lookups find no clip and the
    // interface sounds stay silent.
    sounds = resources->Load<UISoundResources>(UISoundResources::kPath).value_or(UISoundResources{});
  }
  if (uiSfxController_ != nullptr) uiSfxController_->Initialize(audio_, std::move(sounds));

  // The check keeps a repeated Initialize from subscribing the same handler twice.
  if (eventManager_ && !eventManager_->IsSubscribed<&AudioController::OnStartLoadingChapter>(this)) {
    eventManager_->SubscribeTo<&AudioController::OnStartLoadingChapter>(this);
  }
  if (!audioManager_) return;
  musicChanged_ = audioManager_->OnMusicStateChanged.Connect([this](bool on) { OnMusicStateChanged(on); });
  soundFxChanged_ =
      audioManager_->OnSoundFxStateChanged.Connect([this](bool on) { OnSoundFxStateChanged(on); });
  // A switched-off group is silenced rather than left at the mixer's starting volume.
  const auto start = [this](std::string_view group, bool enabled) {
    if (enabled) {
      FadeInVolume(group, FadeInDuration);
    } else {
      SetVolume(group, LowerVolumeBound);
    }
  };
  start(MusicVolume, audioManager_->MusicEnabled());
  start(UIVolume, audioManager_->SoundFxEnabled());
  start(BattleVolume, audioManager_->SoundFxEnabled());
}

void AudioController::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&AudioController::OnStartLoadingChapter>(this);
  musicChanged_.Disconnect();
  soundFxChanged_.Disconnect();
  // SetVolume erases the music entry from fades_, so it runs before the loop; erasing inside the
  // loop would invalidate the iteration.
  SetVolume(MusicVolume, LowerVolumeBound);
  for (auto& [group, fade] : fades_) fade.Kill();
  fades_.clear();
}

void AudioController::PlaySound(UISounds sound) {
  if (uiSfxController_ != nullptr) uiSfxController_->PlaySound(sound);
}

void AudioController::PlaySoundLoop(UISounds sound) {
  if (uiSfxController_ != nullptr) uiSfxController_->PlaySoundLoop(sound);
}

void AudioController::StopSound() {
  if (uiSfxController_ != nullptr) uiSfxController_->StopSound();
}

void AudioController::MuteBattle() {
  // With sound effects off the group already sits at -80 dB; a fade would first jump it to 0 dB
  // and let a burst of battle sound through.
  if (audioManager_ && audioManager_->SoundFxEnabled())
    FadeVolume(BattleVolume, UpperVolumeBound, LowerVolumeBound, FadeStateChangedDuration);
}

void AudioController::UnMuteBattle() {
  if (audioManager_ && audioManager_->SoundFxEnabled())
    FadeVolume(BattleVolume, LowerVolumeBound, UpperVolumeBound, FadeStateChangedDuration);
}

void AudioController::OnStartLoadingChapter(const StartLoadingChapterEvent&) {
  if (audioManager_ && audioManager_->MusicEnabled())
    FadeVolume(MusicVolume, UpperVolumeBound, LowerVolumeBound, FadeOutDuration);
}

void AudioController::OnMusicStateChanged(bool enabled) {
  FadeSwitch(MusicVolume, enabled, FadeStateChangedDuration);
}

void AudioController::OnSoundFxStateChanged(bool enabled) {
  FadeSwitch(UIVolume, enabled, FadeStateChangedDuration);
  FadeSwitch(BattleVolume, enabled, FadeStateChangedDuration);
}

void AudioController::FadeSwitch(std::string_view group, bool enabled, double seconds) {
  if (enabled) {
    FadeInVolume(group, seconds);
  } else {
    FadeOutVolume(group, seconds);
  }
}

void AudioController::KillFade(std::string_view group) {
  const auto it = fades_.find(std::string(group));
  if (it == fades_.end()) return;
  it->second.Kill();
  fades_.erase(it);
}

void AudioController::SetVolume(std::string_view group, float decibels) {
  KillFade(group);
  if (audio_) audio_->GetMixer().SetFloat(group, decibels);
}

// The start level is written before the tween exists, and the tween's getter reads the mixer, so
// the movement begins at `start`: a music fade-out writes 0 dB, then heads for -80 dB. A fade
// requested halfway through another therefore jumps to its own start instead of continuing from
// the current level.
void AudioController::FadeVolume(std::string_view group, float start, float end, double seconds) {
  SetVolume(group, start);
  if (!audio_ || !tweens_) return;
  Engine::Audio::Mixer& mixer = audio_->GetMixer();
  // The tween callbacks run after this call returns, so they capture an owned copy of the name;
  // the caller's string_view could dangle by then.
  const std::string name(group);
  auto fade = tweens_->To<float>([&mixer, name] { return mixer.GetFloat(name).value_or(0.0f); },
                                 [&mixer, name](const float& decibels) { mixer.SetFloat(name, decibels); },
                                 end, seconds);
  fade.SetUpdate(Engine::Tween::TimeKind::Real).SetLink(DestroyCancellationToken());
  fades_[name] = fade;
}

std::optional<float> AudioController::Volume(std::string_view group) const {
  if (!audio_) return std::nullopt;
  return audio_->GetMixer().GetFloat(group);
}

}  // namespace TW::RH::ScenicLogic::Audio
