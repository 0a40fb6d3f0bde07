// What an enemy's view asks of the battle pieces around it that other parts of the battle build: the
// runner of its behaviour patterns, its attacks, its holy-touch releases, its shooting's thrown
// projectiles, the loot spawner and the world bars. Each is implemented by a component (the enemy's
// own ones on its object tree, the others on any scene object, found in the loaded scenes), except the
// runner, a plain object of one life made by the factory the battle offers as a service. A missing one
// is skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "CoreLogic/Loot/Loot.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/BehaviorUpdateType.h"
#include "ScenicLogic/Battle/Entities/Enemies/HealthBarType.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IProjectileDamageApplier;
struct HitInfoProjectile;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::Engine {
class Transform;
}
namespace TW::RH::ScenicLogic::Battle::Aiming {
struct AimingSequence;
}
namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {
struct EnvironmentEffectsSequence;
}
namespace TW::RH::ScenicLogic::Battle::Shooting {
struct ShotSequence;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyController;

using ProjectilePoolTable = Battle::Shooting::ProjectileManager::PoolTableType;

// Plays the behaviours of the enemy's patterns one after another, for one life.
class IEnemyAIController {
 public:
  virtual ~IEnemyAIController() = default;
  // `ai` is the content path of the enemy's behaviour asset. Draws the first pattern; nothing starts.
  virtual void Init(EnemyController& view, std::shared_ptr<CoreLogic::Characters::IEnemy> model,
                    const std::string& ai) = 0;
  virtual void StartAI() = 0;
  // Updates the current behaviour when it runs at this rate.
  virtual void Tick(AI::BehaviorUpdateType type) = 0;
  virtual void TogglePause(bool state) = 0;
  // Finishes the current behaviour; none is current afterwards.
  virtual void Stop() = 0;
};

class IEnemyAIControllerFactory {
 public:
  virtual ~IEnemyAIControllerFactory() = default;
  [[nodiscard]] virtual std::unique_ptr<IEnemyAIController> Create() = 0;
};

class IEnemyAttackController {
 public:
  virtual ~IEnemyAttackController() = default;
  virtual void Initialize(const std::shared_ptr<CoreLogic::Characters::IEnemy>& model, EnemyController& view,
                          const std::shared_ptr<ProjectilePoolTable>& poolTable) = 0;
  // Stops every running attack timer.
  virtual void Stop() = 0;

  // Fires the sequence at the blackboard's target; `finished` (may be empty) comes after its last shot.
  virtual void Shot(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence,
                    std::function<void()> finished) = 0;
  // Pending shots of the running sequence are dropped; projectiles in flight fly on.
  virtual void StopShooting() = 0;
  // Shows the aim lines of the sequence's shot after its start delay; `follow` keeps them on the target.
  virtual void Aim(std::shared_ptr<const Aiming::AimingSequence> sequence, bool follow) = 0;
  // Redraws following aim lines toward the blackboard's target.
  virtual void AimUpdate(const Aiming::AimingSequence& sequence) = 0;
  // Hides the aim lines after `delay` seconds of play (at once for 0 or less).
  virtual void StopAiming(float delay) = 0;
  // Drops pending shots, then places the sequence's effects at the hero as its steps come due;
  // `finished` (may be empty) comes with the last step.
  virtual void RunEnvironmentEffectSequence(
      std::shared_ptr<const EnvironmentEffects::EnvironmentEffectsSequence> sequence,
      std::function<void()> finished, bool playSoundOnStart) = 0;
};

// Releases the enemy's holy volleys; `projectileInfo` (may be none) is the hit that caused one.
class IHolyEffectController {
 public:
  virtual ~IHolyEffectController() = default;
  virtual void Init(EnemyController& view, const std::shared_ptr<ProjectilePoolTable>& poolTable) = 0;
  virtual void InvokeHolyTouch(
      std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
      const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) = 0;
  virtual void InvokeDeathNova(
      std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
      const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) = 0;
};

// A character whose holy-touch and death-nova releases come from it.
class IHolyTouchHolder {
 public:
  virtual ~IHolyTouchHolder() = default;
  [[nodiscard]] virtual IHolyEffectController* HolyEffectController() const = 0;
};

class IEnemyShootingController {
 public:
  virtual ~IEnemyShootingController() = default;
  // A thrown projectile came back to the enemy.
  [[nodiscard]] virtual Signal<>& OnProjectileReturned() = 0;
};

class ILootSpawnController {
 public:
  virtual ~ILootSpawnController() = default;
  // Scatters the drop around `position`; runs on by itself.
  virtual void SpawnLoot(const CoreLogic::Loot::Loot& loot, const Vector3& position) = 0;
};

class IEnemyWorldHealthBar {
 public:
  virtual ~IEnemyWorldHealthBar() = default;
  virtual void SetEnemyId(const std::string& id) = 0;
  // Follows the character's health; shown or hidden.
  virtual void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character,
                                   bool shown) = 0;
  virtual void SetView(HealthBarType type) = 0;
  virtual void SetNickname(const std::string& nickname) = 0;
  virtual void Toggle(bool value) = 0;
};

class IWorldResistsInfoBar {
 public:
  virtual ~IWorldResistsInfoBar() = default;
  virtual void SetResistsContainer(HealthBarType type) = 0;
  virtual void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character) = 0;
  // One icon per weakness and per resistance of the enemy.
  virtual void InitializeResists(const CoreLogic::Characters::IEnemy& enemy) = 0;
  virtual void Toggle(bool value) = 0;
};

// The scene's maker of enemy health bars (the world health bar controller).
class IEnemyHealthBarController {
 public:
  virtual ~IEnemyHealthBarController() = default;
  // A pooled or new bar under `parent`, showing `drop`.
  [[nodiscard]] virtual IEnemyWorldHealthBar* GetEnemyHealthBar(Engine::Transform* parent,
                                                                const CoreLogic::Loot::Loot& drop,
                                                                HealthBarType type) = 0;
  virtual void ReturnToPool(IEnemyWorldHealthBar* bar) = 0;
};

class IWorldResistsInfoBarFactory {
 public:
  virtual ~IWorldResistsInfoBarFactory() = default;
  [[nodiscard]] virtual IWorldResistsInfoBar* CreateResistInfoBar(Engine::Transform* parent) = 0;
  virtual void ReturnToPool(IWorldResistsInfoBar* bar) = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
