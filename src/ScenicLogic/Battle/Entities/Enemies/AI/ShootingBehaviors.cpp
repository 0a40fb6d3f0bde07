/*
 * Fires an enemy's shot sequence while it stands, turns, walks, circles or spins. ResolveAssets
 * loads the sequence, OnStart hands it to the attack controller through Shoot, and OnUpdate moves
 * and turns the enemy through the static helpers of MoveEnemyBehavior. The run methods are const,
 * so what belongs to one enemy's run (target, move direction, timer, run state, spin) lives in its
 * EnemyBehaviorData. Shooting and AimingShooting give `finish` to Shoot and end with the shots;
 * the moving behaviours give it nullptr and call `finish` from their own test of distance or time.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/ShootingBehaviors.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tween.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/MovementBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

using TW::RH::Common::Vector2;

// The game's clock is counted in doubles; a behaviour that never ends by time ends after this.
constexpr double kNoEnd = 99999.0;

// Takes the body out of the kinematic state before a behaviour moves it with MoveBy. An enemy
// without a body is left as it is.
void Release(const EnemyBehaviorData& data) {
  if (Engine::Physics::Rigidbody* body = data.Rigidbody()) body->SetIsKinematic(false);
}

// Draws from a range authored as a vector: x is passed as the lower end and y as the upper, with
// no sorting here.
float Between(Engine::Random& random, const Vector2& range) {
  return random.Range(range.x, range.y);
}

}  // namespace

// --- the base

void ShootingEnemyBehavior::AfterJsonRead() {
  AttackEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireText("shotSequence", shotSequence.path, "a shot sequence");
}

// Turns the authored path into the asset that Shoot passes on, so it has to run before the
// behaviour starts. A path that loads nothing throws here, at load time, rather than in the middle
// of a battle.
void ShootingEnemyBehavior::ResolveAssets(BehaviorAssets& assets) {
  shotSequence.asset = assets.shooting.LoadShotSequence(shotSequence.path);
  if (!shotSequence.asset)
    throw std::invalid_argument("shotSequence " + shotSequence.path + " names nothing");
}

// Walks steps, shots and projectiles and adds three names for each projectile. Duplicates stay:
// two steps sharing a shot with one projectile give six names. Without a loaded sequence the list
// is empty.
std::vector<std::string> ShootingEnemyBehavior::GetPoolItems() const {
  std::vector<std::string> names;
  const Battle::Shooting::ShotSequence* sequence = shotSequence.Get();
  if (sequence == nullptr) return names;
  for (const Battle::Shooting::ShotSettings& step : sequence->ShotSettings) {
    const Battle::Shooting::Shot* shot = step.Shot();
    // A step without a shot, like a setting without a projectile below, adds no names but does not
    // end the walk.
    if (shot == nullptr) continue;
    for (const Battle::Shooting::ProjectileSettings& settings : shot->ProjectileSettings) {
      const Battle::Shooting::Projectile* projectile = settings.Projectile();
      if (projectile == nullptr) continue;
      names.push_back(projectile->Asset);
      names.push_back(projectile->DespawnEffect);
      names.push_back(projectile->EnvironmentEffect);
    }
  }
  return names;
}

void ShootingEnemyBehavior::Shoot(const BehaviorContext& context, const FinishCallback& finish) const {
  IEnemyAttackController* attack = context.view.AttackController();
  // An enemy with nothing to shoot with ends its shooting at once rather than stand for ever.
  if (attack == nullptr) {
    if (finish) finish();
    return;
  }
  // The controller now holds `finish`, so the caller must not also end the run by itself when the
  // shots are over.
  attack->Shot(shotSequence.asset, finish);
}

// Called from OnFinish so that a sequence still running when the behaviour is left does not go on
// into the next one.
void ShootingEnemyBehavior::StopShooting(const BehaviorContext& context) {
  if (IEnemyAttackController* attack = context.view.AttackController()) attack->StopShooting();
}

// --- Shooting

void Shooting::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data())
    data->TargetPosition = MoveEnemyBehavior::HeroPosition(*data);
  Shoot(context, finish);
}

// Clears the velocity on each update, so that a push does not make the standing enemy drift.
// `finish` is unused: the end of the sequence calls it.
void Shooting::OnUpdate(const FinishCallback& /*finish*/, const BehaviorContext& context) const {
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
}

void Shooting::OnFinish(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnFinish(context);
  StopShooting(context);
}

// --- AimingShooting

void AimingShooting::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnStart(finish, context);
  Shoot(context, finish);
}

void AimingShooting::OnUpdate(const FinishCallback& /*finish*/, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  // While the enemy is not playing, both its turn and its target stay as they were.
  if (data == nullptr || !data->IsPlaying) return;
  const Vector3 hero = MoveEnemyBehavior::HeroPosition(*data);
  MoveEnemyBehavior::TurnToward(*data, hero - data->Transform().Position(), rotationSpeed,
                                FrameStep(context));
  data->TargetPosition = hero;
}

void AimingShooting::AfterJsonRead() {
  ShootingEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
}

// --- MoveToPlayerShooting

void MoveToPlayerShooting::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    Release(*data);
    data->TargetPosition = MoveEnemyBehavior::HeroPosition(*data);
  }
  // No callback is given: the end of the shots must not cut the walk short. OnUpdate ends the run
  // on arrival.
  Shoot(context, nullptr);
  if (EnemyFxController* fx = context.view.FxController()) fx->PlayMove();
}

void MoveToPlayerShooting::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = speed > 0.0f ? speed : data->MoveSpeed();
  const Vector3 position = data->Transform().Position();
  const Vector3 direction = MoveEnemyBehavior::HorizontalDirection(position, data->TargetPosition);
  data->MoveDirection = direction;
  MoveEnemyBehavior::MoveBy(*data, direction, step * FixedStep(context));
  MoveEnemyBehavior::TurnToward(*data, direction, rotationSpeed, FrameStep(context));
  // Measured from the position read before this update's move, and with the height difference
  // included, unlike the horizontal direction. Being 0.6 away along x and 0.9 in height gives 0.36
  // + 0.81 = 1.17, which is not yet an arrival.
  const Vector3 left = data->TargetPosition - position;
  if (glm::dot(left, left) < 1.0f) finish();
}

void MoveToPlayerShooting::OnFinish(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
  StopShooting(context);
  if (EnemyFxController* fx = context.view.FxController()) fx->StopMove();
}

void MoveToPlayerShooting::AfterJsonRead() {
  ShootingEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireFinite("speed", speed);
}

// --- MoveToRandomShooting

void MoveToRandomShooting::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data())
    data->TargetPosition = PhysicsNavigation::GetRandomPositionWithBoundCheck(
        context.view.GetWorld().GetPhysics(), context.random, data->Transform().Position(),
        static_cast<float>(randomRadius), 0.5f, 100.0f);
  Shoot(context, nullptr);
}

void MoveToRandomShooting::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  // Repeated on every update, not only at the start, so the body is not kinematic when MoveBy runs
  // even if it was made so in between.
  Release(*data);
  const Vector3 position = data->Transform().Position();
  const Vector3 left = data->TargetPosition - position;
  // The limit is a squared distance, about 0.07 units. Closer than that the direction is zero, so
  // the enemy neither moves nor turns and does not jitter around the goal.
  const Vector3 direction = glm::dot(left, left) > 0.005f
                                ? MoveEnemyBehavior::HorizontalDirection(position, data->TargetPosition)
                                : Vector3(0.0f);
  data->MoveDirection = direction;
  MoveEnemyBehavior::MoveBy(*data, direction, speed * FixedStep(context));
  MoveEnemyBehavior::TurnToward(*data, direction, rotationSpeed, FrameStep(context));
  // Arrival ignores height. With `radius` 2 the run ends once dx * dx + dz * dz is below 4.
  const float dx = position.x - data->TargetPosition.x;
  const float dz = position.z - data->TargetPosition.z;
  if (dx * dx + dz * dz < radius * radius) finish();
}

void MoveToRandomShooting::OnFinish(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
  StopShooting(context);
}

void MoveToRandomShooting::AfterJsonRead() {
  ShootingEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("radius", radius);
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireFinite("speed", speed);
  BehaviorFields::RequireAtLeast("randomRadius", randomRadius, 0);
}

// --- ComplexMoveToPlayerShooting

void ComplexMoveToPlayerShooting::OnStart(const FinishCallback& finish,
                                          const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data != nullptr) Release(*data);
  Shoot(context, nullptr);
  if (EnemyFxController* fx = context.view.FxController()) fx->PlayMove();
  // Shots and move effect have started even without data; only the run state needs somewhere to be
  // kept.
  if (data == nullptr) return;
  RunState state;
  state.isLeftDirection = isLeftDirection;
  const double now = context.view.GetWorld().GetTime().GameTime();
  // A `behaviourDuration` of 3 started at time 12 ends at 15. With 0 or less the end lies kNoEnd
  // ahead, so in practice only the distance to the hero ends the run.
  state.timeToInvokeCallback = now + (behaviourDuration > 0.0f ? behaviourDuration : kNoEnd);
  data->RunState = state;
}

// Picks the way by the squared length of the offset vector w: away from it when very close, at a
// right angle to it when close, along it otherwise. With limits 9 and 36, w = (3, 0, 4) gives q =
// 25, so the left side yields (-4, 0, 3), normalised to (-0.8, 0, 0.6). The tests run from the
// smaller limit up, so `sqrSuperCloseDistance` wins where both hold.
Vector3 ComplexMoveToPlayerShooting::GetMoveDirection(const Vector3& toHero, const RunState& state) const {
  const Vector3 w = toHero + state.randomOffset;
  const float q = glm::dot(w, w);
  Vector3 m;
  if (q < static_cast<float>(sqrSuperCloseDistance))
    m = Vector3(-w.x, 0.0f, -w.z);
  else if (q < static_cast<float>(sqrCloseDistance))
    m = state.isLeftDirection ? Vector3(-w.z, 0.0f, w.x) : Vector3(w.z, 0.0f, -w.x);
  else
    m = Vector3(w.x, 0.0f, w.z);
  // Height counted in q but is dropped from m, so m can be nearly zero even when w is not. The
  // check avoids dividing by that length and gives no motion instead.
  const float length = glm::length(m);
  return length > 0.00001f ? m / length : Vector3(0.0f);
}

void ComplexMoveToPlayerShooting::OnUpdate(const FinishCallback& finish,
                                           const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  // The pointer form of any_cast gives null when the blackboard holds another type or nothing, so
  // an update without this behaviour's own state does nothing instead of throwing.
  RunState* state = data != nullptr ? std::any_cast<RunState>(&data->RunState) : nullptr;
  if (state == nullptr) return;
  const double now = context.view.GetWorld().GetTime().GameTime();
  const float step = speed > 0.0f ? speed : data->MoveSpeed();
  const Vector3 position = data->Transform().Position();
  const Vector3 hero = MoveEnemyBehavior::HeroPosition(*data);
  data->TargetPosition = hero;

  // The time starts at 0, so the first update with the clock past 0 already switches sides: a run
  // authored as left begins by circling the other way.
  if (now > state->nextChangeDirectionTime) {
    state->isLeftDirection = !state->isLeftDirection;
    state->nextChangeDirectionTime = now + Between(context.random, minMaxTimeToOneDirectionSec);
  }
  // Runs on its own timer, so the offset and the side change independently. It too is first drawn
  // as soon as the clock is past 0.
  if (now > state->nextChangeDirectionOffsetTime) {
    state->nextChangeDirectionOffsetTime =
        now + Between(context.random, minMaxTimeToChangeDirectionOffsetSec);
    const Vector2 disc = context.random.InsideUnitCircle();
    state->randomOffset = Vector3(disc.x * offsetMultiplier.x, disc.y * offsetMultiplier.y, 0.0f);
  }

  const Vector3 toHero = hero - position;
  const Vector3 direction = GetMoveDirection(toHero, *state);
  data->MoveDirection = direction;
  MoveEnemyBehavior::MoveBy(*data, direction, step * FixedStep(context));
  // The turn counts the step of the loop chosen by `behaviorUpdateType`, while the move above
  // counts the fixed step in both cases. Facing uses the plain line to the hero, without the
  // random offset.
  const float tick =
      behaviorUpdateType == BehaviorUpdateType::Fixed ? FixedStep(context) : FrameStep(context);
  MoveEnemyBehavior::TurnToward(*data, toHero, rotationSpeed, tick);
  // Uses the true distance to the hero, not the offset one, and compares squares: a setting of 4
  // means within 2 units.
  if (glm::dot(toHero, toHero) < static_cast<float>(nextBehaviourIfInSqrDistance) ||
      now >= state->timeToInvokeCallback)
    finish();
}

void ComplexMoveToPlayerShooting::OnFinish(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->ResetVelocity();
  StopShooting(context);
  if (EnemyFxController* fx = context.view.FxController()) fx->StopMove();
}

void ComplexMoveToPlayerShooting::AfterJsonRead() {
  ShootingEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireFinite("speed", speed);
  // Type() returns this value directly, so a value read from JSON that is neither of the two
  // supported loops is refused here.
  if (behaviorUpdateType != BehaviorUpdateType::Late && behaviorUpdateType != BehaviorUpdateType::Fixed)
    throw Json::JsonReadError("out of range").WithinKey("behaviorUpdateType");
  BehaviorFields::RequireFinite("behaviourDuration", behaviourDuration);
}

// --- RotationMoveToPlayerShooting

void RotationMoveToPlayerShooting::OnStart(const FinishCallback& finish,
                                           const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data != nullptr) {
    Engine::Transform& transform = data->Transform();
    const Vector3 position = transform.Position();
    const Vector3 hero = MoveEnemyBehavior::HeroPosition(*data);
    // Fixed for the whole run: OnUpdate reuses it, so the enemy keeps its line and can run past
    // the place where the hero stood.
    data->MoveDirection = MoveEnemyBehavior::HorizontalDirection(position, hero);
    // Without a tween runner there is no spin, but the run and the shots go on.
    if (context.tweens != nullptr) {
      float yaw = Engine::ToEulerAngles(transform.LocalRotation()).y;
      // Brings a negative yaw into the positive range, so -90 becomes 270 and the first turn goes
      // from 270 to 630.
      if (yaw < 0.0f) yaw += 360.0f;
      // Seconds for one turn: 10 units at speed 5 with 2 turns gives 10 / 5 / 2 = 1.
      const double turn = glm::length(hero - position) / speed / rotationCount;
      // Each turn goes the whole way round, not the shortest way back to where it began.
      Engine::Tween::Sequence spin = context.tweens->CreateSequence();
      for (int32_t k = 0; k < rotationCount; ++k) {
        const float from = yaw + 360.0f * static_cast<float>(k);
        // `from` is captured by value because it changes with each turn. The transform is captured
        // by reference, so the spin must not outlive it; OnFinish kills the sequence.
        spin.Append(context.tweens->To<float>([from] { return from; },
                                              [&transform](const float& degrees) {
                                                transform.SetLocalRotation(Common::Yaw::Rotation(degrees));
                                              },
                                              from + 360.0f, turn));
      }
      data->Sequence = spin;
    }
    // One unit ahead of the enemy, set before Shoot so that the first shots follow its facing and
    // not the previous behaviour's target.
    data->TargetPosition = position + transform.Forward();
  }
  Shoot(context, nullptr);
}

void RotationMoveToPlayerShooting::OnUpdate(const FinishCallback& finish,
                                            const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  Release(*data);
  const Vector3 position = data->Transform().Position();
  MoveEnemyBehavior::MoveBy(*data, data->MoveDirection, speed * FixedStep(context));
  // The shots go wherever the spin has turned it.
  data->TargetPosition = position + data->Transform().Forward();
  // Only time ends this run, not arrival. With `duration` 0 the first update already ends it.
  data->BehaviorTimer += FrameStep(context);
  if (data->BehaviorTimer >= duration) finish();
}

void RotationMoveToPlayerShooting::OnFinish(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    data->ResetVelocity();
    // The spin has no completion of its own to run: killing it never finishes the run again.
    data->Sequence.Kill(true);
  }
  StopShooting(context);
}

// The spin is driven by the tweens and not by OnUpdate, so holding back updates would not stop it;
// it has to be paused here and started again in OnResume.
void RotationMoveToPlayerShooting::OnPause(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnPause(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->Sequence.Pause();
}

void RotationMoveToPlayerShooting::OnResume(const BehaviorContext& context) const {
  ShootingEnemyBehavior::OnResume(context);
  if (EnemyBehaviorData* data = context.view.Data()) data->Sequence.Play();
}

void RotationMoveToPlayerShooting::AfterJsonRead() {
  ShootingEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("duration", duration);
  // The spin's length divides by both.
  BehaviorFields::RequireAboveZero("speed", speed);
  // At least one turn is needed, since the time of a turn is divided by this count.
  BehaviorFields::RequireAtLeast("rotationCount", rotationCount, 1);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
