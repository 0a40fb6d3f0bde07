// The timed hazards: `EnvironmentEffectController` plays its particles for `duration` seconds and opens its
// damage window (colliders on) from `damageDuration.x` to `damageDuration.y` seconds after its start,
// counted in ticks of 0.1 s; it returns to its pool once its particles report their stop (and, with
// `waitAudioFinish`, its sound has ended). `LastingEEController` hits what enters twice (at entry and
// `damageDeltaTime` later, unless it left); `SingleEEController` hits the first character that enters.
//
// Every reset gives the effect back its authored `duration` and damage window, so a spawn that keeps its
// own values (a negative new duration) gets the authored ones, not those of the object's previous use.
// An effect whose particles never report their stop (or that has none) returns anyway,
// `kStopReportTimeout` seconds after they were told to stop.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class EnvironmentEffectController : public EEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.EnvironmentEffectController";
  // Seconds between two checks of the damage window.
  static constexpr double kWindowTick = 0.1;
  // Seconds the effect waits for its particles' stop report before it returns without it.
  static constexpr double kStopReportTimeout = 5.0;

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<EnvironmentEffectController>& JsonFields();

  using EEController::Init;
  // Aims and resets the effect; `newDuration` >= 0 replaces both `duration` and the window's end for
  // this use; the effect starts `startDelay` seconds later.
  virtual void Init(Characters::CharacterController* target, DamageApplierPtr damageApplier, float startDelay,
                    float newDuration, std::string targetTag);
  // Resets the effect and stops its particles, whose stop report then returns it.
  void Stop() override;
  void ResetValue() override;

  // Seconds the particles play (0 or less: until stopped), and the damage window (from, until).
  [[nodiscard]] float Duration() const { return duration_; }
  [[nodiscard]] const TW::RH::Common::Vector2& DamageDuration() const { return damageDuration_; }
  [[nodiscard]] bool WaitAudioFinish() const { return waitAudioFinish_; }
  [[nodiscard]] ParticleController* Particles() const { return particleController_.Get(); }

 protected:
  // Keeps the authored values, and has the particles report their stop.
  void OnAwake() override;
  // The particles' stop: back to the pool now, or once the sound has ended when `waitAudioFinish` asks.
  void WaitSoundFinish();

  float duration_ = 0.0f;
  TW::RH::Common::Vector2 damageDuration_{0.0f, 0.0f};
  Engine::Handle<ParticleController> particleController_;
  bool waitAudioFinish_ = false;
  Engine::Handle<Audio::BattleSoundSource> audioSource_;

 private:
  void OnStart();
  void OnWindowTick();
  // Stops the particles and waits for their report (at most kStopReportTimeout seconds).
  void StopParticles();

  float authoredDuration_ = 0.0f;
  TW::RH::Common::Vector2 authoredDamageDuration_{0.0f, 0.0f};
  int32_t windowTicks_ = 0;
  // The use has begun its way back to the pool.
  bool returning_ = false;
};

class LastingEEController final : public EnvironmentEffectController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.LastingEEController";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<LastingEEController>& JsonFields();

  void ResetValue() override;

  // A collider with the target tag enters while nothing is being hit: one hit at once and one more
  // `damageDeltaTime` seconds later unless it has left. The struck character is the target given by
  // `Init` for the tag "Player", else the character of the entering collider; its death ends its hits.
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  // Only the struck character leaving ends its hits.
  void OnTriggerExit(Engine::Physics::Collider& other) override;
  void OnDisable() override { StopDamage(); }
  void OnDestroy() override;

  [[nodiscard]] float DamageDeltaTime() const { return damageDeltaTime_; }
  [[nodiscard]] bool PlayerIn() const { return playerIn_; }

 private:
  void ApplyDamage();
  void StopDamage();

  float damageDeltaTime_ = 1.0f;
  bool playerIn_ = false;
  TW::RH::Common::Reactive::Disposable damageSub_;
  Engine::Handle<Characters::CharacterController> struck_;
  Connection struckDied_;
};

class SingleEEController final : public EnvironmentEffectController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.SingleEEController";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<SingleEEController>& JsonFields();

  // The first entering collider with the target tag whose body carries a character view is hit, once per
  // use; one without a view leaves the effect armed.
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void ResetValue() override;

  [[nodiscard]] bool Triggered() const { return triggered_; }

 private:
  bool triggered_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
