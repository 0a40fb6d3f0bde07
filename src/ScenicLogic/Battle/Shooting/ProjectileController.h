// `ProjectileController`: one pooled projectile in flight. A shooter takes the object from the pool
// "Projectiles" by the asset's `Asset` name, places it at an emitter and arms it with `Set`; the scene's
// ProjectileManager then moves it once per physics step until it ends (`Despawn`) and it goes back to its
// pool (`ReturnToPool`), at once or when its despawn delay runs out.
//
// What it meets (contacts of its own trigger collider, or the rays it casts each step when it has none):
//   a collider tagged with one of its target tags   damages the character there (once per leg), then
//                                                   ricochets, pierces, passes (IgnoreEnemy, returning
//                                                   weapons) or ends;
//   a collider tagged with a collision tag (shield) ends it, unless IgnoreShield;
//   a wall or the level frame                       ends weaving, steering and expanding projectiles at
//                                                   once; straight and weaving ones also predict the first
//                                                   wall along their flight and, once past it, bounce,
//                                                   turn back to the shooter or end.
// The rules-side projectile computes the damage and keeps the counts of bounces, ricochets and pierces.
//
// Flight states: idle in the pool -> armed (`Set`) -> waiting for its spawn effect -> flying (listed by
// the manager) -> ended (out of the list; back in the pool, or lingering with its collider off until its
// despawn delay runs out) -> idle. A listed projectile never goes back to the pool: a despawn delay that
// runs out during the flight ends the flight first.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/Characters/IFxController.h"
#include "ScenicLogic/Battle/Shooting/IProjectileMove.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"
#include "ScenicLogic/Battle/Shooting/ProjectileData.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/Shooting/TrailRendererController.h"
#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic {
class SimpleProjectile;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Physics {
class Collider;
class Rigidbody;
}  // namespace TW::RH::Engine::Physics
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {
class IEnvironmentEffectMetaController;
}

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ProjectileAbilityEffects;
class ProjectileEmitter;
class ProjectileManager;
struct ProjectileFlight;

class ProjectileController final : public Common::IdentifiableSceneBehaviourPoolItem,
                                   public Injection::IInjectableComponent,
                                   public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.ProjectileController";
  static constexpr std::string_view kTypeName = "ProjectileController";
  // A projectile at this height or below has reached the ground.
  static constexpr float GroundLevel = 0.1f;
  // The flight time of an asset whose Lifetime is 0.
  static constexpr float PersistentAutoDestroySec = 10.0f;
  // The ricochet search: at most this many colliders within this radius of the character hit.
  static constexpr int NonAllocCheckCount = 5;
  static constexpr float RicochetSearchRadius = 5.0f;
  // Degrees between the way to the predicted wall contact and the flight beyond which it is passed.
  static constexpr float ObstaclePassedAngle = 100.0f;
  // How close (on x and on z) a returning projectile comes to its base emitter to end.
  static constexpr float ReturnDistance = 0.4f;

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ProjectileController>& JsonFields();

  ProjectileController();
  ~ProjectileController() override;

  // The frame timers (delayed collider) and the bus (summon requests).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Once per pooled object: its collider or ray fan, no rigid body, its companions.
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;

  // Arms and shows a projectile the caller took from the pool and placed (at `emitter`'s EmmitPosition).
  // `emitter`, `baseEmitter` and `target` may be none; an AutoAiming asset needs a target. `baseEmitter`
  // is where a returning projectile flies back to and where the first-contact search starts.
  void Set(int projectileLayer, const std::vector<std::string>& targetTags,
           const std::vector<std::string>& collisionTags, const Vector3& targetPosition,
           ProjectileEmitter* emitter, ProjectileEmitter* baseEmitter,
           std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> model,
           std::shared_ptr<const Projectile> projectile, float projectileAngle,
           Characters::ICharacterController* shooter, Characters::ICharacterController* target);
  // One physics step of flight; true when the projectile ended during it.
  bool Move();
  // The same step, reading what a plain straight flight needs from `flight` (this projectile's) and
  // keeping its course there.
  bool Move(ProjectileFlight& flight);
  // What the manager's step reads of this projectile.
  void FillFlight(ProjectileFlight& flight) const;
  // Ends the flight: the effects it leaves, out of the manager's list, back to the pool unless its
  // despawn delay still runs. Nothing when it is not armed.
  void Despawn();
  // Hands the rules-side projectile and this object back to their pools. A projectile still in flight
  // ends its flight instead (which returns it).
  void ReturnToPool() override;
  [[nodiscard]] const std::string& PoolName() const override;

  [[nodiscard]] bool IsParabola() const { return projectile_ && projectile_->IsParabola(); }
  [[nodiscard]] bool IsSinusoidal() const { return projectile_ && projectile_->IsSinusoidal(); }
  [[nodiscard]] bool IsAutoAiming() const { return projectile_ && projectile_->IsAutoAiming(); }

  // A returning projectile reached its base emitter (just before it ends).
  Signal<ProjectileController&> OnReturned;

  // ---- hit resolution ---------------------------------------------------------------------------
  // Resolves one contact with `other` (may be none); true when the projectile ended.
  bool ProcessTriggerEvent(Engine::Physics::Collider* other);
  // The first-contact search from `emitter` (may be none): characters and walls between it and the
  // projectile are met at once; then the first wall ahead is stored for the wall test (or forgotten
  // when there is none).
  void CalculateObstacleHit(ProjectileEmitter* emitter);
  // Not empty and equal (ordinal) to one of the lists' entries.
  [[nodiscard]] bool IsTargetTag(std::string_view tag) const { return Contains(targetTags_, tag); }
  [[nodiscard]] bool IsCollisionTags(std::string_view tag) const { return Contains(collisionTags_, tag); }
  [[nodiscard]] static bool Contains(const std::vector<std::string>& tags, std::string_view value);
  // Turns (yaw only) to the forward direction reflected about `normal`.
  void Bounce(const Vector3& normal);
  // Turns (yaw only) toward `target` and counts a ricochet.
  void Ricochet(const Vector3& target);
  // Flies on to the nearest other enemy within 5 units of `fromTarget`, when the weapon still may.
  bool TryToRicochet(Engine::Physics::Collider& fromTarget);

  // ---- state ------------------------------------------------------------------------------------
  // From `Set` until `Despawn`.
  [[nodiscard]] bool IsArmed() const { return armed_; }
  [[nodiscard]] const ProjectileData& Data() const { return data_; }
  [[nodiscard]] const std::optional<Engine::Physics::RaycastHit>& ObstacleHit() const { return obstacleHit_; }
  [[nodiscard]] uint32_t ProjectileMask() const { return projectileMask_; }
  [[nodiscard]] uint32_t ObstacleMask() const { return obstacleMask_; }
  [[nodiscard]] const Vector3& ColliderSize() const { return colliderSize_; }
  [[nodiscard]] const std::vector<Vector3>& Offsets() const { return offsets_; }
  [[nodiscard]] const IProjectileMove* Mover() const { return move_.get(); }
  [[nodiscard]] const std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile>& Model() const {
    return projectileModel_;
  }

 private:
  void Spawn();
  void Fly();
  void ColliderEnableWithDelay();
  // Fills the manager's entry again after a change to what it holds.
  void SyncFlight() const;
  // Off the manager's list, if on it.
  void Unlist();
  // The end-of-step checks; `flight` is the mover's direction as the step left it (asked once a step).
  [[nodiscard]] bool IsObstacleCollision(const Vector3& flight);
  [[nodiscard]] bool IsObstaclePassed(const Vector3& flight);
  void ShowDespawnEffect();
  void ActivateEnvironmentEffects();
  void SetColliderSize(const Vector3& size);
  [[nodiscard]] Vector3 GetColliderSize();
  void TrySummonEnemy();
  // The battle's effect spawner, through the manager that moves this projectile.
  [[nodiscard]] EnvironmentEffect::IEnvironmentEffectMetaController* EnvironmentEffects() const;
  void OnDespawnDelayTimeOut();
  [[nodiscard]] float StepSeconds() const;
  [[nodiscard]] Characters::IFxController* SpawnFx() const;
  [[nodiscard]] Characters::IFxController* FlyFx() const;

  // Read by every flight step, side by side: a step over thousands of projectiles then touches few cache
  // lines of each.
  bool armed_ = false;
  bool hasCollider_ = false;  // authored
  uint32_t projectileMask_ = 0;
  std::unique_ptr<IProjectileMove> move_;
  std::shared_ptr<const Projectile> projectile_;
  std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> projectileModel_;
  Common::InterfaceHandle<Characters::ICharacterController> shooterCharacterController_;
  ProjectileData data_;
  std::vector<Vector3> offsets_;
  double autoDestroyTime_ = 0.0;
  Vector3 colliderSize_{1.0f};
  std::optional<Engine::Physics::RaycastHit> obstacleHit_;

  // Authored.
  float projectileRadius_ = 0.0f;
  Engine::Handle<Engine::Component> spawnFx_;
  Engine::Handle<Engine::Component> flyFx_;
  Engine::Handle<TrailRendererController> trailRendererController_;
  Engine::Handle<ProjectileDespawnDelay> projectileDespawnDelay_;
  float colliderEnableDelay_ = 0.0f;

  // Services.
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;

  Engine::Physics::Collider* collider_ = nullptr;
  ProjectileAbilityEffects* abilityEffects_ = nullptr;
  std::vector<std::string> targetTags_;
  std::vector<std::string> collisionTags_;
  Common::InterfaceHandle<Characters::ICharacterController> targetCharacterController_;
  Engine::Handle<Engine::Physics::Rigidbody> shooterRigidbody_;
  Engine::Handle<Engine::Physics::Rigidbody> lastTargetRigidbody_;
  uint32_t obstacleMask_ = 0;
  std::vector<Engine::Physics::Rigidbody*> triggeredRigidbodies_;
  Engine::Handle<ProjectileEmitter> baseEmitter_;

  // In the list of the manager that moves it.
  bool listed_ = false;
  Engine::Handle<ProjectileManager> manager_;
  // Counts the uses of this object, so that work waiting for one use (the spawn effect's end) does not
  // act on a later one.
  uint64_t use_ = 0;
  TW::RH::Common::Reactive::Disposable colliderEnableTimer_;
  Connection despawnDelayConnection_;

  // The ricochet search's buffer, shared by every projectile.
  static std::array<Engine::Physics::Collider*, NonAllocCheckCount> NonAllocColliders;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
