/*
 * Scales one number of the carrier's projectile characteristic and undoes it by dividing rather
 * than by restoring a saved value, so other factors applied meanwhile are kept. The slow keeps the
 * running product of its factors, while the attack-speed boost counts its open boosts, raised by
 * each stage load and lowered by a timer or by the finish.
 */
#include "ScenicLogic/Battle/DamageEffect/CharacteristicMultiplierEffects.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "Engine/Timers/TimerService.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

void SlowProjectileEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction /*returnAction*/) {
  IncreaseMultiplier();
}

void SlowProjectileEffect::IncreaseMultiplier() {
  const auto model = Model();
  if (!model || !model->ProjectileDamageCharacteristic()) return;
  model->ProjectileDamageCharacteristic()->SpeedMultiplier *= model->Multiplier();
  // With a `Multiplier` of 0.5, a run and one refresh take `SpeedMultiplier` from 1 to 0.25 and
  // this product to 0.25; `Finish` then divides 0.25 by 0.25 and is back at 1.
  multiplier_ *= model->Multiplier();
}

void SlowProjectileEffect::Finish() {
  DamageEffect::Finish();
  const auto model = Model();
  if (model && model->ProjectileDamageCharacteristic())
    model->ProjectileDamageCharacteristic()->SpeedMultiplier /= multiplier_;
  multiplier_ = 1.0f;
}

void AttackSpeedOnStartEffect::Run(const SpawnPoint& /*spawnPoint*/, ReturnAction /*returnAction*/) {
  battleManager_ = Battle();
  if (!battleManager_) return;
  stageLoaded_ = battleManager_->StageLoaded().Connect([this] { OnStageLoaded(); });
}

void AttackSpeedOnStartEffect::OnStageLoaded() {
  const auto model = Model();
  if (!model || !model->ProjectileDamage()) return;
  const auto timers = Timers();
  auto& characteristic = *model->ProjectileDamage();
  characteristic.SetAttackSpeed(characteristic.AttackSpeed() * model->Multiplier());
  // Counted before the timer check: without timers the boost simply stays on until `Finish` takes
  // it back.
  ++pendingBoosts_;
  if (!timers) return;
  disposables_.Add(timers->After(model->Duration(), Engine::Tasks::TimeKind::Game, [this] { EndBoost(); }));
}

void AttackSpeedOnStartEffect::EndBoost() {
  if (pendingBoosts_ == 0) return;
  // Lowered before the model is checked, so the loop in `Finish` ends even when there is no
  // characteristic to restore.
  --pendingBoosts_;
  const auto model = Model();
  if (!model || !model->ProjectileDamage()) return;
  auto& characteristic = *model->ProjectileDamage();
  characteristic.SetAttackSpeed(characteristic.AttackSpeed() / model->Multiplier());
}

void AttackSpeedOnStartEffect::Finish() {
  DamageEffect::Finish();
  // Both the signal and the timers call back through a bare `this`, so they are cut off before the
  // open boosts are settled.
  stageLoaded_.Disconnect();
  disposables_.Clear();
  while (pendingBoosts_ > 0) EndBoost();
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
