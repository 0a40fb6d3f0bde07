// The health of a battle character: it takes damage, counts lives, heals, dodges and announces each
// change. Enemies and pets use this plain kind; the hero's `HealthCharacteristic` adds to it.
//
// Damage: nothing is taken at 0 health, while rising, or while damage is disabled (collision hits
// excepted). A dodge raises `DamageReceived` (0, 0, Miss). Health below 1 counts as 0 and costs a life;
// with lives left the character is refilled at once to its base maximum (without the health bonus), the
// last life raises `Died`. Every heal is clamped to the maximum (base x bonus) and does nothing when full.
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Signal.h"
#include "CoreLogic/Characteristics/Characteristic.h"

namespace TW::RH::CoreLogic::BattleLogic {
class HitInfo;
enum class HitType : int32_t;
}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Characteristics {

class IBaseHealthCharacteristic {
 public:
  virtual ~IBaseHealthCharacteristic() = default;

  // Base maximum x health bonus. Setting replaces the base maximum (see BaseHealthCharacteristic).
  [[nodiscard]] virtual float MaxHealth() const = 0;
  virtual void SetMaxHealth(float value) = 0;
  [[nodiscard]] virtual float DamageReduce() const = 0;
  virtual void SetDamageReduce(float value) = 0;
  [[nodiscard]] virtual float Health() const = 0;
  [[nodiscard]] virtual int32_t LifesCount() const = 0;
  virtual void SetLifesCount(int32_t value) = 0;
  [[nodiscard]] virtual int32_t MaxHealthRate() const = 0;
  virtual void SetMaxHealthRate(int32_t value) = 0;
  [[nodiscard]] virtual float BaseMaxHealth() const = 0;
  [[nodiscard]] virtual float HealthBonus() const = 0;
  virtual void SetHealthBonus(float value) = 0;
  [[nodiscard]] virtual float RegenerationHealthPerSec() const = 0;
  virtual void SetRegenerationHealthPerSec(float value) = 0;
  [[nodiscard]] virtual bool IsAlive() const = 0;
  [[nodiscard]] virtual bool IsRising() const = 0;
  virtual void SetIsRising(bool value) = 0;
  [[nodiscard]] virtual bool IsDamageCooldown() const = 0;
  virtual void SetIsDamageCooldown(bool value) = 0;
  [[nodiscard]] virtual bool IsDamageEnabled() const = 0;
  virtual void SetIsDamageEnabled(bool value) = 0;

  // Health, maximum or bonus changed.
  [[nodiscard]] virtual Signal<>& HPChanged() = 0;
  // The last life was lost: the kind and record of the killing hit.
  [[nodiscard]] virtual Signal<BattleLogic::HitType, const BattleLogic::HitInfo&>& Died() = 0;
  // A hit reached the character: the value asked, the value taken, its kind and record.
  [[nodiscard]] virtual Signal<float, float, BattleLogic::HitType, const BattleLogic::HitInfo&>&
  DamageReceived() = 0;
  [[nodiscard]] virtual Signal<>& RiseStart() = 0;
  [[nodiscard]] virtual Signal<>& RiseFinished() = 0;
  [[nodiscard]] virtual Signal<float>& Healed() = 0;
  // The base maximum fell by this amount.
  [[nodiscard]] virtual Signal<float>& MaxHpDecreased() = 0;

  // Starts rising: full health, no hit taken until RiseFinish.
  virtual void TryToRise() = 0;
  virtual void RiseFinish() = 0;
  // Fills or kills: a raise heals without `Healed`, a drop is taken as a hit of kind None (and may cost
  // a life).
  virtual void SetHealth(float newHealth) = 0;
};

class BaseHealthCharacteristic : public Characteristic, public IBaseHealthCharacteristic {
 public:
  // Maximum and current health `baseMaxHealth`, one life, damage enabled. `dodgeChance` is a fraction;
  // `random` must be given when it is not 0.
  BaseHealthCharacteristic(float baseMaxHealth, float dodgeChance, float vampirismPercent,
                           std::shared_ptr<TW::RH::Common::SystemRandom> random);

  [[nodiscard]] float MaxHealth() const override { return baseMaxHealth_ * HealthBonus(); }
  // Replaces the base maximum with `value` (which MaxHealth reports times the bonus). A lower value
  // raises `MaxHpDecreased` and, when below the current health, sets health to bonus x value. A raise
  // does not heal.
  void SetMaxHealth(float value) override;
  [[nodiscard]] float DamageReduce() const override { return damageReduce_; }
  void SetDamageReduce(float value) override { damageReduce_ = value; }
  [[nodiscard]] float Health() const override { return health_; }
  [[nodiscard]] int32_t LifesCount() const override { return lives_; }
  void SetLifesCount(int32_t value) override;
  [[nodiscard]] int32_t MaxHealthRate() const override { return maxHealthRate_; }
  void SetMaxHealthRate(int32_t value) override { maxHealthRate_ = value; }
  [[nodiscard]] float BaseMaxHealth() const override { return baseMaxHealth_; }
  // Always 1 for the plain kind; setting it does nothing.
  [[nodiscard]] float HealthBonus() const override { return 1.0f; }
  void SetHealthBonus(float) override {}
  [[nodiscard]] float RegenerationHealthPerSec() const override { return regenerationHealthPerSec_; }
  void SetRegenerationHealthPerSec(float value) override { regenerationHealthPerSec_ = value; }
  [[nodiscard]] bool IsAlive() const override { return health_ > 0.0f; }
  [[nodiscard]] bool IsRising() const override { return rising_; }
  void SetIsRising(bool value) override { rising_ = value; }
  [[nodiscard]] bool IsDamageCooldown() const override { return damageCooldown_; }
  void SetIsDamageCooldown(bool value) override { damageCooldown_ = value; }
  [[nodiscard]] bool IsDamageEnabled() const override { return damageEnabled_; }
  void SetIsDamageEnabled(bool value) override { damageEnabled_ = value; }

  Signal<>& HPChanged() override { return hpChanged_; }
  Signal<BattleLogic::HitType, const BattleLogic::HitInfo&>& Died() override { return died_; }
  Signal<float, float, BattleLogic::HitType, const BattleLogic::HitInfo&>& DamageReceived() override {
    return damageReceived_;
  }
  Signal<>& RiseStart() override { return riseStart_; }
  Signal<>& RiseFinished() override { return riseFinished_; }
  Signal<float>& Healed() override { return healed_; }
  Signal<float>& MaxHpDecreased() override { return maxHpDecreased_; }

  void TryToRise() override { StartRise(); }
  void RiseFinish() override;
  void SetHealth(float newHealth) override;

  // The end of the hit pipeline: dodge, then the damage taken (at most the current health).
  virtual void ApplyDamage(float value, BattleLogic::HitType type, const BattleLogic::HitInfo& hitInfo);
  // Heals without `Healed`.
  virtual void AddHealth(float value);
  // Takes `value` off; below 1 health a life is lost (see the header).
  virtual void RemoveHealth(float value, BattleLogic::HitType type, const BattleLogic::HitInfo& hitInfo);
  virtual void AddDodgeChance(float dodge) { dodgeChance_ += dodge; }
  // Heals and raises `Healed` with `value`, also when already full; nothing for value <= 0.
  virtual void ApplyHeal(float value);
  // Rebuilds from the character's sources; the plain kind has none.
  virtual void Reset() {}

  // Heals the vampirism percent of dealt damage.
  void ApplyVampirismHeal(float damage);
  [[nodiscard]] float DodgeChance() const { return dodgeChance_; }

 protected:
  virtual void HpChanged() { hpChanged_.Emit(); }
  // The base maximum went down by `loss`.
  virtual void MaxHealthLowered(float loss) { maxHpDecreased_.Emit(loss); }
  virtual void LivesCountChanged() {}
  virtual void StartRise();

  // Current health >= base maximum x bonus.
  [[nodiscard]] bool IsFull() const { return health_ >= baseMaxHealth_ * HealthBonus(); }
  // The shared step of every heal: clamps to [0, maximum] and raises HPChanged; nothing when full.
  void AddHealthClamped(float amount);

  float baseMaxHealth_;
  float health_;
  float dodgeChance_;
  float vampirismPercent_;
  bool damageCooldown_ = false;
  bool rising_ = false;
  bool damageEnabled_ = true;
  int32_t lives_ = 1;
  float damageReduce_ = 0.0f;
  float regenerationHealthPerSec_ = 0.0f;
  int32_t maxHealthRate_ = 0;

 private:
  Signal<> hpChanged_;
  Signal<BattleLogic::HitType, const BattleLogic::HitInfo&> died_;
  Signal<float, float, BattleLogic::HitType, const BattleLogic::HitInfo&> damageReceived_;
  Signal<> riseStart_;
  Signal<> riseFinished_;
  Signal<float> healed_;
  Signal<float> maxHpDecreased_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
