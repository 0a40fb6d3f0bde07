// `EEShooting`: the shooting part of effects that fight with projectiles. It runs a shot sequence step by
// step (each step's delay counted from the launch of the previous one) and launches pooled projectiles
// from its emitter, aimed at `TargetPosition`, or one unit toward world +z from the emitter when the
// sequence uses global angles. `Stop` cancels the pending step; `ResetSequence` also starts the next run
// from the first step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Battle/Shooting/ShotWeapons.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleManager;
class IProjectileDamageApplier;
class SimpleProjectile;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Battle::Characters {
class CharacterController;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class EEShooting final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.EnvironmentEffect.EEShooting";
  using ShotSequencePtr = std::shared_ptr<const Shooting::ShotSequence>;

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<EEShooting>& JsonFields();

  EEShooting();
  ~EEShooting() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] Shooting::ProjectileEmitter* Emmiter() const { return emmiter_.Get(); }
  // A point of the emitter (its disc sampled anew); the object's position without an emitter.
  [[nodiscard]] Vector3 EmitPoint();

  // Aims the component: the projectiles' layer and tags, the sequence to run (may be none: nothing to
  // fire), their owner and target (either may be none). The step to run next is kept.
  void Init(int layer, std::vector<std::string> targetTags, std::vector<std::string> collisionTags,
            ShotSequencePtr shotSequence, Characters::CharacterController* shooter,
            Characters::CharacterController* target);
  void SetTarget(Characters::CharacterController* target);
  // Cancels the pending step.
  void Stop();
  // Stops and makes the next run start from the first step.
  void ResetSequence();

  // Runs the remaining steps; `callback` (may be empty) runs once the last has launched, or at once
  // without steps. `updateTarget` (may be empty) runs after every projectile launch.
  void RunShotSequence(std::function<void()> callback, std::function<void()> updateTarget);
  // Launches every projectile of the shot, in order, calling `updateTarget` after each.
  void RunShot(const Shooting::Shot& shot, bool useGlobalAngle, const std::function<void()>& updateTarget);
  // Takes one projectile from the pool and arms it (not waited for).
  void RunProjectile(const Shooting::ProjectileSettings& projectileSettings, bool useGlobalAngle);
  // The rules-side projectile of one launch: the shooter's full projectile when it has a rules-side
  // character, else a simple one that deals nothing. None without a projectile system.
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> GetProjectile(
      const Shooting::ProjectileSettings& projectileSettings);

  // The index of the step to run next.
  [[nodiscard]] int CurrentShot() const { return currentShot_; }
  [[nodiscard]] const ShotSequencePtr& ShotSequence() const { return shotSequence_; }

  // Where shots not on global angles are aimed.
  Vector3 TargetPosition{0.0f};

  void OnDestroy() override;

 private:
  void RunStep(std::function<void()> callback, std::function<void()> updateTarget);
  Engine::Tasks::Task<> RunProjectileAsync(std::shared_ptr<const Shooting::Projectile> projectile,
                                           float angle,
                                           std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> model,
                                           bool useGlobalAngle, Engine::Tasks::CancellationToken life);

  int layer_ = 0;
  std::vector<std::string> targetTags_;
  std::vector<std::string> collisionTags_;
  ShotSequencePtr shotSequence_;
  Engine::Handle<Characters::CharacterController> shooter_;
  Engine::Handle<Characters::CharacterController> target_;
  int currentShot_ = 0;
  TW::RH::Common::Reactive::Disposable disposeShooting_;
  Engine::Handle<Shooting::ProjectileEmitter> emmiter_;
  Engine::Handle<Audio::BattleSoundSource> sound_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleManager> battleManager_;
  Shooting::ShotWeapons weapons_;
  Engine::Tasks::CancellationSource life_;
};

// Resolves an authored sequence reference through the scene's shooting assets; logs one that names
// nothing. Nothing without assets or a path.
void ResolveShotSequence(Shooting::AssetReference<Shooting::ShotSequence>& reference,
                         CoreLogic::Container::IServiceProvider& provider, std::string_view owner);

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
