// Makes the items of named pools: one new item for a name (a copy of the template registered under
// that id), or none when it cannot.
#pragma once

#include <memory>
#include <string>

#include "Common/Math/Vector.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine {
class Transform;
}

namespace TW::RH::ScenicLogic::Common::Pooling {

template <class T>
class IIdentifiableSpawnFactory {
 public:
  virtual ~IIdentifiableSpawnFactory() = default;
  [[nodiscard]] virtual std::shared_ptr<T> Spawn(const std::string& name) = 0;
  [[nodiscard]] virtual Engine::Tasks::Task<std::shared_ptr<T>> SpawnAsync(const std::string& name) = 0;
};

// Where a pooled scene object is placed when handed out.
struct SpawnPoint {
  Vector3 position{0.0f};
  Engine::Transform* parent = nullptr;
};

// Makes a new item for a name and places it at a spawn point.
template <class T>
class IIdentifiableSceneBehaviourSpawnFactory {
 public:
  virtual ~IIdentifiableSceneBehaviourSpawnFactory() = default;
  [[nodiscard]] virtual std::shared_ptr<T> Spawn(const std::string& name, const SpawnPoint& point) = 0;
};

}  // namespace TW::RH::ScenicLogic::Common::Pooling
