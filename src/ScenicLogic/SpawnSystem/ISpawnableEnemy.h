// What spawning needs of an enemy view: where it stands, its death and its silent removal, the
// children it split into, whether it is a boss, and the two ways of taking it off the scene. The enemy view
// implements it.
#pragma once

#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

class ISpawnableEnemy {
 public:
  virtual ~ISpawnableEnemy() = default;

  [[nodiscard]] virtual Vector3 SpawnPosition() const = 0;
  [[nodiscard]] virtual bool IsBoss() const = 0;
  // Raised when the enemy dies.
  [[nodiscard]] virtual Signal<>& SpawnDied() = 0;
  // Raised when the enemy is removed without its death.
  [[nodiscard]] virtual Signal<>& SpawnDisabled() = 0;
  // The children it split into that still exist.
  [[nodiscard]] virtual std::vector<ISpawnableEnemy*> LiveDividedEnemies() const = 0;
  virtual void ClearDividedEnemies() = 0;
  // Removes it silently (raises SpawnDisabled) and returns it to its pool.
  virtual void DisableAndReturnToPool() = 0;
  // Kills it with its death sequence.
  virtual void ProcessDie() = 0;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
