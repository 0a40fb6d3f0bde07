// What shooting needs of a battle character's view (the hero, an enemy, a pet, a patrolman): the
// character a projectile hits or that fired it. The view base implements it on the component that binds
// the rules-side character; projectiles find it on the object of a touched collider's body or below.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Math/Vector.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IProjectileDamageReceiver;
class SimpleProjectile;
}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::Engine::Physics {
class Collider;
}

namespace TW::RH::ScenicLogic::Audio {
class CharacterAudioController;
}

namespace TW::RH::ScenicLogic::Battle::Characters {

class ICharacterController {
 public:
  virtual ~ICharacterController() = default;

  // The bound rules-side character as what projectiles damage; none while unbound.
  [[nodiscard]] virtual CoreLogic::BattleLogic::IProjectileDamageReceiver* ProjectileDamageReceiver()
      const = 0;
  // The bound character's current projectile: the damage source of the effects a shot leaves behind.
  // None while unbound.
  [[nodiscard]] virtual std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> GetProjectile() = 0;
  // Pushes the character away from `position` (world units) by `distance` units.
  virtual void KnockBack(const Vector3& position, float distance) = 0;
  // Plays the character's hit sound; none when it has no sounds.
  [[nodiscard]] virtual Audio::CharacterAudioController* AudioController() const = 0;

  // True for enemy views only; the two below answer for them.
  [[nodiscard]] virtual bool IsEnemyView() const { return false; }
  // The enemy's asset id: the source its shots name in their hits.
  [[nodiscard]] virtual std::string_view EnemyAssetId() const { return {}; }
  // The enemy's body collider, which shots fired from inside or next to it meet at once.
  [[nodiscard]] virtual Engine::Physics::Collider* EnemyCollider() const { return nullptr; }
};

}  // namespace TW::RH::ScenicLogic::Battle::Characters
