/*
 * Turns a held target into attacks and attacks into projectiles, in two halves joined by the
 * animation. `StartShooting` waits out the attack interval or checks the aim, then
 * `StartShootingLoop` repeats `StartShoot`, which only plays the attack. `Shoot` stamps
 * `lastShootTime_` and starts `ShotSequence`; from there `RunShot` plans the launches, `FireWave`
 * takes projectiles from the pool and `Arm` sends them off. Three things end pending work:
 * `shootingDisposable_` the timer, `shotSequenceCancel_` the remaining shots, `life_` the waves
 * waiting for the pool. `InjectServices` has to come before `Initialize`, which subscribes only if
 * it finds the event manager.
 */
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "Common/Math/Angles.h"
#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/Characteristics/WeaponCharacteristic.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Player::Shooting {

using CoreLogic::BattleLogic::UpgradeStats::Events::AttackRangeUpgradedEvent;
using Engine::Tasks::TimeKind;
using TW::RH::Common::AngleBetween;
using TW::RH::Common::Quaternion;

namespace {

// The tags the hero's projectiles hit and are stopped by.
const std::vector<std::string>& TargetTags() {
  // Built on the first call and kept, so the returned reference stays valid afterwards.
  static const std::vector<std::string> tags{std::string(ScenicLogic::Common::Layers::EnemyTag)};
  return tags;
}

// The normalised linear blend of two rotations, the short way round.
Quaternion Blend(const Quaternion& from, Quaternion to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would take the long arc, so one end is flipped.
  if (glm::dot(from, to) < 0.0f) to = -to;
  // The mix of two unit quaternions is shorter than one: halfway between two with dot product 0
  // the length is about 0.71. Without normalising it would not be a pure rotation.
  return glm::normalize(Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                   from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

}  // namespace

PlayerShootingController::PlayerShootingController() = default;
PlayerShootingController::~PlayerShootingController() = default;

void PlayerShootingController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void PlayerShootingController::Initialize(
    PlayerController& view, const std::shared_ptr<CoreLogic::Characters::IPlayerCharacter>& model,
    const CoreLogic::Characteristics::CharacteristicsManager& characteristics) {
  playerController_ = view;
  playerCharacter_ = model;
  // Kept as a plain pointer without ownership, so the manager has to outlive its use here;
  // `UpdateAttackRange` reads it again on every range upgrade.
  characteristicsManager_ = &characteristics;
  if (!animation_.Get()) animation_ = view.GetComponentInChildren<PlayerAnimationController>(true);
  if (auto* manager = GetWorld().FindObjectOfType<Battle::Shooting::ProjectileManager>(true))
    projectilePoolTable_ = manager->PoolTable();
  attackSpeedConnection_ =
      model ? model->AttackSpeedChange().Connect([this] { OnAttackSpeedChange(); }) : Connection{};
  // The flag keeps a repeated `Initialize` from subscribing the handler twice; `Release` clears
  // it.
  if (eventManager_ && !subscribed_) {
    subscribed_ = true;
    eventManager_->SubscribeTo<&PlayerShootingController::OnAttackRangeChanged>(this);
  }
  // Has to follow the assignment of `characteristicsManager_`, or the range would keep its old
  // value.
  UpdateAttackRange();
}

void PlayerShootingController::SetWeapon(CoreLogic::Equipment::WeaponType type,
                                         std::shared_ptr<const Battle::Shooting::Projectile> projectile) {
  using CoreLogic::Equipment::WeaponType;
  projectile_ = std::move(projectile);
  if (auto* animation = animation_.Get())
    animation->SetThrowAttack(type == WeaponType::Chakram || type == WeaponType::Knife);
  auto* layouts = playerEmitterController_.Get();
  // A null layout is allowed: `PlanShot` then gives no launches and the attack plays without
  // projectiles.
  weaponEmitters_ = layouts ? layouts->GetEmitters(type) : nullptr;
}

Vector3 PlayerShootingController::EmitPosition() {
  if (auto* emitter = BaseEmitter()) return emitter->EmmitPosition();
  return Aim().Position();
}

Battle::Shooting::ProjectileEmitter* PlayerShootingController::BaseEmitter() const {
  auto* layouts = playerEmitterController_.Get();
  return layouts ? layouts->BaseEmitter() : nullptr;
}

// Used as an interval, not a rate: `StartShooting` subtracts the elapsed time from it and the
// loop's timer repeats by it, so a larger value means slower attacks.
float PlayerShootingController::ShootSpeed() const {
  return playerCharacter_ ? playerCharacter_->AttackSpeed() : 0.0f;
}

// A missing model or health characteristic counts as not alive, which blocks attacks and shots
// alike.
bool PlayerShootingController::HeroAlive() const {
  return playerCharacter_ && playerCharacter_->BaseHealthCharacteristic() &&
         playerCharacter_->BaseHealthCharacteristic()->IsAlive();
}

const CoreLogic::Characteristics::WeaponInfo* PlayerShootingController::Weapon() const {
  const auto* holder =
      dynamic_cast<const CoreLogic::Characteristics::IWeaponCharacteristicHolder*>(playerCharacter_.get());
  // The cast of a null hero gives null too, so no hero, a hero without weapons and an empty weapon
  // slot all end here.
  if (holder == nullptr || !holder->WeaponCharacteristic()) return nullptr;
  return holder->WeaponCharacteristic()->Info().get();
}

double PlayerShootingController::Now() const {
  return GetWorld().GetTime().GameTime();
}

Engine::Transform& PlayerShootingController::Aim() const {
  Engine::Transform* aim = transform_.Get();
  return aim ? *aim : GetTransform();
}

void PlayerShootingController::UpdateAttackRange() {
  if (characteristicsManager_) attackRange_ = characteristicsManager_->AttackRange();
  // The scale is the range itself: a range of 6 scales the zone by 6 on its two flat axes.
  if (auto* zone = heroShootingZone_.Get())
    zone->GetTransform().SetLocalScale({attackRange_, attackRange_, 0.0f});
}

void PlayerShootingController::OnAttackRangeChanged(const AttackRangeUpgradedEvent& /*event*/) {
  UpdateAttackRange();
}

// The running timer keeps the interval it was started with, so a new speed needs a new loop. The
// restart also cuts a shot sequence under way and begins with an attack at once.
void PlayerShootingController::OnAttackSpeedChange() {
  if (!target_.Get()) return;
  StopDisposable();
  StartShootingLoop();
}

// The hero step hands the same enemy every step: its ring is switched only when the target changes, so
// the ring's turning is not restarted every step.
void PlayerShootingController::SetTarget(Characters::CharacterController* target) {
  Characters::CharacterController* held = target_.Get();
  if (held == target) return;
  // The cast gives null for no target as well as for a target that is not an enemy, so neither
  // needs a check of its own.
  if (auto* enemy = dynamic_cast<Entities::Enemies::EnemyController*>(held)) enemy->Deselect();
  target_ = target;
  if (auto* enemy = dynamic_cast<Entities::Enemies::EnemyController*>(target)) enemy->Select();
}

// Expects a direction that is not close to zero, which has no heading; both callers filter that
// out by `sqrDistanceToIgnoreRotation`. The angle returned is the one left after the turn.
float PlayerShootingController::TurnTowards(const Vector3& direction) {
  Engine::Transform& aim = Aim();
  const Quaternion look = Engine::LookRotation(direction, Vector3(0, 1, 0));
  // Capped at 1 so the blend can't overshoot. With the default 9000 and a step of 0.02 s the
  // product is 180, so the whole turn is made in one step; it only becomes gradual below a speed
  // of 50.
  const float factor = std::min(speedRotation * GetWorld().GetTime().FixedDeltaTime(), 1.0f);
  aim.SetRotation(Blend(aim.Rotation(), look, factor));
  return AngleBetween(direction, aim.Forward());
}

void PlayerShootingController::StartShooting() {
  if (!HeroAlive()) return;
  auto* animation = animation_.Get();
  if (animation) animation->SetAttackState(true);
  // The timer of the previous call goes first, or calls made every step would pile up timers.
  shootingDisposable_.Dispose();
  // Counted from the last shot moment, so calling again doesn't push the attack back: with an
  // interval of 1.0, a last shot at 10.0 and the time at 10.4, 0.6 remains.
  const double remaining = static_cast<double>(ShootSpeed()) - (Now() - lastShootTime_);
  if (remaining > 0.0) {
    // While the interval runs, this makes `FixedUpdate` withhold permission to shoot, unless the
    // animation is `SuperFast`.
    isShootDelay_ = false;
    if (timers_)
      shootingDisposable_ = timers_->After(remaining, TimeKind::Game, [this] { StartShootingLoop(); });
    return;
  }
  Characters::CharacterController* target = target_.Get();
  if (target == nullptr) return;
  const Vector3 targetPosition = target->GetTransform().Position();
  const Vector3 from = Aim().Position();
  // Height is dropped so the hero turns only around the vertical axis; the range test below still
  // uses the full distance.
  const Vector3 direction{targetPosition.x - from.x, 0.0f, targetPosition.z - from.z};
  // Compares squares: 0.001 is a distance of about 0.03. With the target that close there is no
  // usable heading, so no attack starts.
  if (direction.x * direction.x + direction.z * direction.z <= sqrDistanceToIgnoreRotation) {
    if (animation) animation->SetCanShoot(false);
    return;
  }
  float angle = 0.0f;
  if (glm::length(targetPosition - from) <= attackRange_) {
    angle = TurnTowards(direction);
  } else {
    // Out of range the angle is only measured, and the hero is not turned.
    angle = AngleBetween(direction, Aim().Forward());
  }
  if (angle <= shootAngle) {
    StartShootingLoop();
    if (animation) animation->SetCanShoot(true);
  } else if (animation) {
    animation->SetCanShoot(false);
  }
}

void PlayerShootingController::StartShootingLoop() {
  if (auto* animation = animation_.Get()) animation->SetAttackSpeed(ShootSpeed(), WeaponAttackSpeed);
  isShootDelay_ = true;
  // The first attack comes at once, as the timer first fires after a full interval.
  StartShoot();
  if (timers_) shootingDisposable_ = timers_->Every(ShootSpeed(), TimeKind::Game, [this] { StartShoot(); });
}

// Only starts the animation; no projectile leaves before `Shoot`. A target lost between two ticks
// ends the loop here.
void PlayerShootingController::StartShoot() {
  if (!HeroAlive()) return;
  if (!target_.Get()) {
    StopShooting();
    return;
  }
  if (auto* animation = animation_.Get()) animation->SetAttack();
}

void PlayerShootingController::StopShooting() {
  StopDisposable();
  if (auto* hero = playerController_.Get()) hero->SetState(PlayerState::Idle);
  if (auto* animation = animation_.Get()) animation->SetIdle();
}

void PlayerShootingController::BreakShotSequence() {
  if (!shotSequenceCancel_) return;
  shotSequenceCancel_->Cancel();
  shotSequenceCancel_.reset();
}

// Ends the timer and the shots not yet released. Waves already handed to `FireWave` go on, since
// they follow `life_`.
void PlayerShootingController::StopDisposable() {
  BreakShotSequence();
  shootingDisposable_.Dispose();
}

// The shot moment: recorded even when the target stands out of range, so the next attack waits a
// full interval.
void PlayerShootingController::Shoot() {
  if (!HeroAlive()) return;
  lastShootTime_ = Now();
  Characters::CharacterController* target = target_.Get();
  if (target == nullptr) {
    StopShooting();
    return;
  }
  if (glm::length(target->GetTransform().Position() - Aim().Position()) > attackRange_) return;
  if (auto* weapon = weaponView_.Get()) weapon->Shoot();
  if (auto* hero = playerController_.Get())
    if (auto* audio = hero->AudioController()) audio->PlayShotSound(hero->WeaponType());
  const CoreLogic::Characteristics::WeaponInfo* info = Weapon();
  // Without a weapon record the sequence still runs once, but `RunShot` then releases nothing.
  RunShotSequence(info ? info->ArrowSequenceLength : 1);
}

// Cancels the sequence before it, so at most one is releasing shots.
void PlayerShootingController::RunShotSequence(int count) {
  BreakShotSequence();
  shotSequenceCancel_ = std::make_unique<Engine::Tasks::CancellationSource>();
  Engine::Tasks::Forget(ShotSequence(count, shotSequenceCancel_->Token()));
}

Engine::Tasks::Task<> PlayerShootingController::ShotSequence(int count,
                                                             Engine::Tasks::CancellationToken token) {
  // A count of 3 releases shots at 0, 0.15 and 0.30 s. Only the first is marked as such, which
  // adds the diagonal, side and rear waves.
  for (int i = 0; i < count; ++i) {
    RunShot(i == 0);
    // Without a scheduler there is no way to wait, so only the first shot is released.
    if (token.IsCancellationRequested() || !scheduler_) co_return;
    try {
      co_await scheduler_->Delay(ShotGap, TimeKind::Game, token);
    } catch (const Engine::Tasks::TaskCanceled&) {
      co_return;
    }
    // Cancelling can show as the exception above or as a request seen after waking; both have to
    // stop the next shot.
    if (token.IsCancellationRequested()) co_return;
  }
}

void PlayerShootingController::RunShot(bool isFirstShot) {
  const CoreLogic::Characteristics::WeaponInfo* info = Weapon();
  if (info == nullptr) return;
  PlanShot(weaponEmitters_.Get(), *info, isFirstShot, launches_);
  size_t begin = 0;
  // Cuts the list into runs of equal wave number: waves 0, 0, 1, 1, 1 become the ranges [0, 2) and
  // [2, 5). This relies on `PlanShot` keeping a wave's launches together.
  while (begin < launches_.size()) {
    size_t end = begin;
    while (end < launches_.size() && launches_[end].wave == launches_[begin].wave) ++end;
    // Each wave gets its own copy, because it may still be waiting for the pool when the next shot
    // refills `launches_`.
    Engine::Tasks::Forget(
        FireWave(std::vector<ProjectileLaunch>(launches_.begin() + static_cast<std::ptrdiff_t>(begin),
                                               launches_.begin() + static_cast<std::ptrdiff_t>(end)),
                 life_.Token()));
    begin = end;
  }
}

// A fan takes and arms its projectiles one by one; a straight wave takes all of them, then arms them.
Engine::Tasks::Task<> PlayerShootingController::FireWave(std::vector<ProjectileLaunch> launches,
                                                         Engine::Tasks::CancellationToken life) {
  if (!projectilePoolTable_ || !projectile_ || launches.empty()) co_return;
  // Local copies keep the table alive and the asset name unchanged across the waits, even if the
  // weapon is switched meanwhile.
  const auto table = projectilePoolTable_;
  const std::string asset = projectile_->Asset;
  if (launches.front().fan) {
    for (const auto& launch : launches) {
      auto item = co_await table->GetItemAsync(
          asset, {launch.emitter ? launch.emitter->Position() : Vector3{0.0f}, nullptr});
      // The component may be gone after a wait, so the token is asked before `Arm` touches any
      // member.
      if (life.IsCancellationRequested()) co_return;
      if (item) Arm(*item, launch);
    }
    co_return;
  }
  std::vector<std::shared_ptr<Battle::Shooting::ProjectileController>> items;
  items.reserve(launches.size());
  for (const auto& launch : launches) {
    // A null item is stored too, so that items and launches keep the same index for the arming
    // loop.
    items.push_back(co_await table->GetItemAsync(
        asset, {launch.emitter ? launch.emitter->Position() : Vector3{0.0f}, nullptr}));
    if (life.IsCancellationRequested()) co_return;
  }
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) Arm(*items[i], launches[i]);
}

// Without a target the projectile flies along its emitter's forward.
Vector3 PlayerShootingController::AimPoint(const Battle::Shooting::ProjectileEmitter* emitter) const {
  if (Characters::CharacterController* target = target_.Get()) return target->GetTransform().Position();
  const Vector3 from = emitter ? emitter->Position() : Aim().Position();
  const Vector3 forward = emitter ? emitter->Forward() : Aim().Forward();
  // At least 1 unit ahead, so a range of 0 still gives a point away from the emitter.
  return from + forward * std::max(attackRange_, 1.0f);
}

void PlayerShootingController::Arm(Battle::Shooting::ProjectileController& projectile,
                                   const ProjectileLaunch& launch) {
  // The rules side may have no projectile to give (no projectile system in the session): nothing flies.
  auto model =
      playerCharacter_ && launch.emitter != nullptr ? playerCharacter_->GetProjectile(launch.type) : nullptr;
  if (!model) {
    projectile.ReturnToPool();
    return;
  }
  // Placed again from the emitter, which may have moved since the projectile was asked for.
  projectile.GetTransform().SetPosition(launch.emitter->EmmitPosition());
  Characters::CharacterController* target = target_.Get();
  projectile.Set(ScenicLogic::Common::Layers::PlayerProjectileLayer(), TargetTags(), TargetTags(),
                 AimPoint(launch.emitter), launch.emitter, BaseEmitter(), std::move(model), projectile_,
                 launch.angle, playerController_.Get(), target);
}

void PlayerShootingController::FixedUpdate() {
  Characters::CharacterController* target = target_.Get();
  inRange_ = target != nullptr &&
             glm::length(target->GetTransform().Position() - GetTransform().Position()) <= attackRange_;
  auto* animation = animation_.Get();
  if (animation) animation->SetAttackState(inRange_);
  auto* zone = heroShootingZone_.Get();
  // Stays true out of range and with the target practically on top of the hero, where there is
  // nothing to turn to.
  bool aimed = true;
  if (inRange_) {
    if (zone) zone->color = shootingZoneActiveColor;
    const Vector3 targetPosition = target->GetTransform().Position();
    const Vector3 from = Aim().Position();
    const Vector3 direction{targetPosition.x - from.x, 0.0f, targetPosition.z - from.z};
    if (direction.x * direction.x + direction.z * direction.z > sqrDistanceToIgnoreRotation)
      aimed = TurnTowards(direction) <= shootAngle;
  } else if (zone) {
    zone->color = shootingZoneBaseColor;
  }
  // `isShootDelay_` is true once the loop has started and false while `StartShooting` waits, so a
  // well aimed hero still holds fire until his interval is over.
  if (animation) animation->SetCanShoot(aimed && (animation->SuperFast() || isShootDelay_));
}

// Cuts the signal, the event, the timer and the coroutines, all of which would otherwise come back
// to this object after its end. The cleared flag keeps a second call from unsubscribing again.
void PlayerShootingController::Release() {
  attackSpeedConnection_.Disconnect();
  if (eventManager_ && subscribed_)
    eventManager_->UnSubscribeFrom<&PlayerShootingController::OnAttackRangeChanged>(this);
  subscribed_ = false;
  shootingDisposable_.Dispose();
  BreakShotSequence();
  life_.Cancel();
}

void PlayerShootingController::OnDestroy() {
  Release();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Shooting
