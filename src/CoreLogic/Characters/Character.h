// `Character` is the rules-side model of every actor that fights in battle (the hero, each enemy, each
// pet): its health and outgoing damage, the ability effects applied to it and the timed active effects
// it carries. Scene actors drive movement and animation; every number of combat is decided here.
//
// Ability effects. `AddEffect` stores an applicable effect (temporary or constant list) and marks the
// character invalid; `Validate` applies every stored effect again, constant ones first, each in the
// order stored, so an effect that adds to a value adds again. `AddEffects` stores what applies and then
// applies every effect handed to it once, stored or not. Each then has taken effect exactly once, so the
// character is valid afterwards unless it held stored effects that had not (it was invalid before): a
// later `Validate` does not apply the handed effects a second time.
#pragma once

#include <memory>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/Characters/ICharacter.h"

namespace TW::RH::CoreLogic::Characters {

class Character : public virtual ICharacter,
                  public virtual Characteristics::ICharacteristicHolder,
                  public std::enable_shared_from_this<Character> {
 public:
  using EffectList = std::vector<std::shared_ptr<BattleLogic::Abilities::Effect>>;

  // Takes the projectile pools and the generator from the battle session; `battleManager` must outlive
  // the character.
  explicit Character(BattleLogic::IBattleManager& battleManager);
  // Disposes every held timed effect, so that none keeps acting on a character that is gone.
  ~Character() override;
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;

  EffectSignal& EffectAdded() override { return effectAdded_; }
  EffectSignal& EffectUpdated() override { return effectUpdated_; }
  Signal<>& EffectResetting() override { return effectResetting_; }

  const std::shared_ptr<Characteristics::BaseHealthCharacteristic>& BaseHealthCharacteristic()
      const override {
    return healthCharacteristic_;
  }
  const std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic>& BaseProjectileCharacteristic()
      const override {
    return projectileDamageCharacteristic_;
  }
  [[nodiscard]] std::vector<std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect>> AppliedActiveEffects()
      const override;
  [[nodiscard]] float MoveSpeed() const override { return moveSpeed_; }
  void SetMoveSpeed(float value) override { moveSpeed_ = value; }
  std::shared_ptr<BattleLogic::SimpleProjectile> GetProjectile() override;

  [[nodiscard]] bool IsDamageRecievedOnce() const override { return isDamageRecievedOnce_; }
  // The health characteristic's current health and base maximum x bonus.
  [[nodiscard]] float Health() const override;
  [[nodiscard]] float MaxHP() const override;
  // The damage this character takes from the hit goes to its health; marks it as hit once.
  void Hit(const BattleLogic::HitInfo& hit) override;
  // Deals this character's own hit to `receiver` (as the shooter of a simple projectile); the projectile
  // data is not attached.
  void ApplyProjectileDamage(BattleLogic::IProjectileDamageReceiver& receiver,
                             const BattleLogic::HitInfoProjectile& projectileInfo) override;

  [[nodiscard]] std::shared_ptr<BattleLogic::ActiveEffects::IEffectReceiver> AsEffectReceiver() override {
    return shared_from_this();
  }

  void ApplyEffect(const std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect>& effect, bool canUpdate,
                   bool isStackable) override;
  [[nodiscard]] bool CanApply(BattleLogic::ActiveEffects::ActiveEffectKind kind) const override;
  void OnEffectCompleted(BattleLogic::ActiveEffects::ActiveEffect& effect) override;
  // Raises EffectResetting, completes every held effect (kinds in order, effects in order) and empties
  // the held map.
  void RemoveEffects();

  // The damage this character takes from a received hit.
  [[nodiscard]] virtual float GetProjectileDamage(const BattleLogic::HitInfo& hit) const = 0;
  [[nodiscard]] virtual float ProjectileDamage() const = 0;

  // Nothing for an absent effect or one not applicable to this character; with `needToValidate` every
  // stored effect is applied again at once.
  void AddEffect(const std::shared_ptr<BattleLogic::Abilities::Effect>& effect, bool needToValidate);
  void AddEffects(const EffectList& effects);
  void Validate();
  void Invalidate() { valid_ = false; }
  [[nodiscard]] bool IsValid() const { return valid_; }
  // Disposes and forgets every stored ability effect.
  void ClearAllEffects();
  void ClearEffects(EffectList& effects);
  [[nodiscard]] const EffectList& ConstantEffects() const { return constantEffects_; }
  [[nodiscard]] const EffectList& TemporaryEffects() const { return temporaryEffects_; }

 protected:
  // Disposes every held timed effect and empties the map without any event.
  void DisposeActiveEffects();
  // A main projectile of this character's own damage and health, carrying no effects of its own; none
  // without a projectile system.
  [[nodiscard]] std::shared_ptr<BattleLogic::Projectile> GetOwnProjectile(
      std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo);

  BattleLogic::IBattleManager& battleManager_;
  EffectList constantEffects_;
  EffectList temporaryEffects_;
  std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> projectileDamageCharacteristic_;
  std::shared_ptr<Characteristics::BaseHealthCharacteristic> healthCharacteristic_;
  OrderedMap<BattleLogic::ActiveEffects::ActiveEffectKind,
             std::vector<std::shared_ptr<BattleLogic::ActiveEffects::ActiveEffect>>>
      appliedActiveEffects_;
  BattleLogic::IProjectilesSystem* projectilesSystem_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  bool valid_ = false;
  bool isDamageRecievedOnce_ = false;
  float moveSpeed_ = 0.0f;

 private:
  void ApplyStoredEffects();
  // Keeps an applicable effect in its list; false for none or one that does not apply.
  bool Store(const std::shared_ptr<BattleLogic::Abilities::Effect>& effect);

  EffectSignal effectAdded_;
  EffectSignal effectUpdated_;
  Signal<> effectResetting_;
};

}  // namespace TW::RH::CoreLogic::Characters
