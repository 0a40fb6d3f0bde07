/*
 * Ties the hero's damage signal and a repeating game-time timer to the effects he applies to
 * enemies. The cloak reacts to the signal, while each timer pulse calls ApplyEffect, which either
 * goes through the stage's enemy list or starts a look. A look runs through Scan, ScanAsync and
 * SetEnemyEffects, and `scan_` cancels one that is still waiting. Run makes the subscriptions and
 * Finish has to drop them, because their callbacks hold a bare `this`.
 */
#include "ScenicLogic/Battle/DamageEffect/ArmorEpicEffects.h"

#include <algorithm>
#include <array>
#include <span>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace {
// The shortest pulse period: one frame at 60 frames a second.
constexpr double kMinimumPeriod = 1.0 / 60.0;
// Room for one look's colliders, not enemies: an enemy with three colliders can use three of the
// 64 slots.
constexpr size_t kScanBuffer = 64;
}  // namespace

Player::PlayerController* HeroCarrier(const DamageEffect& effect) {
  return dynamic_cast<Player::PlayerController*>(effect.CharacterController());
}

// Does nothing when the hero has no applier, the enemy has no model or the model takes no effects,
// so callers need not check these.
void ApplyFromHero(Player::PlayerController& hero, Entities::Enemies::EnemyController& enemy,
                   std::string_view id) {
  auto* applier = hero.EffectApplier();
  const auto model = enemy.Character();
  if (applier == nullptr || !model) return;
  if (const auto receiver = model->AsEffectReceiver()) applier->ApplyEffect(receiver, {{}, std::string(id)});
}

// ---- the red cloak ----

void ItemRedCloakArmorEpicEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction /*returnAction*/) {
  Player::PlayerController* hero = HeroCarrier(*this);
  if (hero == nullptr) return;
  damageReceived_ = hero->DamageReceived.Connect(
      [this](const CoreLogic::BattleLogic::HitInfo& hit) { OnDamageReceived(hit); });
}

void ItemRedCloakArmorEpicEffect::OnDamageReceived(const CoreLogic::BattleLogic::HitInfo& hit) {
  Player::PlayerController* hero = HeroCarrier(*this);
  CoreLogic::Characters::ICharacter* attacker = hit.Character();
  if (hero == nullptr || attacker == nullptr || hero->EffectApplier() == nullptr) return;
  if (const auto receiver = attacker->AsEffectReceiver())
    hero->EffectApplier()->ApplyEffect(receiver, {{}, std::string(effectName)});
}

void ItemRedCloakArmorEpicEffect::Finish() {
  DamageEffect::Finish();
  damageReceived_.Disconnect();
}

// ---- the pulses ----

template <class Model>
void PulsingArmorEffect<Model>::Run(const SpawnPoint& /*spawnPoint*/,
                                    DamageEffect::ReturnAction /*returnAction*/) {
  hero_ = HeroCarrier(*this);
  if (hero_ == nullptr) return;
  const auto timers = this->Timers();
  if (!timers) return;
  // Despite its name, Frequency is the seconds between pulses: 2.0 gives one every two seconds,
  // while 0, which a missing model yields, is raised to 1/60.
  const double period = std::max<double>(Frequency(), kMinimumPeriod);
  disposables_.Add(timers->Every(period, Engine::Tasks::TimeKind::Game, [this] {
    ++pulses_;
    ApplyEffect();
  }));
}

template <class Model>
void PulsingArmorEffect<Model>::Finish() {
  DamageEffect::Finish();
  DestroyScanEnemy();
  disposables_.Clear();
}

template <class Model>
void PulsingArmorEffect<Model>::Scan(float radius) {
  // This also puts a new source in place, so the token handed out below is not already cancelled.
  DestroyScanEnemy();
  if (hero_ == nullptr || this->CharacterController() == nullptr) return;
  Engine::Tasks::Forget(ScanAsync(hero_->GetTransform().Position(), radius, scan_.Token()));
}

template <class Model>
Engine::Tasks::Task<void> PulsingArmorEffect<Model>::ScanAsync(Vector3 center, float radius,
                                                               Engine::Tasks::CancellationToken token) {
  // Keeps the effect alive while the coroutine is suspended; otherwise `this` could be gone when
  // it resumes.
  const auto self = this->shared_from_this();
  // Not held across the wait: the scheduler destroys its pending waits, and this one holds the effect.
  Engine::Tasks::TaskScheduler* const scheduler = this->Scheduler().get();
  if (!scheduler) co_return;
  try {
    co_await scheduler->NextFixedStep(token);
  } catch (const Engine::Tasks::TaskCanceled&) {
    co_return;
  }
  // Asked again after the wait, since the carrier may have gone or the effect finished meanwhile.
  Characters::CharacterController* carrier = this->CharacterController();
  if (carrier == nullptr || this->IsFinished()) co_return;
  std::array<Engine::Physics::Collider*, kScanBuffer> found{};
  const int count = carrier->GetWorld().GetPhysics().OverlapSphereNonAlloc(
      center, radius, std::span<Engine::Physics::Collider*>(found), Common::Layers::EnemyMask());
  std::vector<Entities::Enemies::EnemyController*> enemies;
  for (int i = 0; i < count; ++i) {
    auto* enemy = found[static_cast<size_t>(i)]->template GetComponent<Entities::Enemies::EnemyController>();
    if (enemy == nullptr || !enemy->IsAlive()) continue;
    // An enemy is found once per collider, so colliders of A, A and B give the list A, B; a repeat
    // would give A two applications or double its chance in the random pick.
    if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) enemies.push_back(enemy);
  }
  SetEnemyEffects(enemies);
}

// The template bodies live in this source file, so a further model needs its own line here to
// link.
template class PulsingArmorEffect<ActiveEffects::ItemSecondArmorEpic>;
template class PulsingArmorEffect<ActiveEffects::ItemThirdArmorEpic>;
template class PulsingArmorEffect<ActiveEffects::ItemFourthArmorEpic>;

void ItemSecondArmorEpicEffect::SetEnemyEffects(
    const std::vector<Entities::Enemies::EnemyController*>& enemies) {
  if (enemies.empty() || hero_ == nullptr) return;
  const auto battle = Battle();
  const int32_t count = static_cast<int32_t>(enemies.size());
  // The list is not empty here, so index 0 exists; without a battle or its random source that
  // first enemy is struck.
  const int32_t index = battle && battle->Random() ? battle->Random()->Next(0, count) : 0;
  ApplyFromHero(*hero_, *enemies[static_cast<size_t>(index)], effectName);
}

void ItemThirdArmorEpicEffect::ApplyEffect() {
  if (hero_ == nullptr) return;
  auto* manager = Entities::Enemies::EnemiesManager::Instance();
  if (manager == nullptr || manager->SpawnManager() == nullptr) return;
  const auto listed = manager->Enemies();
  // Works on a copy, so a change to the manager's list while effects are applied cannot upset the
  // loop; life is checked at each enemy's turn.
  const std::vector<Entities::Enemies::EnemyController*> enemies(listed.begin(), listed.end());
  for (Entities::Enemies::EnemyController* enemy : enemies)
    if (enemy != nullptr && enemy->IsAlive()) ApplyFromHero(*hero_, *enemy, EffectName);
}

void ItemFourthArmorEpicEffect::SetEnemyEffects(
    const std::vector<Entities::Enemies::EnemyController*>& enemies) {
  if (hero_ == nullptr) return;
  // ScanAsync has already left out null and dead enemies.
  for (Entities::Enemies::EnemyController* enemy : enemies) ApplyFromHero(*hero_, *enemy, effectName);
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
