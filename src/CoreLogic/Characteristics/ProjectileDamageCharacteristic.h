// The hero's outgoing damage: the plain damage plus per-kind bonuses against enemies, modifiers added by
// abilities, the one roll of a hit (headshot at death, headshot, critical hit) and the attack interval.
// The headshot chance and the damage bonus live in the saved `PlayerState`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"

namespace TW::RH::CoreLogic::BattleLogic {
struct PlayerState;
}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Characteristics {

class ProjectileDamageCharacteristic : public BaseProjectileDamageCharacteristic {
 public:
  // A value added to every hit, read at the moment of the hit.
  using DamageModifier = std::function<float()>;

  // `random` is the hero's own generator (not the session's). `characteristics` and `playerState` must not
  // be null. Ends with Reset.
  ProjectileDamageCharacteristic(std::shared_ptr<TW::RH::Common::SystemRandom> random,
                                 std::shared_ptr<const CharacteristicsManager> characteristics,
                                 std::shared_ptr<BattleLogic::PlayerState> playerState);

  // The saved bonus, read as at least 1.
  [[nodiscard]] float DamageBonus() const override;
  void SetDamageBonus(float value) override;
  [[nodiscard]] float HeadshotChance() const;
  void SetHeadshotChance(float value);
  // Seconds between shots.
  [[nodiscard]] float AttackSpeed() const { return attackSpeed_; }
  // Stores the value and raises AttackSpeedChange.
  void SetAttackSpeed(float value);
  [[nodiscard]] Signal<>& AttackSpeedChange() { return attackSpeedChange_; }

  void AddModifier(DamageModifier modifier) { damageModifiers_.push_back(std::move(modifier)); }
  void ResetModifiers() { damageModifiers_.clear(); }

  // The hero's roll against an enemy; `receiver` must be an enemy (std::bad_cast otherwise). One draw
  // serves, in order: headshot at death (not a boss, health fraction at or below its threshold),
  // headshot (not a boss, not hit yet), critical hit (d x crit multiplier x bonus), else a Normal hit
  // of d x bonus; d = (current damage + the bonus of each of the enemy's two kinds) x the weapon's
  // damage modifier + the modifiers. A headshot deals the receiver's whole health.
  [[nodiscard]] BattleLogic::HitInfo GetHit(BattleLogic::IProjectileDamageReceiver& receiver) override;
  // Crit and base values, headshot chance and attack interval anew from the sources; headshot-at-death
  // values back to 0. The damage bonus and the modifiers stay.
  void Reset() override;

  float CritMultiplier = 0.0f;
  float CritChance = 0.0f;
  float HeadshotAtDeathChance = 0.0f;
  // The target's health fraction at or below which HeadshotAtDeathChance applies.
  float HeadshotAtDeathHp = 0.0f;
  // Flat damage added against enemies of each kind.
  float AirborneBonus = 0.0f;
  float MeleeBonus = 0.0f;
  float RangedBonus = 0.0f;
  float GroundBonus = 0.0f;

 private:
  std::vector<DamageModifier> damageModifiers_;
  std::shared_ptr<const CharacteristicsManager> characteristics_;
  Signal<> attackSpeedChange_;
  float attackSpeed_ = 0.0f;
  std::shared_ptr<BattleLogic::PlayerState> playerState_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
