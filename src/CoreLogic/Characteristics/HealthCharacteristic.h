// The hero's health: the plain health with a shield, a damage cooldown, a flat damage reduction, the
// immortal debug switch, the heals of hearts, of the base and of vampirism, and its values mirrored into
// the hero's saved `PlayerState` so that they survive a restart.
#pragma once

#include <memory>
#include <optional>

#include "Common/Signal.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characteristics/IDeathInfoProvider.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleManager;
struct PlayerState;
}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Characteristics {

class HealthCharacteristic : public BaseHealthCharacteristic {
 public:
  // Share of full health one heal at the base restores.
  static constexpr float HomeHealMultiplier = 0.1f;

  // Starts full at the current hero's base health whatever `playerState` holds (a restored session sets
  // the health afterwards). `deathProvider` may be null; `battleManager` gives the debug switches and
  // may be null (no switch is on). `playerState` and `characteristics` must not be null.
  HealthCharacteristic(std::shared_ptr<BattleLogic::PlayerState> playerState,
                       std::shared_ptr<TW::RH::Common::SystemRandom> random,
                       IDeathInfoProvider* deathProvider, BattleLogic::IBattleManager* battleManager,
                       std::shared_ptr<const CharacteristicsManager> characteristics, float healMultiplier);

  // Kept in the saved state. The bonus reads as at least 1; setting it raises HPChanged.
  [[nodiscard]] float DamageReduce() const override;
  void SetDamageReduce(float value) override;
  [[nodiscard]] float HealthBonus() const override;
  void SetHealthBonus(float value) override;
  [[nodiscard]] float RegenerationHealthPerSec() const override;
  void SetRegenerationHealthPerSec(float value) override;

  [[nodiscard]] float MaxHealthMultiplier() const { return maxHealthMultiplier_; }
  void SetMaxHealthMultiplier(float value) { maxHealthMultiplier_ = value; }
  [[nodiscard]] float HealMultiplier() const { return healMultiplier_; }
  void SetHealMultiplier(float value) { healMultiplier_ = value; }
  // Share of the base maximum healed per enemy death while IsVampire.
  [[nodiscard]] float VampireHealMultiplier() const { return vampireHealMultiplier_; }
  void SetVampireHealMultiplier(float value) { vampireHealMultiplier_ = value; }
  [[nodiscard]] bool IsVampire() const { return isVampire_; }
  void SetIsVampire(bool value) { isVampire_ = value; }
  // A shield that blocks every hit while on.
  [[nodiscard]] bool DamageDefence() const { return damageDefence_; }
  void SetDamageDefence(bool value) { damageDefence_ = value; }

  // Nothing while shielded, on damage cooldown or immortal; otherwise the plain path with the damage
  // reduction taken off first.
  void ApplyDamage(float value, BattleLogic::HitType type, const BattleLogic::HitInfo& hitInfo) override;
  void RiseFinish() override;
  // The talents' percent regeneration of the base maximum for `tickTime` seconds; no `Healed`.
  void ApplyPercentRegenerationPerTick(float tickTime);
  // A healing heart: (healing bonus + 200) x (item healing effect + 1) x (heal multiplier + 1).
  void ApplyHealEffect();
  // One heal at the base: a tenth of the maximum, nothing when full.
  void ApplyHomeHealEffect();
  // The current hero's base health anew, keeping the health fraction; dodge, vampirism, the heal
  // multiplier and the maximum-health rate back to their sources, so that the abilities a reload applies
  // again count once. Lives are spent, not rebuilt: they stay.
  void Reset() override;
  // A rebuild: from Reset to FinishRebuild the abilities applied again lower the maximum without telling
  // it; FinishRebuild tells `MaxHpDecreased` only what the rebuild lowered the maximum by in all.
  void FinishRebuild();
  // Current health over the maximum, in [0, 1]; 1 when the maximum is 0 or less.
  [[nodiscard]] float ShareOfMaximum() const;
  // Current health = `share` (clamped to [0, 1]) x the maximum, without a heal or a hit; raises HPChanged.
  void SetShareOfMaximum(float share);

 protected:
  void HpChanged() override;
  void LivesCountChanged() override;
  void StartRise() override;
  void MaxHealthLowered(float loss) override;

 private:
  void OnEnemyDied();

  std::shared_ptr<BattleLogic::PlayerState> playerState_;
  BattleLogic::IBattleManager* battleManager_;
  std::shared_ptr<const CharacteristicsManager> characteristics_;
  float healingEffectBonus_;
  float itemHealingEffect_;
  float healMultiplier_;
  // The heal multiplier the hero was built with, before any ability.
  float baseHealMultiplier_;
  float vampireHealMultiplier_ = 0.0f;
  // The base maximum before the running rebuild; none outside one.
  std::optional<float> rebuildFrom_;
  bool damageDefence_ = false;
  float maxHealthMultiplier_ = 0.0f;
  bool isVampire_ = false;
  Connection enemyDied_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
