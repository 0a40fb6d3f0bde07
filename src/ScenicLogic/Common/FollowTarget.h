// Keeps its object at a target's world position plus an offset, every frame.
#pragma once

#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Common {

class FollowTarget : public Engine::Component {
 public:
  // Set by the authors; a destroyed target is not followed.
  Engine::Handle<Engine::Transform> target;
  Vector3 offset{0.0f};

  void Update() override {
    if (Engine::Transform* followed = target.Get()) GetTransform().SetPosition(followed->Position() + offset);
  }
};

}  // namespace TW::RH::ScenicLogic::Common
