/*
 * Turns battle events into summoned fighters: a random roll, a spot, then two particle bursts and
 * a pet requested from the scene's spawner. The bat effect subscribes a listener in Run; damage
 * events then flow through its handler to StartEffect, where the cooldown flag and the list of
 * used names decide whether a bat may come and which one. The clone effect only takes the
 * generator in Run and summons when its carrier dies. Until Run has supplied a generator, neither
 * summons.
 */
#include "ScenicLogic/Battle/DamageEffect/SummonEffects.h"

#include <algorithm>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace {

using CoreLogic::BattleLogic::HitType;
using TW::RH::Common::Quaternion;

constexpr Quaternion kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

// Null when the effect has no battle; the summoning methods then return before they roll.
std::shared_ptr<TW::RH::Common::SystemRandom> BattleRandom(const DamageEffect& effect) {
  const auto battle = effect.Battle();
  return battle ? battle->Random() : nullptr;
}

EnvironmentEffect::EnvironmentEffectMetaController* Spawner(const Characters::CharacterController& carrier) {
  return carrier.GetWorld().FindObjectOfType<EnvironmentEffect::EnvironmentEffectMetaController>(true);
}

// The summon's arrival and farewell particles, then the summon itself.
void Summon(EnvironmentEffect::EnvironmentEffectMetaController& spawner, std::string_view fx,
            const std::string& name,
            const std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier>& applier,
            Characters::CharacterController* shooter, const Vector3& spot, float duration, float spawnDelay,
            float fxDelay, float despawnFxDelay) {
  spawner.SpawnParticle(std::string(fx), spot, kNoRotation, fxDelay);
  // Both delays count from now. With a duration of 10, a spawnDelay of 1 and a despawnFxDelay of
  // 0.5, the farewell plays at 10.5 s, half a second before the summon's time is up at 11 s.
  spawner.SpawnParticle(std::string(fx), spot, kNoRotation, duration + spawnDelay - despawnFxDelay);
  spawner.SpawnPet(name, applier, shooter, spot, duration, spawnDelay, nullptr);
}

}  // namespace

void SummonOneEyeBatEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction /*returnAction*/) {
  random_ = BattleRandom(*this);
  eventManager_ = Events();
  if (!eventManager_) return;
  listener_ = std::make_unique<Listener>(*this);
  eventManager_->SubscribeTo<&Listener::OnDamage>(listener_.get());
}

void SummonOneEyeBatEffect::EnemyReceivedDamageEvent_Handle(
    const Entities::Enemies::EnemyReceivedDamageEvent& event) {
  // Ability damage (the summons' own hits among it) summons nothing.
  if (event.HitType != HitType::Ability) StartEffect();
}

void SummonOneEyeBatEffect::StartEffect() {
  // Tested before the roll, so damage that arrives during a gap does not advance the battle's
  // generator.
  if (isCooldown_ || !random_) return;
  if (random_->NextDouble() > Chance) return;
  Characters::CharacterController* carrier = CharacterController();
  const auto model = Model();
  const auto timers = Timers();
  if (carrier == nullptr || !model || !timers) return;
  Engine::World& world = carrier->GetWorld();
  const Vector3 origin = carrier->GetTransform().Position();
  const Vector3 found = Entities::Enemies::PhysicsNavigation::GetRandomPositionWithBoundCheck(
      world.GetPhysics(), world.GetRandom(), origin, static_cast<float>(SpawnRadius), 0.5f, 100.0f);
  // Only x and z come from the search; the height stays the carrier's. A carrier at height 2 and a
  // found point (4, 0, 7) give (4, 2, 7).
  const Vector3 spot{found.x, origin.y, found.z};
  std::string name;
  // Takes the first name not yet used in this series: after Clone_01 and Clone_02 it picks
  // Clone_03. A full list is emptied in the same callback that lifts the cooldown, so a free name
  // is left whenever this loop is reached.
  for (std::string_view candidate : VisualEffects) {
    if (std::find(spawnedEffects_.begin(), spawnedEffects_.end(), candidate) == spawnedEffects_.end()) {
      name = candidate;
      break;
    }
  }
  spawnedEffects_.push_back(name);
  isCooldown_ = true;
  // The fifth name fills the list and brings the long rest, which also starts the series over; the
  // first four only wait out the short gap and keep the list.
  if (spawnedEffects_.size() >= VisualEffects.size()) {
    disposables_ = timers->After(Cooldown, Engine::Tasks::TimeKind::Game, [this] {
      isCooldown_ = false;
      spawnedEffects_.clear();
    });
  } else {
    disposables_ = timers->After(SeriesGap, Engine::Tasks::TimeKind::Game, [this] { isCooldown_ = false; });
  }
  if (auto* spawner = Spawner(*carrier))
    Summon(*spawner, SpawnFX, name, model->GetDamageApplier(), carrier, spot, model->Duration(), SpawnDelay,
           SpawnFXDelay, DespawnFXDelay);
}

void SummonOneEyeBatEffect::Finish() {
  DamageEffect::Finish();
  // The pending callback captures this effect, so it must not outlive it.
  disposables_.Dispose();
  if (eventManager_ && listener_) eventManager_->UnSubscribeFrom<&Listener::OnDamage>(listener_.get());
  // Destroyed only after unsubscribing, because the bus was given a raw pointer to it.
  listener_.reset();
}

void SummonShadowCloneEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction /*returnAction*/) {
  random_ = BattleRandom(*this);
}

void SummonShadowCloneEffect::StartEnemyEffect() {
  // An effect that never ran has no generator and summons nothing.
  if (!random_) return;
  if (random_->NextDouble() > chance) return;
  Characters::CharacterController* carrier = CharacterController();
  const auto model = Model();
  if (carrier == nullptr || !model) return;
  if (auto* spawner = Spawner(*carrier))
    Summon(*spawner, spawnFX, std::string(VisualEffectName()), model->GetDamageApplier(), carrier,
           carrier->GetTransform().Position(), model->Duration(), spawnDelay, spawnFXDelay, despawnFXDelay);
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
