// The talent bonuses the battle characters and the worn equipment read. The talent manager implements it;
// each value is the learned talent's parameter, 0 when not learned.
#pragma once

namespace TW::RH::CoreLogic::Talents {

class ITalentManager {
 public:
  virtual ~ITalentManager() = default;

  [[nodiscard]] virtual float MaxHealth() const = 0;
  [[nodiscard]] virtual float Damage() const = 0;
  [[nodiscard]] virtual float HealingEffect() const = 0;
  [[nodiscard]] virtual float CollisionResistance() const = 0;
  [[nodiscard]] virtual float AttackSpeed() const = 0;
  // Health healed at each hero level-up (its whole part).
  [[nodiscard]] virtual float Inspire() const = 0;
  [[nodiscard]] virtual float Range() const = 0;
  // Percent of dealt damage healed.
  [[nodiscard]] virtual float Vampirism() const = 0;
  // Percent of the base maximum health regenerated per second.
  [[nodiscard]] virtual float PercentRegeneration() const = 0;
  // A fraction.
  [[nodiscard]] virtual float CriticalChance() const = 0;
  // Above 0 when the talent gives one extra level-up choice per session.
  [[nodiscard]] virtual float Ability() const = 0;
  // The share by which worn items' key stats grow (a fraction).
  [[nodiscard]] virtual float EquipmentCharacteristic() const = 0;
};

}  // namespace TW::RH::CoreLogic::Talents
