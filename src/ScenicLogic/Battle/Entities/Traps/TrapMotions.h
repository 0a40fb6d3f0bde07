// Trap motions advanced once per rendered frame by their owner: a cycle through fixed waypoints at a
// constant speed (a saw running to and fro) and a constant turn about a local axis.
#pragma once

#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

class IExecutable {
 public:
  virtual ~IExecutable() = default;
  // Advances the motion by one frame of `deltaTime` seconds.
  virtual void Execute(float deltaTime) = 0;
};

class CycleMovingObject final : public IExecutable {
 public:
  // Puts `target` on the first waypoint (there must be at least one; std::invalid_argument otherwise)
  // with its right side towards the waypoint it approaches. `speed` is in world units per second.
  CycleMovingObject(Engine::Transform& target, float speed, std::vector<Vector3> positions);

  // From the object to the waypoint approached.
  [[nodiscard]] Vector3 Direction() const;
  [[nodiscard]] int NextIndex() const { return nextIndex_; }
  void Execute(float deltaTime) override;

 private:
  // Moves on to the following waypoint once the approached one is reached or passed.
  void PassWaypoint();

  Engine::Handle<Engine::Transform> transform_;
  float speed_;
  std::vector<Vector3> positions_;
  int nextIndex_ = 0;
};

class RotatingObject final : public IExecutable {
 public:
  // `speed` is in degrees per second about `localAxis`.
  RotatingObject(Engine::Transform& target, float speed, const Vector3& localAxis)
      : transform_(target), speed_(speed), localAxis_(localAxis) {}

  void Execute(float deltaTime) override;

 private:
  Engine::Handle<Engine::Transform> transform_;
  float speed_;
  Vector3 localAxis_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
