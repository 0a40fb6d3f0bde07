/*
 * Freezes a carrier on a timed cycle and spreads ice when a carrier dies. `PassiveFreeze` moves
 * through delay, freeze and rest using one timer slot, `durationSub_`, while `frozen_` records
 * whether a thaw is owed, so `Finish` can cut in at any stage. `FX_Freeze_Controller` fits the
 * visual's particles to the length it is given. `ChillBlastEffect` grows a probe with a tween, and
 * the probe's signal applies ice to each enemy it reports.
 */
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/DamageEffect/ScanEnemies.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace {

// The log is reached through the carrier's world, so without a carrier or a log the message is
// dropped.
void LogError(const Characters::CharacterController* carrier, const std::string& text) {
  if (carrier == nullptr) return;
  if (Engine::Log* log = carrier->GetWorld().GetLog()) log->Error(text);
}

}  // namespace

void SubParticleSystem::SetDuration(float seconds) {
  if (Engine::Particles::ParticleSystem* particles = particleSystem_.Get())
    particles->SetDuration(coeff_ * seconds);
}

// Must run before the first `SetDuration`, which overwrites the main duration that the shares are
// measured against.
void FX_Freeze_Controller::Start() {
  const Engine::Particles::ParticleSystem* main = mainParticle_.Get();
  // A main duration of zero would be divided by below. With no shares taken, `SetDuration` changes
  // the main particles alone.
  if (main == nullptr || main->Duration() <= 0.0f) return;
  const float mainDuration = main->Duration();
  for (const auto& sub : subParticles_) {
    const Engine::Particles::ParticleSystem* particles = sub.Get();
    if (particles == nullptr) continue;
    // A sub effect of 1 s beside a main one of 2 s gets the share 0.5; `SetDuration(3.4)` later
    // makes it last 1.7 s.
    subParticleSystems_.emplace_back(sub, particles->Duration() / mainDuration);
  }
}

// All lengths are set before `Play`, so the particles start with the new values.
void FX_Freeze_Controller::SetDuration(float seconds) {
  Engine::Particles::ParticleSystem* main = mainParticle_.Get();
  if (main == nullptr) return;
  main->SetDuration(seconds);
  main->SetStartLifetime(seconds);
  for (SubParticleSystem& sub : subParticleSystems_) sub.SetDuration(seconds);
  main->Play();
}

// Cast afresh on each call instead of stored, so a carrier that has gone gives null and not a
// stale pointer.
IFreezable* PassiveFreeze::FreezeTarget() const {
  return dynamic_cast<IFreezable*>(CharacterController());
}

// With a delay of 3 s, a duration of 2 s and a defence duration of 5 s, the carrier freezes at 3
// s, thaws at 5 s and the return action runs at 10 s, plus the time the visual takes to arrive.
void PassiveFreeze::Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) {
  returnAction_ = std::move(returnAction);
  const auto model = Model();
  const auto timers = Timers();
  if (!model || !timers) return;
  const Engine::Handle<Engine::Transform> parent(spawnPoint.parent);
  durationSub_ =
      timers->After(model->Delay(), Engine::Tasks::TimeKind::Game, [this, parent] { StartEffect(parent); });
}

void PassiveFreeze::StartEffect(Engine::Handle<Engine::Transform> parent) {
  if (FreezeTarget() == nullptr) return;
  durationSub_.Dispose();
  // The body may have moved during the delay.
  Engine::Transform* place = parent.Get();
  // The parent may have been destroyed during the delay; the visual then goes on the carrier
  // itself.
  if (place == nullptr && CharacterController() != nullptr) place = &CharacterController()->GetTransform();
  if (place == nullptr) return;
  SpawnVisual(SpawnPoint{place->Position(), place}, returnAction_, [this] {
    const auto model = Model();
    // Looked up again, since the carrier can go between the request for the visual and this
    // callback.
    IFreezable* target = FreezeTarget();
    if (!model || target == nullptr) return;
    auto* particles = visualEffect_->GetGameObject().GetComponentInChildren<FX_Freeze_Controller>(true);
    if (particles == nullptr) {
      LogError(CharacterController(),
               std::string(VisualEffectName()) +
                   " does not contain TW.RH.ScenicLogic.Battle.DamageEffect.FX_Freeze_Controller "
                   "component.");
      return;
    }
    // A freeze of 2 s gets particles of 1.7 s, so they run out shortly before the thaw.
    particles->SetDuration(ParticleShare * model->Duration());
    target->ToggleFreeze(true);
    model->Start();
    // From here a thaw is owed. Whichever comes first, the timer or `Finish`, pays it, and the
    // other finds nothing to do.
    frozen_ = true;
    if (const auto timers = Timers())
      durationSub_ = timers->After(model->Duration(), Engine::Tasks::TimeKind::Game, [this] {
        Thaw();
        StartCoolDown();
      });
  });
}

// The flag is cleared before the calls out, so a repeated or nested call does nothing and each
// freeze is lifted once.
void PassiveFreeze::Thaw() {
  if (!frozen_) return;
  frozen_ = false;
  if (IFreezable* target = FreezeTarget()) target->ToggleFreeze(false);
  if (const auto model = Model()) model->Freeze();
}

// Reuses the slot of the freeze timer that has just fired, so only one stage is pending at a time.
void PassiveFreeze::StartCoolDown() {
  durationSub_.Dispose();
  const auto model = Model();
  const auto timers = Timers();
  if (!model || !timers) return;
  durationSub_ = timers->After(model->DefenceDuration(), Engine::Tasks::TimeKind::Game,
                               [this] { InvokeReturnAction(); });
}

void PassiveFreeze::Finish() {
  // A pooled enemy must not start its next life frozen.
  Thaw();
  DamageEffect::Finish();
}

void ChillBlastEffect::StartEnemyEffect() {
  Characters::CharacterController* carrier = CharacterController();
  if (carrier == nullptr) return;
  Engine::World& world = carrier->GetWorld();
  const Vector3 position = carrier->GetTransform().Position();
  if (auto* spawner = world.FindObjectOfType<EnvironmentEffect::EnvironmentEffectMetaController>(true))
    spawner->SpawnEnvironmentEffect("ChillBlast", nullptr, position, "Enemy", -1.0f);
  // The probe is created even when the scene has no environment-effect controller: the ice does
  // not depend on the visual.
  ScanEnemies& probe = ScanEnemies::Create(world, position, TW::RH::ScenicLogic::Common::Layers::EnemyLayer(),
                                           1.0f, ScanEnemyStartSize);
  // Shared because `end` is copied into both tween callbacks, and each copy must disconnect the
  // same connection.
  auto reached = std::make_shared<Connection>(
      probe.Triggered.Connect([](Entities::Enemies::EnemyController& enemy) { SetEffect(enemy); }));
  // Ends the tween of an earlier blast before its handle is overwritten below.
  tween_.Kill(true);
  const auto tweens = Tweens();
  const Engine::Handle<Engine::GameObject> probeObject(&probe.GetGameObject());
  // Serves both completion and kill, so it may run more than once; the handle test covers a probe
  // that is already gone.
  auto end = [probeObject, reached] {
    reached->Disconnect();
    if (Engine::GameObject* object = probeObject.Get()) object->Destroy();
  };
  // With nothing to grow the probe or end it later, it is removed at once.
  if (!tweens) {
    end();
    return;
  }
  const float finish = ScanEnemyFinishSize;
  // Grows the probe evenly on all axes from its current scale to 3.5 in 0.5 s. The callbacks
  // capture the probe's handle and not `this`, so they do not need the effect to stay alive.
  tween_ = tweens
               ->To<Vector3>(
                   [probeObject] {
                     const Engine::GameObject* object = probeObject.Get();
                     return object != nullptr ? object->GetTransform().LocalScale() : Vector3(0.0f);
                   },
                   [probeObject](const Vector3& scale) {
                     if (Engine::GameObject* object = probeObject.Get())
                       object->GetTransform().SetLocalScale(scale);
                   },
                   Vector3(finish), ScanEnemyResizeDuration)
               .OnComplete(end)
               .OnKill(end);
}

// Static, and independent of the dead carrier: the ice comes from the applier of the hero that the
// touched enemy is targeting.
void ChillBlastEffect::SetEffect(Entities::Enemies::EnemyController& enemy) {
  const Entities::Enemies::EnemyBehaviorData* data = enemy.Data();
  Player::PlayerController* hero = data != nullptr ? data->Target() : nullptr;
  CoreLogic::BattleLogic::ActiveEffects::IEffectApplier* applier =
      hero != nullptr ? hero->EffectApplier() : nullptr;
  // The applier is given a shared pointer, so the receiver is cast from the enemy's owning model
  // pointer. It is null when the model cannot receive effects.
  const auto receiver =
      std::dynamic_pointer_cast<CoreLogic::BattleLogic::ActiveEffects::IEffectReceiver>(enemy.ModelPtr());
  if (applier == nullptr || !receiver) {
    LogError(&enemy, "ChillBlast: " + enemy.GetGameObject().Name() + " has no hero to give it ice");
    return;
  }
  applier->ApplyEffect(receiver, CoreLogic::Characteristics::EffectParams{"", "ice"});
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
