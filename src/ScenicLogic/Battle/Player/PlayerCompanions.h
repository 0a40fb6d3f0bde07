// What the hero's view asks of the battle pieces around it that other parts of the battle build: his
// targeting and shooting, his animation, his effects, his area abilities, his reactions to walls and
// water, his weapon view, his world health bar, the enemies around him, the camera that follows him and
// the mob-wave arena. Each is implemented by a component: the hero's own ones on his object tree, the
// others on any scene object (found in the loaded scenes). They are held by Common::InterfaceHandle; a
// missing one is skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "CoreLogic/Characteristics/SmallCharacteristics.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/World.h"
#include "ScenicLogic/Common/InterfaceHandle.h"

namespace TW::RH::ScenicLogic::Battle::Characters {
class CharacterController;
}

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerController;

class IPlayerShootingController {
 public:
  virtual ~IPlayerShootingController() = default;
  virtual void Initialize(PlayerController& view,
                          const std::shared_ptr<CoreLogic::Characters::IPlayerCharacter>& model,
                          const CoreLogic::Characteristics::CharacteristicsManager& characteristics) = 0;
  // Units; read again at every step.
  [[nodiscard]] virtual float AttackRange() const = 0;
  // Where the base emitter releases a shot now (its point plus a random offset in its radius).
  [[nodiscard]] virtual Vector3 EmitPosition() = 0;
  // None clears the target.
  virtual void SetTarget(Characters::CharacterController* target) = 0;
  virtual void StartShooting() = 0;
  virtual void StopDisposable() = 0;
  // The target stands within the attack range.
  [[nodiscard]] virtual bool InRange() const = 0;
};

class IPlayerAnimationController {
 public:
  virtual ~IPlayerAnimationController() = default;
  virtual void SetIdle() = 0;
  virtual void SetRun() = 0;
  virtual void SetDead() = 0;
  virtual void Revive() = 0;
  virtual void SetSpawn() = 0;
  virtual void SetMoveDirection(float horizontal, float vertical) = 0;
};

// Implemented by the hero's own effect component (a CharacterFxController).
class IPlayerFxController {
 public:
  virtual ~IPlayerFxController() = default;
  // Starts the step dust (true) or stops it.
  virtual void Init(bool value) = 0;
  virtual void ShowHeal() = 0;
  // Calls back once the resurrection effect has stopped (at once without one).
  virtual void ShowResurrection(std::function<void()> finished) = 0;
  virtual void ShowLevelUp() = 0;
  virtual void ShowUltimateEffect() = 0;
  virtual void HideUltimateEffect() = 0;
};

class IPlayerAbilitiesController {
 public:
  virtual ~IPlayerAbilitiesController() = default;
  virtual void Inject(const std::shared_ptr<CoreLogic::Characters::PlayerCharacter>& model) = 0;
  virtual void Unsubscribe() = 0;
};

class IPlayerEnvironmentEffectsController {
 public:
  virtual ~IPlayerEnvironmentEffectsController() = default;
  virtual void Setup(PlayerController& view,
                     const std::shared_ptr<CoreLogic::Characteristics::EnvironmentInteractionCharacteristic>&
                         environment) = 0;
  virtual void UnSubscribe() = 0;
};

class IEquipmentWeaponController {
 public:
  virtual ~IEquipmentWeaponController() = default;
  // The pool item names the equipped weapon needs preloaded.
  [[nodiscard]] virtual std::vector<std::string> GetPoolItems() const = 0;
};

class IPlayerWorldHealthBar {
 public:
  virtual ~IPlayerWorldHealthBar() = default;
  virtual void InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& model,
                                   bool shown) = 0;
  virtual void Unsubscribe() = 0;
  virtual void SetActive(bool value) = 0;
};

// The per-scene maker of world health bars.
class IWorldHealthBarController {
 public:
  virtual ~IWorldHealthBarController() = default;
  // The hero's bar hanging under `parent`.
  [[nodiscard]] virtual IPlayerWorldHealthBar* GetPlayerHealthBar(Engine::Transform* parent) = 0;
};

class IEnemiesManager {
 public:
  virtual ~IEnemiesManager() = default;
  // Once per battle scene, with the hero the enemies go after.
  virtual void Initialize(PlayerController& hero) = 0;
  // The enemy to shoot at from `position` within `range` units; none when there is none.
  [[nodiscard]] virtual Characters::CharacterController* GetClosestEnemy(const Vector3& position,
                                                                         float range) = 0;
};

class ICameraMovingController {
 public:
  virtual ~ICameraMovingController() = default;
  // Follows `target` from now on, snapping onto it.
  virtual void SetTarget(Engine::GameObject& target) = 0;
};

class IMobsWaveController {
 public:
  virtual ~IMobsWaveController() = default;
  [[nodiscard]] virtual bool IsPlaying() const = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
