// The effects of battle characters: `CharacterFxController`, the base of each character's own effect
// component (the hit effect, and waits on effects for its subclasses), and `FxController`, a reusable
// player of one particle effect that reports when the effect has ended.
//
// Waits run on the frame loop's scheduler in game time. A character's waits belong to its current life:
// `CancelPendingEffects` (called when the view is bound to a new model) and destruction end them without
// running their callbacks, so a pooled character never shows what its previous life left waiting.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "Engine/Object.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Battle/Characters/IFxController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Characters {

class CharacterFxController : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Characters.CharacterFxController";

  // Keys: ScenicLogic/Battle/Characters/CharactersFields.cpp
  static const Json::Fields<CharacterFxController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // A hit reached the character: plays the hit effect after `damageEffectDelay` seconds.
  // `weaponType` is for the subclasses.
  virtual void OnDamageReceived(CoreLogic::Equipment::WeaponType weaponType);
  // Ends every wait of the current life without running its callback.
  void CancelPendingEffects();

  [[nodiscard]] float DamageEffectDelay() const { return damageEffectDelay_; }
  [[nodiscard]] Engine::Particles::ParticleSystem* DamageEffect() const { return damageEffect_.Get(); }

  void OnDestroy() override { use_.Cancel(); }

 protected:
  void OnAwake() override;

  // No effect: nothing; no delay: plays it now; otherwise plays it after `delay` seconds of game time.
  void RunDamageEffect(float delay);
  // Runs `callback` once `particleEffect` no longer plays (checked in every frame's update); the
  // effect is not started here. Cancelling `token` ends the wait without the callback.
  Engine::Tasks::Task<void> WaitAndInvokeAsync(
      Engine::Handle<Engine::Particles::ParticleSystem> particleEffect, std::function<void()> callback,
      Engine::Tasks::CancellationToken token);
  // Runs `action` (if any) after `delay` seconds of game time, unless the life ends first.
  Engine::Tasks::Task<void> InvokeAfterDelayAsync(std::function<void()> action, float delay);
  // Ends with the current life or the component.
  [[nodiscard]] Engine::Tasks::CancellationToken UseToken() const { return use_.Token(); }

  float damageEffectDelay_ = 0.0f;
  Engine::Handle<Engine::Particles::ParticleSystem> damageEffect_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;

 private:
  Engine::Tasks::CancellationSource use_;
};

class FxController : public Injection::InjectableSceneBehaviour, public IFxController {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Characters.FxController";

  // Keys: ScenicLogic/Battle/Characters/CharactersFields.cpp
  static const Json::Fields<FxController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Plays the effect; `callback` (may be empty) runs once when it has stopped. On an inactive object, or
  // without particles, nothing plays and the callback waits, stored, for a later Stop(true) or Play.
  void Play(std::function<void()> callback) override;
  // Stops the effect and its children and ends the wait; with `invokeFinish` the stored callback runs
  // now (once). A later Play with a callback waits for its own effect.
  void Stop(bool invokeFinish) override;
  void Pause() override;
  void SetActive(bool value) override;

  [[nodiscard]] Engine::Particles::ParticleSystem* Particles() const { return particles_.Get(); }

  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  Engine::Tasks::Task<void> WaitForStop(Engine::Tasks::CancellationToken token);
  void Finish();

  Engine::Handle<Engine::Particles::ParticleSystem> particles_;
  std::function<void()> finishCallback_;
  Engine::Tasks::CancellationSource cts_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Characters
