// `EnvironmentEffectMetaController`: the battle scene's one factory of pooled effect objects (short
// particles, ground hazards, effects under a moving parent, contact attacks, effects that shoot, and
// short-lived pets). Each comes from one pool table by its battle-asset id and goes back to the pool of
// that id. The spawner places it, aims it (target character, attacker side, target tag), starts it and
// lists what is in use, so that `Destroy` at a stage load hands back everything this stage still holds.
//
// Listing: an entry keeps the object by handle and the use it was spawned for; an entry whose object has
// since gone back (or was destroyed, or taken again by someone else) is no longer this stage's and is
// skipped, so `Destroy` never yanks an object out of a later use and never returns one twice.
//
//   operation                          listed   started here
//   SpawnParticleAsync, pooling on     yes      played; returns itself when finished
//   SpawnParticleAsync, pooling off    no       played; destroyed when finished
//   SpawnParticleDuration              yes      played; returned after `duration`
//   SpawnEnvironmentEffect (ground)    yes      EnvironmentEffectController only
//   SpawnEnvironmentEffect (parent)    yes      EnvironmentEffectController only
//   SpawnCollisionEffectAsync          yes      CollisionEEController only
//   SpawnEnvironmentEffect (point)     yes      enemy shooting, spawn and aiming controllers
//   SpawnShootingEnvironmentEffect     no       EnemyShootingEEController only (returns itself)
//   SpawnPet                           yes      pet shooting and pet collision controllers
//
// An empty name spawns nothing. A pool that gives no item logs "Failed to get effect asset, it's NULL"
// (effect controllers only); an item without the expected component logs "{0} does not contain {1}
// component." and goes back to its pool. Waits are in scaled game seconds, main thread only, and end with
// the spawner: a spawn still waiting when the spawner is destroyed starts nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/Common/Pooling/IdentifiablePoolTable.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::Engine {
class Log;
class Transform;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::ScenicLogic::Battle::Characters {
class CharacterController;
class FxController;
}  // namespace TW::RH::ScenicLogic::Battle::Characters
namespace TW::RH::ScenicLogic::Battle::Player {
class IPlayerShootingController;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
struct ShotSequence;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class EEController;
class EnvironmentEffectController;
class CollisionEEController;

class EnvironmentEffectMetaController final : public Injection::InjectableSceneBehaviour,
                                              public IEnvironmentEffectMetaController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.EnvironmentEffectMetaController";
  // The pool the battle scene root builds for the effects.
  static constexpr std::string_view PoolName = "RunEESequence";
  // Pets stand at this height whatever height they are given.
  static constexpr float PetHeight = 0.1f;

  using PoolTable =
      TW::RH::ScenicLogic::Common::Pooling::IdentifiablePoolTable<LevelBuilder::BattleAssetItem>;
  using DamageApplierPtr = std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier>;
  using ShotSequencePtr = std::shared_ptr<const Shooting::ShotSequence>;

  EnvironmentEffectMetaController();
  ~EnvironmentEffectMetaController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Keeps the pool table, the hero's view (the target of every effect but shooting ones and pets) and
  // the hero's shooting (whose attack range pets search in). Either view may be none.
  void Initialize(std::shared_ptr<PoolTable> poolTable,
                  Characters::CharacterController* playerCharacterController,
                  Player::IPlayerShootingController* playerShootingController);

  // The particle effect placed and turned, after `startDelay` seconds (0 or less: requested at once);
  // completes once it plays, or when nothing was spawned.
  Engine::Tasks::Task<> SpawnParticleAsync(const std::string& effectName, const Vector3& spawnPosition,
                                           const TW::RH::Common::Quaternion& spawnRotation, float startDelay,
                                           bool usePool) override;
  // SpawnParticleAsync from the pool, not waited for.
  void SpawnParticle(const std::string& effectName, const Vector3& spawnPosition,
                     const TW::RH::Common::Quaternion& spawnRotation, float spawnDelay);
  // The particle effect for `duration` seconds, under `parent` (may be none; world placement kept).
  void SpawnParticleDuration(const std::string& effectName, Engine::Transform* parent,
                             const Vector3& spawnPosition, const TW::RH::Common::Quaternion& spawnRotation,
                             float duration);

  // Ground hazard: a timed effect at the point, aimed at the hero, triggered by `targetTag`, lasting
  // `duration` seconds (negative: its own).
  void SpawnEnvironmentEffect(const std::string& effectName, DamageApplierPtr damageApplier,
                              const Vector3& spawnPosition, const std::string& targetTag,
                              float duration) override;
  // Effect under a parent: attached to `parent` (world position kept, local rotation identity) and
  // started after `delay` seconds for `duration`; gives the timed controller, or none.
  Engine::Tasks::Task<EnvironmentEffectController*> SpawnEnvironmentEffect(
      const std::string& effectName, DamageApplierPtr damageApplier, const Vector3& spawnPosition,
      Engine::Transform* parent, const std::string& targetTag, float delay, float duration);
  // Contact attack under `parent`, aimed at the hero; gives it once started, or none.
  Engine::Tasks::Task<CollisionEEController*> SpawnCollisionEffectAsync(const std::string& effectName,
                                                                        DamageApplierPtr damageApplier,
                                                                        const Vector3& spawnPosition,
                                                                        Engine::Transform* parent);
  // Effect toward a point: placed at `spawnPosition` (at the target when `speed` < 0), moved to
  // `spawnTargetPosition` in distance / `speed` seconds when `speed` > 0, then started `delay` seconds
  // later: an enemy shooting effect fires `shotSequence` (none: its own) for `shooter`, spawn and
  // aiming effects are aimed at the hero with `targetTag`.
  void SpawnEnvironmentEffect(const std::string& effectName, DamageApplierPtr damageApplier,
                              Characters::CharacterController* shooter, const Vector3& spawnPosition,
                              const Vector3& spawnTargetPosition, float speed, float delay,
                              ShotSequencePtr shotSequence, const std::string& targetTag);
  // An enemy shooting effect at the point firing its own sequence for `shooter`; not listed.
  void SpawnShootingEnvironmentEffect(const std::string& effectName, DamageApplierPtr damageApplier,
                                      Characters::ICharacterController* shooter,
                                      const Vector3& spawnPosition) override;
  // After `spawnDelay` seconds, a pet at (x, PetHeight, z) fighting for `shooter` for `duration` seconds
  // within the hero's attack range; `callback` (may be empty) runs when it ends.
  void SpawnPet(const std::string& effectName, DamageApplierPtr damageApplier,
                Characters::CharacterController* shooter, const Vector3& spawnPosition, float duration,
                float spawnDelay, std::function<void()> callback);

  // Hands back everything listed that is still in this stage's use, stops the listed particles (their
  // finish returns them), kills the held movement and cancels the pending pet spawns.
  void Destroy();

  // Listed effects and particles still in the use they were spawned for.
  [[nodiscard]] size_t ActiveEffectCount() const;
  [[nodiscard]] size_t ActiveParticleCount() const;
  // Whether a movement toward a point is running.
  [[nodiscard]] bool HoldsMovement() const;

  void OnDestroy() override;

 private:
  struct Listed {
    Engine::Handle<LevelBuilder::BattleAssetItem> item;
    uint64_t use = 0;
  };

  // Takes the named item and its effect controller placed at the point; none (logged) when either is
  // missing.
  Engine::Tasks::Task<EEController*> SpawnAsync(std::string id, Vector3 spawnPosition);
  // The named item from the pool, or none (also once the spawner ended during the wait).
  Engine::Tasks::Task<std::shared_ptr<LevelBuilder::BattleAssetItem>> TakeAsync(std::string id);
  // Waits `seconds` of game time; false when the spawner ended meanwhile.
  Engine::Tasks::Task<bool> WaitAsync(double seconds);
  // Hands an item that lacks the expected component back to its pool, logging which.
  void Refuse(LevelBuilder::BattleAssetItem& item, const std::string& id, std::string_view expected) const;

  void List(std::vector<Listed>& list, LevelBuilder::BattleAssetItem& item);
  [[nodiscard]] static bool InUse(const Listed& entry);
  [[nodiscard]] static size_t CountInUse(const std::vector<Listed>& list);

  Engine::Tasks::Task<> SpawnParticleCoreAsync(std::string effectName, Vector3 spawnPosition,
                                               TW::RH::Common::Quaternion spawnRotation, float startDelay,
                                               bool usePool);
  Engine::Tasks::Task<> SpawnParticleDurationAsync(std::string effectName,
                                                   Engine::Handle<Engine::Transform> parent,
                                                   Vector3 spawnPosition,
                                                   TW::RH::Common::Quaternion spawnRotation, float duration);
  Engine::Tasks::Task<EnvironmentEffectController*> SpawnUnderParentAsync(
      std::string effectName, DamageApplierPtr damageApplier, Vector3 spawnPosition,
      Engine::Handle<Engine::Transform> parent, std::string targetTag, float delay, float duration);
  Engine::Tasks::Task<CollisionEEController*> SpawnCollisionAsync(std::string effectName,
                                                                  DamageApplierPtr damageApplier,
                                                                  Vector3 spawnPosition,
                                                                  Engine::Handle<Engine::Transform> parent);
  Engine::Tasks::Task<> SpawnGroundAsync(std::string effectName, DamageApplierPtr damageApplier,
                                         Vector3 spawnPosition, std::string targetTag, float duration);
  Engine::Tasks::Task<> SpawnTowardAsync(std::string effectName, DamageApplierPtr damageApplier,
                                         Engine::Handle<Characters::CharacterController> shooter,
                                         Vector3 spawnPosition, Vector3 spawnTargetPosition, float speed,
                                         float delay, ShotSequencePtr shotSequence, std::string targetTag);
  Engine::Tasks::Task<> SpawnShootingAsync(std::string effectName, DamageApplierPtr damageApplier,
                                           Engine::Handle<Characters::CharacterController> shooter,
                                           Vector3 spawnPosition);
  Engine::Tasks::Task<> SpawnPetAsync(std::string effectName, DamageApplierPtr damageApplier,
                                      Engine::Handle<Characters::CharacterController> shooter,
                                      Vector3 spawnPosition, float duration, float spawnDelay,
                                      std::function<void()> callback, Engine::Tasks::CancellationToken token);
  [[nodiscard]] Engine::Tasks::Task<EEController*> AttachAsync(std::string effectName, Vector3 spawnPosition,
                                                               Engine::Handle<Engine::Transform> parent);

  std::vector<Listed> allEffects_;
  std::vector<Listed> allFxController_;
  // The pending pet spawns.
  Engine::Tasks::CancellationSource moveDisposables_;
  std::shared_ptr<PoolTable> poolTable_;
  // The movements toward a point still running; each runs on its own, all end with Destroy.
  std::vector<Engine::Tween::Tween> allEffectsSequence_;
  // Destroy's working copy, so that what a return spawns is listed anew.
  std::vector<Listed> destroying_;
  Engine::Handle<Characters::CharacterController> playerCharacterController_;
  TW::RH::ScenicLogic::Common::InterfaceHandle<Player::IPlayerShootingController> playerShootingController_;
  // Ends every wait of the spawn operations with the spawner.
  Engine::Tasks::CancellationSource life_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Log> log_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
