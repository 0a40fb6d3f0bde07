// Holds its object's world rotation looking along one direction, whatever its parent does.
#pragma once

#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Common {

class LockRotation : public Engine::Component {
 public:
  Vector3 lockRotation{0.0f, 0.0f, -1.0f};

  void Start() override { transform_ = &GetTransform(); }
  void Update() override {
    if (transform_ != nullptr)
      transform_->SetRotation(Engine::LookRotation(lockRotation, {0.0f, 1.0f, 0.0f}));
  }

 private:
  Engine::Transform* transform_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Common
