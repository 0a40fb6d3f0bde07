// Builds the hero's characteristics for one battle session from the characteristics manager. Every new
// characteristic draws from the session's generator, except the hero's damage, whose hit rolls use a
// generator of its own seeded from the clock, so that a restored session does not repeat them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "CoreLogic/Characteristics/IDeathInfoProvider.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Characteristics/SmallCharacteristics.h"
#include "CoreLogic/Characteristics/WeaponCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleManager;
struct PlayerState;
}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {
class ActiveEffectsManager;
}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects

namespace TW::RH::CoreLogic::Characteristics {

class PlayerCharacteristicsSystem {
 public:
  // Makes the generator of each new damage characteristic.
  using RandomSource = std::function<std::shared_ptr<TW::RH::Common::SystemRandom>()>;

  // `heroHealingEffect` is the current hero record's HealingEffect stat (0 when it has none), the heal
  // multiplier of its health. `deathProvider` may be null. `battleManager` and `activeEffectsManager`
  // must outlive the system. Without `heroRolls`, each damage characteristic gets a new generator seeded with
  // the millisecond part (0 to 999) of the UTC clock.
  PlayerCharacteristicsSystem(IDeathInfoProvider* deathProvider, BattleLogic::IBattleManager& battleManager,
                              float heroHealingEffect,
                              std::shared_ptr<const CharacteristicsManager> characteristics,
                              const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager,
                              std::shared_ptr<TW::RH::Common::SystemRandom> random,
                              RandomSource heroRolls = {});

  // Replaces the death provider of the health characteristics built from now on.
  void UpdatePlayerCharacteristicSystem(IDeathInfoProvider* deathProvider) { deathProvider_ = deathProvider; }

  [[nodiscard]] std::shared_ptr<ActiveEffectsCharacteristic> GetActiveEffectsCharacteristic() const;
  [[nodiscard]] std::shared_ptr<AppliedActiveEffectCharacteristic> GetActiveAppliedEffectsCharacteristic()
      const;
  [[nodiscard]] std::shared_ptr<EnvironmentInteractionCharacteristic>
  GetEnvironmentInteractionCharacteristic() const;
  [[nodiscard]] std::shared_ptr<ExpierenceCharacteristic> GetExpierenceCharacteristic() const;
  [[nodiscard]] std::shared_ptr<BuffCharacteristic> GetBuffEffectCharacteristic() const;
  // Over a fresh weapon info of the worn weapon.
  [[nodiscard]] std::shared_ptr<WeaponCharacteristic> GetWeaponCharacteristic() const;
  [[nodiscard]] std::shared_ptr<ProjectileDamageCharacteristic> GetProjectileDamageCharacteristic(
      std::shared_ptr<BattleLogic::PlayerState> playerState) const;
  [[nodiscard]] std::shared_ptr<HealthCharacteristic> GetHealthCharacteristic(
      std::shared_ptr<BattleLogic::PlayerState> playerState) const;

  [[nodiscard]] const std::shared_ptr<const CharacteristicsManager>& Characteristics() const {
    return characteristics_;
  }

 private:
  BattleLogic::IBattleManager& battleManager_;
  std::shared_ptr<const CharacteristicsManager> characteristics_;
  float heroHealingEffect_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  IDeathInfoProvider* deathProvider_;
  const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager_;
  RandomSource heroRolls_;
};

}  // namespace TW::RH::CoreLogic::Characteristics
