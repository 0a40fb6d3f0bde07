/*
 * Runs the enemy's dashes, effect sequences and contact attacks. OnStart sets a run going,
 * OnUpdate counts frame time and calls the finish callback, and OnFinish clears up what the run
 * left behind; SpawnEffectAttack instead hands the callback to the attack controller. These
 * methods are const, so what changes during a run (timer, direction, held effect) lives in the
 * enemy's EnemyBehaviorData, not in the behaviour.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/AttackBehaviors.h"

#include <any>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tasks/Task.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

using ScenicLogic::Common::AnimatorParameter;

// What one enemy's contact attack holds, on its blackboard: each run stops only its own effect, and a
// spawn that completes after its run is over is not taken for the next one's.
struct ContactRun {
  // Empty until the spawn completes, and again once OnFinish has let go of it.
  Engine::Handle<EnvironmentEffect::EnvironmentEffectController> effect;
};

// Takes its parameters by value because they must live on in the coroutine while it waits. The
// shared `run` keeps the record alive even after a later run has replaced it on the blackboard.
Engine::Tasks::Task<> HoldContactEffect(
    Engine::Tasks::Task<EnvironmentEffect::EnvironmentEffectController*> spawn,
    std::shared_ptr<ContactRun> run, Engine::Handle<EnemyController> owner) {
  EnvironmentEffect::EnvironmentEffectController* made = co_await std::move(spawn);
  if (made == nullptr) co_return;
  run->effect = made;
  // The enemy may be gone by the time the spawn completes, so it is looked up again through the
  // handle.
  if (EnemyController* view = owner.Get()) AttackEnemyBehavior::PlayAttackSound(*view);
}

// A kinematic body does not respond to forces, so the charges clear the flag before they move or
// push it.
void ReleaseBody(EnemyBehaviorData& data) {
  if (Engine::Physics::Rigidbody* body = data.Rigidbody()) body->SetIsKinematic(false);
}

}  // namespace

void AttackEnemyBehavior::SetNewAssetValues() {
  startAnimatorParameters = {AnimatorParameter("on_attack")};
  finishAnimatorParameters = {AnimatorParameter("on_attack")};
}

// The cast gives null both for a missing controller and for one of another kind; either way the
// enemy attacks silently.
void AttackEnemyBehavior::PlayAttackSound(EnemyController& view) {
  if (auto* audio = dynamic_cast<Audio::EnemyAudioController*>(view.AudioController()))
    audio->PlayAttackSound();
}

void ChargeBehavior::OnFinish(const BehaviorContext& context) const {
  AttackEnemyBehavior::OnFinish(context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    // Both charges end here, as neither overrides OnFinish. Without the reset the push given by
    // AccelerationForce could carry the body on after the dash.
    data->TargetPosition = Vector3(0.0f);
    data->ResetVelocity();
  }
}

void ChargeBehavior::SetNewAssetValues() {
  // Replaces the inherited "on_attack" lists. The two lists must name the same parameter, or the
  // flag set at the start would stay set after the dash.
  startAnimatorParameters = {AnimatorParameter("is_boost", true)};
  finishAnimatorParameters = {AnimatorParameter("is_boost", false)};
}

void ChargeBehavior::AfterJsonRead() {
  AttackEnemyBehavior::AfterJsonRead();
  // The sign of `speed` is not restricted here: a negative one dashes backwards. A `moveDuration`
  // of 0 ends the dash at its first update.
  BehaviorFields::RequireFinite("speed", speed);
  BehaviorFields::RequireAtLeastZero("moveDuration", moveDuration);
}

// Changes the timer, so call it once per update; a second call would count the frame twice. With
// `moveDuration` 0.5 and frames of 0.2 s, a timer starting at 0 reads 0.2, 0.4, 0.6 and the third
// call returns true.
bool ChargeBehavior::Elapsed(const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return false;
  data->BehaviorTimer += context.view.GetWorld().GetTime().DeltaTime();
  return moveDuration <= data->BehaviorTimer;
}

void Acceleration::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ChargeBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    ReleaseBody(*data);
    // Kept for the whole dash, so turning the enemy midway does not bend its path.
    data->MoveDirection = data->Transform().Forward();
  }
  PlayAttackSound(context.view);
}

void Acceleration::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const float step = context.view.GetWorld().GetTime().DeltaTime();
  // At speed 6 a frame of 0.02 s moves the enemy 0.12 units.
  const Vector3 target = data->Transform().Position() + data->MoveDirection * (speed * step);
  if (Engine::Physics::Rigidbody* body = data->Rigidbody())
    body->MovePosition(target);
  else
    data->Transform().SetPosition(target);
  // Comes last because finish() can run OnFinish before it returns; the frame that ends the dash
  // has still moved the enemy.
  if (Elapsed(context)) finish();
}

void AccelerationForce::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  ChargeBehavior::OnStart(finish, context);
  if (EnemyBehaviorData* data = context.view.Data()) {
    ReleaseBody(*data);
    // Here `speed` is the size of a force, not units per second. Without a body there is no push,
    // but the dash still lasts its time.
    if (Engine::Physics::Rigidbody* body = data->Rigidbody())
      body->AddForce(data->Transform().Forward() * speed);
  }
  PlayAttackSound(context.view);
}

void AccelerationForce::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  if (Elapsed(context)) finish();
}

void SpawnEffectAttack::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  AttackEnemyBehavior::OnStart(finish, context);
  // OnUpdate is empty, so the attack controller's call of `finish` is what ends this behaviour.
  // With no controller nobody would call it, hence the immediate finish.
  if (IEnemyAttackController* attack = context.view.AttackController())
    attack->RunEnvironmentEffectSequence(sequence, finish, playSoundOnStart);
  else
    finish();
  if (EnemyFxController* fx = context.view.FxController()) fx->PlayAttack();
}

void SpawnEffectAttack::AfterJsonRead() {
  AttackEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireText("sequence", sequencePath, "an effect sequence");
}

void SpawnEffectAttack::ResolveAssets(BehaviorAssets& assets) {
  sequence = assets.effects.LoadSequence(sequencePath);
  // LoadBehavior catches this and puts the behaviour's path in front of the message.
  if (!sequence) throw std::invalid_argument("sequence " + sequencePath + " names nothing");
}

// Empty until ResolveAssets has set `sequence`. Names used by several effects are repeated, and
// steps without an effect are skipped.
std::vector<std::string> SpawnEffectAttack::GetPoolItems() const {
  std::vector<std::string> names;
  if (!sequence) return names;
  for (const auto& step : sequence->Settings()) {
    const Battle::EnvironmentEffects::EnvironmentEffect* effects = step.EnvironmentEffect();
    if (effects == nullptr) continue;
    for (const auto& settings : effects->EnvironmentEffectSettings()) names.push_back(settings.SpawnEffect());
  }
  return names;
}

// --- CollisionAttack

void CollisionAttack::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  AttackEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  auto run = std::make_shared<ContactRun>();
  // A new record replaces the last run's even if no effect is spawned below, so OnFinish cannot
  // find an older one. The stored type must stay exactly shared_ptr<ContactRun>, as OnFinish asks
  // for that type.
  data->RunState = run;
  // The emitters are the attack facade's; an enemy without one has nothing to attach the effect to.
  const auto* attack = dynamic_cast<const EnemyAttackController*>(context.view.AttackController());
  Battle::Shooting::ProjectileEmitter* emitter =
      attack != nullptr ? attack->GetEmitterById(emitterId) : nullptr;
  const auto* root = context.view.GetWorld().FindObjectOfType<BattleController>(true);
  EnvironmentEffect::EnvironmentEffectMetaController* spawner =
      root != nullptr ? root->EnvironmentEffectMetaController() : nullptr;
  // With any of these missing the attack deals no contact harm but still runs its full time,
  // because OnUpdate does the ending.
  if (effect.empty() || emitter == nullptr || spawner == nullptr) return;
  Engine::Transform& anchor = emitter->GetTransform();
  // Nothing waits for the spawn: OnStart returns while it may still be under way, and the start
  // delay is left to the spawner.
  Engine::Tasks::Forget(HoldContactEffect(
      spawner->SpawnEnvironmentEffect(effect, context.view.ModelPtr(), anchor.Position(), &anchor,
                                      std::string(ScenicLogic::Common::Layers::PlayerTag), startDelay,
                                      duration),
      std::move(run), Engine::Handle<EnemyController>(&context.view)));
}

void CollisionAttack::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  data->BehaviorTimer += context.view.GetWorld().GetTime().DeltaTime();
  // `startDelay` is not part of the sum. With startDelay 1.5, duration 2 and finishDelay 1 the
  // behaviour ends at 3 s, and OnFinish then stops an effect meant to last until 3.5 s.
  if (data->BehaviorTimer >= duration + finishDelay) finish();
}

void CollisionAttack::OnFinish(const BehaviorContext& context) const {
  AttackEnemyBehavior::OnFinish(context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  // The pointer form of any_cast gives null, rather than throwing, when the blackboard holds
  // nothing or another type.
  if (auto* run = std::any_cast<std::shared_ptr<ContactRun>>(&data->RunState); run != nullptr && *run) {
    if (EnvironmentEffect::EnvironmentEffectController* held = (*run)->effect.Get()) held->Stop();
    (*run)->effect = nullptr;
  }
}

void CollisionAttack::AfterJsonRead() {
  AttackEnemyBehavior::AfterJsonRead();
  // `effect` and `emitterId` go unchecked here; OnStart accepts an empty `effect` and spawns
  // nothing.
  BehaviorFields::RequireAtLeastZero("startDelay", startDelay);
  BehaviorFields::RequireAtLeastZero("duration", duration);
  BehaviorFields::RequireAtLeastZero("finishDelay", finishDelay);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
