/*
 * Extends the plain health with the hero's rules: extra damage guards, several kinds of heal, and
 * a maximum rebuilt from CharacteristicsManager. Health, lives and the rising flag are copied to
 * the shared PlayerState as they change, while health bonus, damage reduction and regeneration are
 * stored only there. A rebuild starts with Reset and must be closed by FinishRebuild, because
 * losses of maximum are held back in between.
 */
#include "CoreLogic/Characteristics/HealthCharacteristic.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/PlayerState.h"

namespace TW::RH::CoreLogic::Characteristics {

using BattleLogic::HitInfo;
using BattleLogic::HitType;

// The base class is initialised first, so `characteristics` is still usable there before it is
// moved into its member. The healing fields read that member, so it must be declared ahead of
// them.
HealthCharacteristic::HealthCharacteristic(std::shared_ptr<BattleLogic::PlayerState> playerState,
                                           std::shared_ptr<TW::RH::Common::SystemRandom> random,
                                           IDeathInfoProvider* deathProvider,
                                           BattleLogic::IBattleManager* battleManager,
                                           std::shared_ptr<const CharacteristicsManager> characteristics,
                                           float healMultiplier)
    : BaseHealthCharacteristic(characteristics->HpBase(), characteristics->DodgeChance(),
                               characteristics->Vampirism(), std::move(random)),
      playerState_(std::move(playerState)),
      battleManager_(battleManager),
      characteristics_(std::move(characteristics)),
      healingEffectBonus_(characteristics_->HealingEffectBonusTalent()),
      itemHealingEffect_(characteristics_->GetStatValue(Stats::Stat::HealingEffect)),
      healMultiplier_(healMultiplier),
      baseHealMultiplier_(healMultiplier) {
  // The callback captures `this`, so the connection must not outlive this object.
  if (deathProvider != nullptr) enemyDied_ = deathProvider->Died().Connect([this] { OnEnemyDied(); });
}

float HealthCharacteristic::HealthBonus() const {
  // A stored bonus below 1 reads as 1, so it can never shrink the maximum.
  return std::clamp(playerState_->HealthBonus, 1.0f, std::numeric_limits<float>::max());
}

void HealthCharacteristic::SetHealthBonus(float value) {
  playerState_->HealthBonus = value;
  HpChanged();
}

void HealthCharacteristic::ApplyDamage(float value, HitType type, const HitInfo& hitInfo) {
  // These guards stop collision hits too, which the base lets through while damage is disabled. A
  // hit stopped here makes no dodge draw and raises no signal.
  if (damageDefence_ || IsDamageCooldown()) return;
  if (battleManager_ != nullptr && battleManager_->CheatManager().IsImmortal) return;
  // The reduction is a flat amount: 30 less 12 leaves 18. If it exceeds the hit, the base turns
  // the negative value into 0 and still announces the hit.
  BaseHealthCharacteristic::ApplyDamage(value - DamageReduce(), type, hitInfo);
}

void HealthCharacteristic::ApplyPercentRegenerationPerTick(float tickTime) {
  if (IsFull()) return;
  // The percentage is of the base maximum, without the bonus: 500 at 2 percent over a tick of 0.5
  // gives 5. Healed is not raised.
  const float gain = baseMaxHealth_ / 100.0f * characteristics_->PercentRegeneration() * tickTime;
  health_ = std::min(std::max(health_ + gain, 0.0f), baseMaxHealth_ * HealthBonus());
  HpChanged();
}

void HealthCharacteristic::ApplyHealEffect() {
  // With an effect bonus of 50, an item effect of 0.2 and a multiplier of 0.5, this is 250 x 1.2 x
  // 1.5 = 450. Healed reports that full amount even if the clamp lets less through.
  const float amount =
      (healingEffectBonus_ + 200.0f) * (itemHealingEffect_ + 1.0f) * (healMultiplier_ + 1.0f);
  if (amount <= 0.0f) return;
  AddHealthClamped(amount);
  Healed().Emit(amount);
}

void HealthCharacteristic::ApplyHomeHealEffect() {
  if (IsFull()) return;
  const float amount = baseMaxHealth_ * HealthBonus() * HomeHealMultiplier;
  if (amount <= 0.0f) return;
  AddHealthClamped(amount);
  Healed().Emit(amount);
}

void HealthCharacteristic::Reset() {
  const float oldMax = baseMaxHealth_;
  // Only the first Reset of a rebuild records the starting maximum; later ones keep it.
  if (!rebuildFrom_) rebuildFrom_ = oldMax;
  const float newMax = characteristics_->HpBase();
  // A maximum of 0 has no fraction to keep: the hero is then filled to the new maximum.
  health_ = oldMax > 0.0f ? newMax * (health_ / oldMax) : newMax;
  baseMaxHealth_ = newMax;
  dodgeChance_ = characteristics_->DodgeChance();
  vampirismPercent_ = characteristics_->Vampirism();
  healMultiplier_ = baseHealMultiplier_;
  maxHealthRate_ = 0;
  HpChanged();
}

void HealthCharacteristic::FinishRebuild() {
  // Compares only start and end: 100 to 80 to 120 announces nothing, while ending at 90 announces
  // one loss of 10. The record is cleared first, so a listener that lowers the maximum again is
  // not held back.
  const std::optional<float> from = std::exchange(rebuildFrom_, std::nullopt);
  if (from && baseMaxHealth_ < *from) BaseHealthCharacteristic::MaxHealthLowered(*from - baseMaxHealth_);
}

void HealthCharacteristic::MaxHealthLowered(float loss) {
  if (!rebuildFrom_) BaseHealthCharacteristic::MaxHealthLowered(loss);
}

float HealthCharacteristic::ShareOfMaximum() const {
  const float max = MaxHealth();
  // Written as a negation so that a NaN maximum also counts as full.
  if (!(max > 0.0f)) return 1.0f;
  return std::clamp(health_ / max, 0.0f, 1.0f);
}

// Sets health directly, so a share of 0 costs no life and does not raise Died.
void HealthCharacteristic::SetShareOfMaximum(float share) {
  health_ = std::clamp(share, 0.0f, 1.0f) * MaxHealth();
  HpChanged();
}

void HealthCharacteristic::HpChanged() {
  // Copied before the signal goes out, so listeners reading PlayerState find the new health.
  playerState_->Health = health_;
  BaseHealthCharacteristic::HpChanged();
}

void HealthCharacteristic::LivesCountChanged() {
  playerState_->LifesCount = lives_;
}

void HealthCharacteristic::StartRise() {
  playerState_->IsRising = true;
  BaseHealthCharacteristic::StartRise();
}

void HealthCharacteristic::RiseFinish() {
  playerState_->IsRising = false;
  BaseHealthCharacteristic::RiseFinish();
}

void HealthCharacteristic::OnEnemyDied() {
  if (!isVampire_) return;
  // A share of the base maximum, leaving the health bonus out, unlike ApplyHomeHealEffect.
  const float amount = baseMaxHealth_ * vampireHealMultiplier_;
  if (amount <= 0.0f) return;
  AddHealthClamped(amount);
  Healed().Emit(amount);
}

// Read from PlayerState at each hit, so a change made there counts from the next hit on; the base
// class's own field is not used.
float HealthCharacteristic::DamageReduce() const {
  return playerState_->DamageReduce;
}

void HealthCharacteristic::SetDamageReduce(float value) {
  playerState_->DamageReduce = value;
}

float HealthCharacteristic::RegenerationHealthPerSec() const {
  return playerState_->HeathRegeneration;
}

void HealthCharacteristic::SetRegenerationHealthPerSec(float value) {
  playerState_->HeathRegeneration = value;
}

}  // namespace TW::RH::CoreLogic::Characteristics
