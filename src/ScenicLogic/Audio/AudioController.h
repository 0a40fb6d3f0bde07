// The game's one audio service, kept across scene loads: turns the player's music and sound-effect
// switches into the volumes of the mixer groups, fades them at start, on pause and when a chapter load
// begins, and plays the interface sounds.
//
// Every fade runs on real time (it also runs while the game is paused). A group has at most one fade:
// a new fade of a group replaces the one still running, so the last request always decides the volume.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Events/EventManager.h"
#include "Common/Signal.h"
#include "CoreLogic/Audio/AudioManager.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Audio/UIAudioController.h"
#include "ScenicLogic/Audio/UISounds.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"

namespace TW::RH::ScenicLogic::Audio {

class AudioController final : public Injection::ImmortalSceneSingleton<AudioController> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.AudioController";

  static constexpr float LowerVolumeBound = -80.0f;  // dB, silent
  static constexpr float UpperVolumeBound = 0.0f;    // dB, full
  static constexpr double FadeInDuration = 1.0;      // seconds
  static constexpr double FadeOutDuration = 3.0;
  static constexpr double FadeStateChangedDuration = 0.1;
  static constexpr std::string_view MusicVolume = "MusicVolume";
  static constexpr std::string_view UIVolume = "UIVolume";
  static constexpr std::string_view BattleVolume = "BattleVolume";

  void Awake() override;
  void OnDestroy() override;

  // Once, after the managers are set up: takes the bus, the switches, the audio system, the tweens and
  // the content from the provider in force, loads the interface sound table, subscribes, and fades every
  // switched-on group in from silence over 1 s. A switched-off group is set silent at once.
  void Initialize();

  void PlaySound(UISounds sound);
  void PlaySoundLoop(UISounds sound);
  void StopSound();

  // The game pauses or resumes: the battle group fades out or in over 0.1 s, only while sound effects
  // are on.
  void MuteBattle();
  void UnMuteBattle();

  // Sets a group's volume parameter at once (decibels), ending its fade.
  void SetVolume(std::string_view group, float decibels);
  void FadeInVolume(std::string_view group, double seconds) {
    FadeVolume(group, LowerVolumeBound, UpperVolumeBound, seconds);
  }
  void FadeOutVolume(std::string_view group, double seconds) {
    FadeVolume(group, UpperVolumeBound, LowerVolumeBound, seconds);
  }
  // Sets the group to `start` at once, then moves it to `end` over `seconds` of real time, replacing
  // the group's running fade.
  void FadeVolume(std::string_view group, float start, float end, double seconds);

  // The group's volume now; none for an unknown parameter or before Initialize.
  [[nodiscard]] std::optional<float> Volume(std::string_view group) const;
  [[nodiscard]] UIAudioController* UiSfxController() const { return uiSfxController_; }

  void OnStartLoadingChapter(const StartLoadingChapterEvent&);

 private:
  void OnMusicStateChanged(bool enabled);
  void OnSoundFxStateChanged(bool enabled);
  void FadeSwitch(std::string_view group, bool enabled, double seconds);
  void KillFade(std::string_view group);

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Audio::AudioManager> audioManager_;
  std::shared_ptr<Engine::Audio::AudioSystem> audio_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  UIAudioController* uiSfxController_ = nullptr;
  std::unordered_map<std::string, Engine::Tween::Tween> fades_;
  Connection musicChanged_;
  Connection soundFxChanged_;
};

}  // namespace TW::RH::ScenicLogic::Audio
