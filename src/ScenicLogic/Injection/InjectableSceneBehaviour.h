// The base of scene components that take services by injection. Its creation step makes sure the object
// carries an InjectableSceneNode and that this component is injected, then runs OnAwake: derived classes
// do their creation work there, with their services in hand.
#pragma once

#include "Engine/Component.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"

namespace TW::RH::ScenicLogic::Injection {

class InjectableSceneBehaviour : public Engine::Component, public IInjectableComponent {
 public:
  void Awake() final {
    InjectableSceneNode::EnsureOn(GetGameObject());
    OnAwake();
  }

 protected:
  InjectableSceneBehaviour() = default;
  virtual void OnAwake() {}
};

}  // namespace TW::RH::ScenicLogic::Injection
