// `AllyShotSequencer`: the shot sequencer shared by the allies that fight beside the hero (pets, the
// mercenaries' patrolmen). It plays a shot sequence step by step: after each step's start delay (counted
// only while the owner's behaviour plays) every projectile of the step's shot leaves its own emitter
// toward the owner's target with a random spread; after the last step the behaviour that started the
// sequence is told it has finished. The owner kinds differ only in the hooks below.
//
// Every sequence starts at its first step: one that was stopped part-way leaves nothing behind. A step's
// timer belongs to the current use of the owner: `Stop` ends it; the projectiles already taken from the
// pool fly on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Battle/Shooting/ShotWeapons.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class Projectile;
}
namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Battle::Characters {
class CharacterController;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Shooting {

class AllyShotSequencer : public Injection::InjectableSceneBehaviour {
 public:
  using PoolTable = Battle::Shooting::ProjectileManager::PoolTableType;
  using FinishCallback = std::function<void()>;

  // Keys: ScenicLogic/Battle/Entities/Shooting/ShootingFields.cpp
  static const Json::Fields<AllyShotSequencer>& JsonFields();

  ~AllyShotSequencer() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Plays `sequence` from its first step; `callback` (may be empty) runs once after the last step, or at
  // once for a sequence without steps.
  void RunShotSequence(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence,
                       FinishCallback callback);
  // RunShotSequence, unless the owner kind asks for an active node and the node is not active.
  void Shot(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence, FinishCallback callback);
  // Ends the running step; nothing when none runs.
  void Stop();
  void ShootStop() { Stop(); }

  // The first emitter whose id is `id` (exact), else the first one; none without emitters.
  [[nodiscard]] Battle::Shooting::ProjectileEmitter* GetEmitterById(std::string_view id) const;
  // The aim point `aim` moved by a random amount in [-deltaX, deltaX] across the way from `from` to it
  // (on the ground, to the right) and in [-deltaZ, deltaZ] along that way.
  [[nodiscard]] static Vector3 GetTargetPosition(const Vector3& aim, const Vector3& from, float deltaX,
                                                 float deltaZ, Engine::Random& random);

  // The index of the step the running sequence waits for.
  [[nodiscard]] int CurrentShot() const { return currentShot_; }
  [[nodiscard]] bool IsWaiting() const { return timer_ != nullptr; }

  float knockBackDistance = 0.0f;

  void OnDestroy() override;

 protected:
  AllyShotSequencer();

  // Stops the running step and takes the pools (may be none: nothing flies).
  void Bind(std::shared_ptr<PoolTable> poolTable);

  // What the owner kinds tell apart.
  [[nodiscard]] virtual bool ShotNeedsActiveNode() const = 0;
  // Multiplies every step's start delay.
  [[nodiscard]] virtual float StepDelayScale() const = 0;
  [[nodiscard]] virtual bool OwnerPlays() const = 0;
  // The owner's view as the shooter; none once it is gone.
  [[nodiscard]] virtual Characters::CharacterController* Shooter() const = 0;
  // The enemy the owner aims at, or none.
  [[nodiscard]] virtual Characters::CharacterController* OwnerTarget() const = 0;
  // A finished sequence leaves no aim point behind.
  virtual void ClearOwnerAim() = 0;
  // The rules-side projectile of one shot; none without a model or pools.
  [[nodiscard]] virtual std::shared_ptr<CoreLogic::BattleLogic::Projectile> MakeProjectile(
      std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo> weapon) = 0;

 private:
  void Continue(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence, FinishCallback callback);
  // Runs `continuation` once `delay` seconds of frame time have passed while the owner's behaviour plays,
  // looked at by the end of every frame; at once for a delay of 0 or less.
  void StartCustomTimer(float delay, std::function<void()> continuation);
  Engine::Tasks::Task<> StepTimer(float delay, std::function<void()> continuation,
                                  Engine::Tasks::CancellationToken token);
  void RunShot(const Battle::Shooting::Shot& shot, bool useGlobalAngle);
  Engine::Tasks::Task<> RunProjectile(Battle::Shooting::ProjectileSettings settings, bool useGlobalAngle,
                                      Engine::Tasks::CancellationToken life);
  [[nodiscard]] Vector3 AimPoint(const Battle::Shooting::ProjectileEmitter& emitter) const;

  std::vector<Engine::Handle<Battle::Shooting::ProjectileEmitter>> emmiters_;
  Engine::Handle<Audio::BattleSoundSource> sound_;
  std::shared_ptr<PoolTable> projectilePoolTable_;
  Battle::Shooting::ShotWeapons weapons_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  int currentShot_ = 0;
  // The running step's timer; none while idle.
  std::unique_ptr<Engine::Tasks::CancellationSource> timer_;
  // Ends the projectiles still waiting for the pool when the component goes.
  Engine::Tasks::CancellationSource life_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Shooting
