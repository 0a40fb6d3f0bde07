// What shooting needs of the battle's spawner of pooled effects: the particle shown where a projectile
// ends, and the ground and shooter-bound effects it leaves. The battle's effect spawner implements it as
// a component of the battle scene. An empty effect name spawns nothing in every operation.
#pragma once

#include <memory>
#include <string>

#include "Common/Math/Vector.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IProjectileDamageApplier;
}

namespace TW::RH::ScenicLogic::Battle::Characters {
class ICharacterController;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class IEnvironmentEffectMetaController {
 public:
  virtual ~IEnvironmentEffectMetaController() = default;

  // After `startDelay` seconds of game time, the named particle effect placed, turned and played (from
  // the effect pool when `usePool`); completes once it plays, or at once when nothing is spawned.
  virtual Engine::Tasks::Task<> SpawnParticleAsync(const std::string& effectName,
                                                   const Vector3& spawnPosition,
                                                   const TW::RH::Common::Quaternion& spawnRotation,
                                                   float startDelay, bool usePool) = 0;
  // A ground effect at the position that hurts colliders tagged `targetTag` on behalf of
  // `damageApplier` (may be none) for `duration` seconds (negative: its own duration).
  virtual void SpawnEnvironmentEffect(
      const std::string& effectName,
      std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
      const Vector3& spawnPosition, const std::string& targetTag, float duration) = 0;
  // An effect bound to `shooter` (may be none) at the position.
  virtual void SpawnShootingEnvironmentEffect(
      const std::string& effectName,
      std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
      Characters::ICharacterController* shooter, const Vector3& spawnPosition) = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
