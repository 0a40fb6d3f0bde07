// What the dungeon controller needs of a placed dungeon.
#pragma once

#include <string>

namespace TW::RH::Engine {
class GameObject;
class Transform;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::Dungeons {

class IDungeon {
 public:
  virtual ~IDungeon() = default;
  // The dungeon id: the name of its scene object.
  [[nodiscard]] virtual const std::string& Id() const = 0;
  [[nodiscard]] virtual Engine::GameObject& SceneNode() = 0;
  // Where the hero and his pets enter; none when the template has none.
  [[nodiscard]] virtual Engine::Transform* PlayerSpawnPoint() const = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
