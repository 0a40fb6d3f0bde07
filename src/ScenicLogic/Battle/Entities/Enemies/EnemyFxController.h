// The looks of an enemy that are not its animator: auras while it lives, moves and attacks, a rim flash
// on every hit, a dissolving death with death auras, per-weapon hit effects, split, shot and teleport
// effects and the corpse's removal (`EnemyUniqueFxController`, for the effects only some enemies have),
// and the heroic look (`EnemyHeroicViewController`).
//
// Effects played with a completion callback (death and attack auras) report once, when the last of
// them has stopped; a later play with a callback replaces a callback still waiting. A death always
// reports its end: with no death aura to play, or auras that play nothing, right after `dieDelayTime`.
// Delays belong to the enemy's current life (see CharacterFxController).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "Engine/GameObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

struct WeaponParticleSystem {
  CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::None;
  Engine::Handle<Engine::Particles::ParticleSystem> particleSystem;

  [[nodiscard]] CoreLogic::Equipment::WeaponType WeaponType() const { return weaponType; }
  [[nodiscard]] Engine::Particles::ParticleSystem* ParticleSystem() const { return particleSystem.Get(); }

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<WeaponParticleSystem>& JsonFields();
};

class EnemyUniqueFxController final : public Characters::CharacterFxController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemyUniqueFxController";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<EnemyUniqueFxController>& JsonFields();

  // The base hit effect, then the weapon's own after `weaponEffectDelay`.
  void OnDamageReceived(CoreLogic::Equipment::WeaponType weaponType) override;
  // The first entry of that weapon type plays (nothing for a type without one), after `delay` seconds.
  void RunWeaponEffect(CoreLogic::Equipment::WeaponType weaponType, float delay);
  // The removal effect, calling back once it has stopped; without one the callback runs at once.
  void DestroyCorpse(std::function<void()> callback);
  void Divide();
  void Shot();
  void TeleportStart();
  // The finish effect, then the waiting effect once it ends; nothing without a finish effect.
  void TeleportFinish();
  void TeleportWaitPlay();
  void TeleportWaitStop();

 private:
  float weaponEffectDelay_ = 0.0f;
  std::vector<WeaponParticleSystem> weaponEffects_;
  Engine::Handle<Engine::Particles::ParticleSystem> corpseDestroy_;
  Engine::Handle<Engine::Particles::ParticleSystem> dividing_;
  Engine::Handle<Engine::Particles::ParticleSystem> shot_;
  Engine::Handle<Characters::FxController> teleportStart_;
  Engine::Handle<Characters::FxController> teleportFinish_;
  Engine::Handle<Characters::FxController> teleportWait_;
};

class EnemyFxController final : public Characters::CharacterFxController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemyFxController";
  static constexpr std::string_view DissolveMaterialPropName = "_DisolveValue";
  static constexpr std::string_view RimHitPower = "_RimHitPower";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<EnemyFxController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Reads the renderers' start dissolve value and applies it.
  void Start() override;
  // A reused enemy looks alive again.
  void OnEnable() override;
  void OnDestroy() override;

  // The base hit effect, the unique hit effects, then the rim flash.
  void OnDamageReceived(CoreLogic::Equipment::WeaponType weaponType) override;
  void RunRimHit();
  void RunShot(float delay);
  void TeleportStart(float delay);
  void TeleportFinish(float delay);
  void Divide();
  // The attack auras in place of the auras (nothing without attack auras), until they end.
  void PlayAttack();
  void FinishAttack();
  void PlayMove();
  void StopMove();
  // The death: auras off, the death auras (calling back when they have stopped), rim off, the dissolve.
  void RunDieVfx(std::function<void()> callback);
  // The living look: death auras off, auras on, the start dissolve value, rim off.
  void RunLiveVfx();
  void SetDied(bool value, std::function<void()> callback);
  void DestroyCorpse(std::function<void()> callback);
  void SetDisolveValue(float value) { SetPropertyBlockValue(DissolveMaterialPropName, value); }
  void SetRimHitValue(float value) { SetPropertyBlockValue(RimHitPower, value); }

  [[nodiscard]] EnemyUniqueFxController* Unique() const { return unique_.Get(); }
  [[nodiscard]] const std::optional<float>& StartDissolveValue() const { return dissolveValue_; }
  [[nodiscard]] float DieDelayTime() const { return dieDelayTime_; }

 private:
  using Objects = std::vector<Engine::Handle<Engine::GameObject>>;

  // Writes one float into each main renderer whose material has it, keeping the renderer's other
  // overrides.
  void SetPropertyBlockValue(std::string_view property, float value);
  void PlayParticle(Engine::GameObject* object, const std::function<void()>& callback);
  void PlayParticles(const Objects& objects, const std::function<void()>& callback);
  void PlayRandomParticles(const Objects& objects, const std::function<void()>& callback);
  static void StopParticles(const Objects& objects);
  void PlayDeathAuras(const std::function<void()>& callback);
  // The controller of the first particle effect on `object` or below it (made when there is none).
  EnvironmentEffect::ParticleController& ParticleControllerOf(Engine::GameObject& object) const;
  void CheckFxStop();
  // A sequence writing `from` .. `to` through `write`, from `at` for `seconds`.
  void InsertValueTween(Engine::Tween::Sequence& sequence, double at, float from, float to, double seconds,
                        void (EnemyFxController::*write)(float));

  Objects auraParticles_;
  Objects moveParticles_;
  Objects attackAurasParticles_;
  Objects deathAurasParticles_;
  bool isRandomDeathAura_ = false;
  std::vector<Engine::Handle<Engine::Rendering::SceneRenderer>> mainSkinnedRenderers_;
  std::vector<Engine::Handle<Engine::Rendering::SceneRenderer>> mainMeshRenderers_;
  float dieDelayTime_ = 0.0f;
  float disolveStartValue_ = 1.0f;
  float disolveValue_ = -3.5f;
  float disolveTime_ = 1.5f;
  float disolveTimeDelay_ = 0.0f;
  float rimeHitDuration_ = 0.2f;
  float rimHitDelay_ = 0.0f;
  Engine::Handle<EnemyUniqueFxController> unique_;

  std::vector<Engine::Handle<EnvironmentEffect::ParticleController>> particleControllers_;
  std::function<void()> callback_;
  Engine::Tween::Sequence sequence_;
  Engine::Tween::Sequence sequenceRimHit_;
  std::optional<float> dissolveValue_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

class EnemyHeroicViewController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemyHeroicViewController";
  static constexpr std::string_view HeroicShaderProperty = "_HeroicSwitcher";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<EnemyHeroicViewController>& JsonFields();

  // The heroic effects shown or hidden; the renderer's own material switched to its heroic look (1) or not.
  void SetView(bool heroic);
  void OnDied();

 private:
  Engine::Handle<Engine::Rendering::SceneRenderer> materialRenderer_;
  Engine::Handle<Engine::GameObject> heroicVFX_;
  Engine::Handle<Engine::GameObject> heroicTransformation_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
