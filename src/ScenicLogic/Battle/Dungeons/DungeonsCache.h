// The dungeon templates loaded so far, by id, and the placing of a fresh instance far from the chapter.
// A template is read once ("Templates/Prefabs/Dungeons/<id>") and kept for the life of the cache.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Math/Vector.h"

namespace TW::RH::Engine {
class SceneLoader;
struct Template;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::Dungeons {

class Dungeon;

class DungeonsCache {
 public:
  static constexpr std::string_view kTemplateFolder = "Prefabs/Dungeons/";

  explicit DungeonsCache(Vector3 dungeonSpawnPosition) : dungeonSpawnPosition_(dungeonSpawnPosition) {}

  // Loads the template of `id` unless it is loaded, then calls `done` (a later frame for a first load;
  // every caller waiting on one load is answered by it).
  void TryLoadAsyncDungeon(Engine::SceneLoader& loader, const std::string& id, std::function<void()> done);
  [[nodiscard]] bool IsLoaded(const std::string& id) const { return database_.contains(id); }
  // A new active instance of the loaded template named `id` at the spawn position; none when the
  // template was never loaded, is missing or has no Dungeon on its root.
  [[nodiscard]] Dungeon* Get(Engine::SceneLoader& loader, const std::string& id) const;
  // Deactivates a placed dungeon.
  static void Reset(Dungeon& dungeon);

  [[nodiscard]] const Vector3& DungeonSpawnPosition() const { return dungeonSpawnPosition_; }

 private:
  Vector3 dungeonSpawnPosition_;
  // None for an id whose template is missing.
  std::unordered_map<std::string, const Engine::Template*> database_;
  std::unordered_map<std::string, std::vector<std::function<void()>>> loading_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
