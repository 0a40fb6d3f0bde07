// Where spawn points register: the battle scene's enemies manager, which hands them to its spawn
// manager. It names itself the current registry from its set-up until it is destroyed.
#pragma once

namespace TW::RH::ScenicLogic::SpawnSystem {

class EnemySpawnPoint;

class IEnemySpawnRegistry {
 public:
  virtual ~IEnemySpawnRegistry() = default;

  virtual void AddSpawnPoint(EnemySpawnPoint& point) = 0;
  virtual void RemoveSpawnPoint(EnemySpawnPoint& point) = 0;

  // The registry of the battle scene once it is set up; none before and after.
  [[nodiscard]] static IEnemySpawnRegistry* Current() { return current_; }
  // Called by the registry itself: with `this` at its set-up, with none when it goes (only if it is
  // still the current one).
  static void SetCurrent(IEnemySpawnRegistry* registry) { current_ = registry; }
  static void ClearCurrent(const IEnemySpawnRegistry* registry) {
    if (current_ == registry) current_ = nullptr;
  }

 private:
  inline static IEnemySpawnRegistry* current_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
