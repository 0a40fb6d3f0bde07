// The sounds of battle characters and loot, played when their owners tell them to. Every source plays in
// the "Battle" mixer group, so pausing mutes them together. Clips are resource paths ("Audio/Battle/Hit").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Audio {

// Shared by the battle sound components: the audio system from the global provider and sources made in
// the battle group.
class BattleSoundComponent : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kMixerGroup = "Battle";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override { ReleaseSources(); }

 protected:
  // A new source in the battle group, or none without an audio system.
  [[nodiscard]] std::unique_ptr<Engine::Audio::AudioSource> MakeSource() const;
  // Plays `clip` once on `source`; nothing for an empty clip or no source.
  static void PlayOnce(Engine::Audio::AudioSource* source, const std::string& clip);
  virtual void ReleaseSources() {}

  std::shared_ptr<Engine::Audio::AudioSystem> audio_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
};

class CharacterAudioController : public BattleSoundComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.CharacterAudioController";

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<CharacterAudioController>& JsonFields();

  // When a projectile hits the character or the hero takes damage.
  void PlayDamageSound() { PlayOnce(audioSource_.get(), damageSound_); }
  [[nodiscard]] Engine::Audio::AudioSource* Source() const { return audioSource_.get(); }

 protected:
  void OnAwake() override { audioSource_ = MakeSource(); }
  void ReleaseSources() override { audioSource_.reset(); }

  std::unique_ptr<Engine::Audio::AudioSource> audioSource_;
  std::string damageSound_;
};

struct WeaponSound {
  CoreLogic::Equipment::WeaponType type = CoreLogic::Equipment::WeaponType::Knife;
  std::string clip;

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<WeaponSound>& JsonFields();
};

class PlayerAudioController final : public CharacterAudioController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.PlayerAudioController";
  // Shots and steps vary their pitch in this range.
  static constexpr float kMinPitch = 0.9f;
  static constexpr float kMaxPitch = 1.1f;

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<PlayerAudioController>& JsonFields();

  // Sets the shot source's pitch to a random value in 0.9..1.1, then plays the clip of the first weapon
  // sound of that type (a type without one stays silent, its pitch still changed).
  void PlayShotSound(CoreLogic::Equipment::WeaponType type);
  // Starts the looping steps unless they play; every clip length the step pitch is drawn anew.
  void PlayStepSound();
  void StopStepSound();
  void PlaySpawnSound() { PlayOnce(audioSource_.get(), spawnSound_); }
  void PlayLevelUpSound() { PlayOnce(audioSource_.get(), levelupSound_); }
  void PlayDeathSound() { PlayOnce(audioSource_.get(), deathSound_); }
  void PlayFallSound() { PlayOnce(audioSource_.get(), fallSound_); }

  [[nodiscard]] Engine::Audio::AudioSource* ShotSource() const { return shotSource_.get(); }
  [[nodiscard]] Engine::Audio::AudioSource* StepSource() const { return stepSource_.get(); }

 protected:
  void OnAwake() override;
  void ReleaseSources() override;

 private:
  [[nodiscard]] float RandomPitch();

  std::unique_ptr<Engine::Audio::AudioSource> stepSource_;
  std::unique_ptr<Engine::Audio::AudioSource> shotSource_;
  std::string stepSound_;
  std::vector<WeaponSound> weaponSounds_;
  std::string spawnSound_;
  std::string levelupSound_;
  std::string deathSound_;
  std::string fallSound_;
  TW::RH::Common::Reactive::Disposable stepTimer_;
};

struct EnemySound {
  std::string Name;
  std::string Clip;

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<EnemySound>& JsonFields();
};

class EnemyAudioController final : public CharacterAudioController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.EnemyAudioController";

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<EnemyAudioController>& JsonFields();

  // Plays the first sound of that name (exact), only when it has a clip and the enemy's object is active.
  void PlaySound(std::string_view name);
  void PlayAttackSound() { PlaySound("attack"); }
  void PlayDeathSound() { PlaySound("death"); }
  // Only with IsCollisionSound, and only while the enemy's source plays nothing.
  void PlayCollisionSound();

  bool IsCollisionSound = false;

 private:
  std::vector<EnemySound> allSounds_;
};

class LootAudioController final : public BattleSoundComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Audio.LootAudioController";

  // Keys: ScenicLogic/Audio/AudioFields.cpp
  static const Json::Fields<LootAudioController>& JsonFields();

  void PlaySpawnLoot() { PlayOnce(audioSource_.get(), spawnLootSound_); }
  void PlaySpawnItem() { PlayOnce(audioSource_.get(), spawnItemSound_); }
  void PlayCollectLoot() { PlayOnce(audioSource_.get(), collectLootSound_); }
  void PlayCollectHeart() { PlayOnce(audioSource_.get(), collectHeartSound_); }

 protected:
  void OnAwake() override { audioSource_ = MakeSource(); }
  void ReleaseSources() override { audioSource_.reset(); }

 private:
  std::unique_ptr<Engine::Audio::AudioSource> audioSource_;
  std::string spawnLootSound_;
  std::string spawnItemSound_;
  std::string collectLootSound_;
  std::string collectHeartSound_;
};

}  // namespace TW::RH::ScenicLogic::Audio
