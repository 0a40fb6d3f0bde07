#include "ScenicLogic/Battle/Shooting/ProjectileController.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileAbilityEffects.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/ProjectileMoves.h"
#include "ScenicLogic/Battle/Shooting/TrailRendererController.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Yaw.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

using Engine::Physics::Collider;
using Engine::Physics::ColliderKind;

std::array<Collider*, ProjectileController::NonAllocCheckCount> ProjectileController::NonAllocColliders{};

namespace {

// The characters a shot can hit, from the tags of what it damages.
uint32_t MaskOfTargetTags(const std::vector<std::string>& targetTags) {
  uint32_t mask = 0;
  for (const auto& tag : targetTags) {
    if (tag == Common::Layers::EnemyTag) mask |= Common::Layers::EnemyMask();
    if (tag == Common::Layers::PlayerTag) mask |= Common::Layers::PlayerMask();
  }
  return mask != 0 ? mask : Common::Layers::PlayerMask();
}

// The rays a flight casts each step, from its centre: one along the centre line, and with a radius four
// more at its edges. The first `RayCount` of them are cast.
size_t RayCount(float radius) {
  return radius != 0.0f ? 5 : 1;
}
Vector3 RayOffset(float radius, size_t ray) {
  switch (ray) {
    case 1:
      return {-radius, 0, 0};
    case 2:
      return {radius, 0, 0};
    case 3:
      return {0, -radius, 0};
    case 4:
      return {0, radius, 0};
    default:
      return Vector3(0.0f);
  }
}

std::unique_ptr<IProjectileMove> MakeMove(Engine::Transform& transform, const Projectile& projectile,
                                          Characters::ICharacterController* target) {
  switch (projectile.Trajectory) {
    case ProjectileTrajectory::Parabolic:
      return std::make_unique<ParabolaLowMove>(transform);
    case ProjectileTrajectory::HighParabolic:
      return std::make_unique<ParabolaHighMove>(transform);
    case ProjectileTrajectory::Sinusoidal:
      return std::make_unique<SinusoidalMove>(transform, projectile);
    case ProjectileTrajectory::AutoAiming:
      return std::make_unique<AutoAimingMove>(transform, target, projectile);
    case ProjectileTrajectory::StraightExpandingMove:
      return std::make_unique<StraightExpandingMove>(transform);
    case ProjectileTrajectory::Straight:
      break;
  }
  return std::make_unique<StraightMove>(transform);
}

}  // namespace

ProjectileController::ProjectileController() = default;
// One armed under a hidden parent is listed before it wakes, and a component that never woke gets no
// OnDestroy: the manager must not keep it past its end.
ProjectileController::~ProjectileController() {
  Unlist();
}

void ProjectileController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void ProjectileController::Awake() {
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
  if (hasCollider_) {
    collider_ = GetComponent<Collider>();
    colliderSize_ = GetColliderSize();
  } else {
    if (auto* collider = GetComponent<Collider>()) collider->Destroy();
    colliderSize_ = Vector3(projectileRadius_);
  }
  if (auto* body = GetComponent<Engine::Physics::Rigidbody>()) body->Destroy();
  abilityEffects_ = GetComponent<ProjectileAbilityEffects>();
  // Room for the characters of a long leg (wall to wall through a crowded arena), so that flights do not
  // allocate.
  triggeredRigidbodies_.reserve(64);
  offsets_.assign(RayCount(projectileRadius_), Vector3(0.0f));
  for (size_t ray = 0; ray < offsets_.size(); ++ray) offsets_[ray] = RayOffset(projectileRadius_, ray);
  if (auto* delay = projectileDespawnDelay_.Get())
    despawnDelayConnection_ = delay->OnTimeOut.Connect([this] { OnDespawnDelayTimeOut(); });
  // Listed before it woke: the manager's entry has no ray fan yet.
  SyncFlight();
  auto* log = GetWorld().GetLog();
  for (const auto* fx : {&spawnFx_, &flyFx_}) {
    if (fx->IsAlive() && dynamic_cast<Characters::IFxController*>(fx->Get()) == nullptr && log != nullptr)
      log->Error("Projectile effect is not an effect player at object: " + GetGameObject().Name());
  }
}

void ProjectileController::OnDestroy() {
  colliderEnableTimer_.Dispose();
  despawnDelayConnection_.Disconnect();
  Unlist();
}

void ProjectileController::Unlist() {
  if (!listed_) return;
  if (auto* manager = manager_.Get()) manager->RemoveProjectile(*this);
  listed_ = false;
}

void ProjectileController::OnTriggerEnter(Collider& other) {
  ProcessTriggerEvent(&other);
}

const std::string& ProjectileController::PoolName() const {
  return GetGameObject().Name();
}

Characters::IFxController* ProjectileController::SpawnFx() const {
  return dynamic_cast<Characters::IFxController*>(spawnFx_.Get());
}

Characters::IFxController* ProjectileController::FlyFx() const {
  return dynamic_cast<Characters::IFxController*>(flyFx_.Get());
}

EnvironmentEffect::IEnvironmentEffectMetaController* ProjectileController::EnvironmentEffects() const {
  ProjectileManager* manager = manager_.Get();
  if (manager == nullptr) manager = ProjectileManager::Instance();
  return manager != nullptr ? manager->EnvironmentEffects() : nullptr;
}

// The flight reaches its object's transform and world through the object itself: a step asks for them
// several times, and the component's own accessors are calls out of line.
float ProjectileController::StepSeconds() const {
  return PhysicsStepSeconds(GetGameObject().GetWorld().GetTime());
}

// ---- arming -----------------------------------------------------------------------------------------

void ProjectileController::Set(int projectileLayer, const std::vector<std::string>& targetTags,
                               const std::vector<std::string>& collisionTags, const Vector3& targetPosition,
                               ProjectileEmitter* emitter, ProjectileEmitter* baseEmitter,
                               std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> model,
                               std::shared_ptr<const Projectile> projectile, float projectileAngle,
                               Characters::ICharacterController* shooter,
                               Characters::ICharacterController* target) {
  if (!model || !projectile)
    throw std::invalid_argument("A projectile is armed with its rules-side model and asset");
  if (projectile->IsAutoAiming() && target == nullptr)
    throw std::invalid_argument("An auto-aiming projectile is armed with a target");
  ++use_;
  projectileModel_ = std::move(model);
  targetTags_ = targetTags;
  collisionTags_ = collisionTags;
  shooterCharacterController_ = shooter;
  targetCharacterController_ = target;
  projectile_ = std::move(projectile);
  baseEmitter_ = baseEmitter;
  Engine::Component* shooterView = shooterCharacterController_.Component();
  shooterRigidbody_ = shooterView ? shooterView->GetComponent<Engine::Physics::Rigidbody>() : nullptr;
  lastTargetRigidbody_ = nullptr;
  // A reused object must not meet the walls of its previous flight.
  obstacleHit_.reset();
  triggeredRigidbodies_.clear();

  GetGameObject().SetLayer(projectileLayer);
  data_ = ProjectileData(targetPosition, projectile_->Speed * projectileModel_->SpeedMultiplier());
  Engine::Transform& transform = GetTransform();
  move_ = MakeMove(transform, *projectile_, target);

  const Vector3 position = transform.Position();
  const bool parabola = projectile_->IsParabola();
  const Vector3 direction = parabola || emitter == nullptr ? data_.Target - position : emitter->Forward();
  if (!parabola) {
    transform.SetRotation(Common::Yaw::Rotation(Common::Yaw::Of(direction) + projectileAngle));
  } else {
    // The aim point swings about the start by the angle, keeping its distance.
    const Vector3 turned = Common::Yaw::Turn(direction, projectileAngle);
    data_.Target = position + turned;
    transform.SetRotation(Common::Yaw::Rotation(Common::Yaw::Of(turned)));
  }

  obstacleMask_ = projectile_->IgnoreObstacle ? Common::Layers::FrameMask() : Common::Layers::ObstacleMask();
  if (projectile_->IgnoreObstacle && projectile_->IgnoreFrame) obstacleMask_ = 0;
  // A shot without a target still hits what its tags name (a lost target, a pet with no enemy).
  projectileMask_ = target != nullptr && target->IsEnemyView() ? Common::Layers::EnemyMask()
                                                               : MaskOfTargetTags(targetTags_);
  armed_ = true;
  Spawn();
  if (armed_ && (projectile_->Trajectory == ProjectileTrajectory::Straight || projectile_->IsSinusoidal()))
    CalculateObstacleHit(baseEmitter);
  // Armed again while still listed: the manager's entry is of the previous arming.
  SyncFlight();
}

void ProjectileController::FillFlight(ProjectileFlight& flight) const {
  Engine::Transform& transform = GetGameObject().GetTransform();
  flight.controller = const_cast<ProjectileController*>(this);
  flight.transform = &transform;
  flight.time = &transform.GetWorld().GetTime();
  flight.physics = &transform.GetWorld().GetPhysics();
  flight.speed = data_.Speed();
  flight.baseSpeed = projectile_->Speed;
  flight.radius = offsets_.size() > 1 ? offsets_[2].x : 0.0f;
  flight.mask = projectileMask_;
  flight.autoDestroyTime = autoDestroyTime_;
  flight.frontReach = colliderSize_.z * 0.7f;
  // Before Awake it has no ray fan yet.
  flight.straight =
      projectile_->Trajectory == ProjectileTrajectory::Straight && !hasCollider_ && !offsets_.empty();
  flight.obstacleKnown = obstacleHit_.has_value();
  flight.obstaclePoint = obstacleHit_ ? obstacleHit_->point : Vector3(0.0f);
  flight.model = projectileModel_.get();
  flight.shooter = shooterCharacterController_.Component();
}

void ProjectileController::SyncFlight() const {
  if (!listed_) return;
  ProjectileManager* manager = manager_.Get();
  if (manager == nullptr) return;
  if (ProjectileFlight* flight = manager->FlightOf(*this)) FillFlight(*flight);
}

void ProjectileController::Spawn() {
  GetGameObject().SetActive(true);
  colliderEnableTimer_.Dispose();
  if (hasCollider_ && collider_ != nullptr) {
    if (colliderEnableDelay_ <= 0.0f) {
      collider_->SetEnabled(true);
    } else {
      collider_->SetEnabled(false);
      ColliderEnableWithDelay();
    }
  }
  const float lifetime = projectile_->Lifetime == 0.0f ? PersistentAutoDestroySec : projectile_->Lifetime;
  autoDestroyTime_ = GetWorld().GetTime().GameTime() + lifetime;
  move_->OnMoveStarted();
  if (abilityEffects_ != nullptr) abilityEffects_->ActivateEffects(projectileModel_->WeaponInfo().get());
  if (auto* trail = trailRendererController_.Get()) trail->Clear();
  Characters::IFxController* spawnFx = SpawnFx();
  if (spawnFx == nullptr) {
    Fly();
    return;
  }
  spawnFx->Play([self = Engine::Handle<ProjectileController>(*this), use = use_] {
    ProjectileController* projectile = self.Get();
    if (projectile != nullptr && projectile->armed_ && projectile->use_ == use) projectile->Fly();
  });
}

void ProjectileController::ColliderEnableWithDelay() {
  if (!timers_) {
    collider_->SetEnabled(true);
    return;
  }
  colliderEnableTimer_ = timers_->After(colliderEnableDelay_, Engine::Tasks::TimeKind::Game, [this] {
    if (collider_ != nullptr && !collider_->IsDestroyed()) collider_->SetEnabled(true);
  });
}

void ProjectileController::Fly() {
  if (listed_) return;
  ProjectileManager* manager = ProjectileManager::Instance();
  if (manager == nullptr) return;
  manager_ = Engine::Handle<ProjectileManager>(*manager);
  manager->AddProjectile(*this);
  listed_ = true;
  if (auto* fx = FlyFx()) fx->Play(nullptr);
}

// ---- flight -----------------------------------------------------------------------------------------

bool ProjectileController::Move() {
  if (!armed_) return false;
  Engine::GameObject& object = GetGameObject();
  Engine::Component* shooter = shooterCharacterController_.Component();
  if (shooter == nullptr) {
    if (auto* log = object.GetWorld().GetLog()) log->Warning("ShooterCharacter is NULL");
    Despawn();
    return true;
  }
  Vector3 next;
  Vector3 flight;
  if (projectile_->Trajectory == ProjectileTrajectory::Straight) {
    // Most of what flies: its mover takes the whole step in one call, none through the interface.
    Vector3 home;
    const bool returning = projectileModel_->IsReturn();
    if (returning) home = shooter->GetTransform().Position();
    next = static_cast<StraightMove&>(*move_).Fly(data_.Speed(), returning ? &home : nullptr, flight);
  } else {
    next = move_->MovePosition(data_.Target, data_.Speed());
    const Vector3 lookPoint = projectileModel_->IsReturn() ? shooter->GetTransform().Position() : next;
    const auto rotation = move_->MoveRotation(lookPoint, projectile_->RotationType);
    Engine::Transform& transform = object.GetTransform();
    transform.SetPosition(next);
    transform.SetRotation(rotation);
    move_->OnMoved();
    flight = move_->Direction();
  }
  if (!hasCollider_) {
    auto& physics = object.GetWorld().GetPhysics();
    const Vector3 direction = flight;
    // One base-speed step ahead, whatever the shooter's speed multiplier.
    const float length = projectile_->Speed * StepSeconds();
    for (const Vector3& offset : offsets_) {
      Engine::Physics::RaycastHit hit;
      if (!physics.Raycast(next + offset, direction, hit, length, projectileMask_)) continue;
      if (ProcessTriggerEvent(hit.collider)) return true;
      if (!armed_) return true;
      // A ricochet turned it: the wall test looks along the new flight.
      flight = move_->Direction();
    }
  }
  return IsObstacleCollision(flight);
}

bool ProjectileController::Move(ProjectileFlight& flight) {
  if (!flight.straight || flight.model->IsReturn() || flight.shooter.Get() == nullptr) return Move();
  Engine::Transform& transform = *flight.transform;
  const float step = PhysicsStepSeconds(*flight.time);
  // The mover's step, on the course kept here. Its transform goes only with its object, and so with
  // this projectile, which is not destroyed while it is moved.
  Vector3 heading;
  const Vector3 next = flight.course.Fly(transform, flight.speed, step, nullptr, heading);
  // Every ray looks along the step's flight; the wall test along the flight as the hits leave it.
  const Vector3 direction = heading;
  // Read before anything a ray meets can change the manager's list (and so `flight`).
  Engine::Physics::PhysicsWorld& physics = *flight.physics;
  const float length = flight.baseSpeed * step;
  const float radius = flight.radius;
  const uint32_t mask = flight.mask;
  bool met = false;
  bool ended = false;
  // Only what a hit leaves is read.
  Engine::Physics::RaycastHit hit;
  const auto cast = [&](size_t ray) {
    if (!physics.Raycast(next + RayOffset(radius, ray), direction, hit, length, mask)) return;
    ended = ProcessTriggerEvent(hit.collider) || !armed_;
    if (ended) return;
    heading = move_->Direction();
    met = true;
  };
  // The fan as Awake lays it out, without reaching the projectile's own list of it. Most shots cast the
  // centre ray alone: the edges' offsets are worked out only for a fan.
  cast(0);
  for (size_t ray = 1; ray < RayCount(radius) && !ended; ++ray) cast(ray);
  if (ended) return true;
  // What was met may have turned it or found a new wall.
  if (met) return IsObstacleCollision(heading);
  // Nothing was met: `flight` is as the step found it.
  if (flight.time->GameTime() > flight.autoDestroyTime) {
    Despawn();
    return true;
  }
  const Vector3 position = transform.Position();
  if (position.y <= GroundLevel) {
    ShowDespawnEffect();
    Despawn();
    return true;
  }
  if (!flight.obstacleKnown) return false;
  // Still heading for the wall contact: the full test below answers the same.
  const Vector3 front = position + heading * flight.frontReach;
  if (glm::dot(flight.obstaclePoint - front, heading) >= 0.0f) return false;
  return IsObstaclePassed(heading);
}

bool ProjectileController::IsObstacleCollision(const Vector3& flight) {
  const Engine::GameObject& object = GetGameObject();
  if (object.GetWorld().GetTime().GameTime() > autoDestroyTime_) {
    Despawn();
    return true;
  }
  const Vector3 position = object.GetTransform().Position();
  if (position.y <= GroundLevel) {
    ShowDespawnEffect();
    Despawn();
    return true;
  }
  switch (projectile_->Trajectory) {
    case ProjectileTrajectory::Parabolic:
    case ProjectileTrajectory::HighParabolic:
    case ProjectileTrajectory::AutoAiming:
    case ProjectileTrajectory::StraightExpandingMove:
      return false;
    case ProjectileTrajectory::Straight:
    case ProjectileTrajectory::Sinusoidal:
      break;
  }
  if (projectileModel_->IsReturn()) {
    ProjectileEmitter* emitter = baseEmitter_.Get();
    if (emitter == nullptr) return false;
    const Vector3 home = emitter->Position();
    if (std::abs(position.x - home.x) < ReturnDistance && std::abs(position.z - home.z) < ReturnDistance) {
      OnReturned.Emit(*this);
      Despawn();
      return true;
    }
    return false;
  }
  return IsObstaclePassed(flight);
}

void ProjectileController::ShowDespawnEffect() {
  if (projectile_->DespawnEffect.empty()) return;
  auto* effects = EnvironmentEffects();
  if (effects == nullptr) return;
  const Engine::Transform& transform = GetTransform();
  Vector3 position = transform.Position();
  position.y = std::max(position.y, GroundLevel);
  Engine::Tasks::Forget(effects->SpawnParticleAsync(projectile_->DespawnEffect, position,
                                                    Common::Yaw::OnlyY(transform.Rotation()), 0.0f, true));
}

// ---- the end of a flight ----------------------------------------------------------------------------

void ProjectileController::Despawn() {
  if (!armed_) return;
  armed_ = false;
  colliderEnableTimer_.Dispose();
  ActivateEnvironmentEffects();
  if (abilityEffects_ != nullptr) abilityEffects_->StopAll();
  if (auto* fx = FlyFx()) fx->Pause();
  if (hasCollider_) SetColliderSize(colliderSize_);
  move_->OnMoveEnd();
  triggeredRigidbodies_.clear();
  Unlist();
  const ProjectileDespawnDelay* delay = projectileDespawnDelay_.Get();
  if (delay == nullptr || delay->IsEndOfLifetime()) {
    ReturnToPool();
    TrySummonEnemy();
    return;
  }
  // Lingers where it stopped until the delay runs out.
  if (hasCollider_ && collider_ != nullptr) collider_->SetEnabled(false);
}

void ProjectileController::ReturnToPool() {
  if (armed_) {
    Despawn();
    return;
  }
  if (auto model = std::move(projectileModel_)) model->ReturnToPool();
  shooterCharacterController_ = nullptr;
  targetCharacterController_ = nullptr;
  Common::IdentifiableSceneBehaviourPoolItem::ReturnToPool();
}

void ProjectileController::OnDespawnDelayTimeOut() {
  if (armed_) {
    Despawn();
  } else {
    ReturnToPool();
  }
}

void ProjectileController::ActivateEnvironmentEffects() {
  if (projectile_->EnvironmentEffect.empty() && projectile_->ShootingEnvironmentEffect.empty()) return;
  auto* effects = EnvironmentEffects();
  if (effects == nullptr) return;
  Characters::ICharacterController* shooter = shooterCharacterController_.Get();
  // Taken only when an effect will use it: the shooter's projectile comes from a pool.
  std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier;
  if (shooter != nullptr) damageApplier = shooter->GetProjectile();
  const Vector3 position = GetTransform().Position();
  static const std::string kNoTag;
  effects->SpawnEnvironmentEffect(projectile_->EnvironmentEffect, damageApplier, position,
                                  targetTags_.empty() ? kNoTag : targetTags_.front(), -1.0f);
  effects->SpawnShootingEnvironmentEffect(projectile_->ShootingEnvironmentEffect, damageApplier, shooter,
                                          position);
}

void ProjectileController::TrySummonEnemy() {
  if (!projectile_->IsSummonEnemy || !eventManager_) return;
  eventManager_->PushEvent(SummonMonsterEvent{projectile_->MaxAmountSummonEnemy, GetTransform().Position()});
}

// ---- collider size ----------------------------------------------------------------------------------

Vector3 ProjectileController::GetColliderSize() {
  if (collider_ != nullptr) {
    switch (collider_->Kind()) {
      case ColliderKind::Box:
        return static_cast<Engine::Physics::BoxCollider*>(collider_)->Size();
      case ColliderKind::Sphere:
        return Vector3(static_cast<Engine::Physics::SphereCollider*>(collider_)->Radius());
      case ColliderKind::Capsule: {
        const auto* capsule = static_cast<Engine::Physics::CapsuleCollider*>(collider_);
        return Vector3(capsule->Radius(), capsule->Height(), capsule->Radius());
      }
    }
  }
  if (auto* log = GetWorld().GetLog())
    log->Error("Not implement projectileCollider at object: " + GetGameObject().Name());
  return Vector3(1.0f);
}

void ProjectileController::SetColliderSize(const Vector3& size) {
  if (collider_ == nullptr || collider_->IsDestroyed()) {
    if (auto* log = GetWorld().GetLog())
      log->Error("Not implement projectileCollider at object: " + GetGameObject().Name());
    return;
  }
  switch (collider_->Kind()) {
    case ColliderKind::Box:
      static_cast<Engine::Physics::BoxCollider*>(collider_)->SetSize(size);
      return;
    case ColliderKind::Sphere:
      static_cast<Engine::Physics::SphereCollider*>(collider_)->SetRadius(size.x);
      return;
    case ColliderKind::Capsule: {
      auto* capsule = static_cast<Engine::Physics::CapsuleCollider*>(collider_);
      capsule->SetRadius(size.x);
      capsule->SetHeight(size.y);
      return;
    }
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
