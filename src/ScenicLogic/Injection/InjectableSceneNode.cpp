#include "ScenicLogic/Injection/InjectableSceneNode.h"

#include <vector>

#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Injection {

void InjectableSceneNode::Awake() {
  provider_ = ScenicInjector::SceneProvider();
  InjectPending();
}

InjectableSceneNode& InjectableSceneNode::EnsureOn(Engine::GameObject& object) {
  if (auto* node = object.GetComponent<InjectableSceneNode>()) {
    // Its creation step has run (components are awoken in order): a later component still needs injecting.
    if (node->provider_) node->InjectPending();
    return *node;
  }
  return object.AddComponent<InjectableSceneNode>();
}

void InjectableSceneNode::InjectPending() {
  // A copy: an injection method may add components to the object.
  std::vector<IInjectableComponent*> injectables;
  GetGameObject().GetComponents(injectables);
  for (IInjectableComponent* component : injectables) {
    if (!component->IsInjected()) ScenicInjector::InjectComponent(*provider_, *component);
  }
}

}  // namespace TW::RH::ScenicLogic::Injection
