#include "ScenicLogic/Injection/InjectableSceneNode.h"

#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Injection {

namespace {
// Answers none for everything: what components get before the application has set a provider.
class EmptyServiceProvider final : public CoreLogic::Container::IServiceProvider {
 public:
  using IServiceProvider::GetService;
  std::shared_ptr<void> GetService(std::type_index /*type*/) override { return nullptr; }
};
}  // namespace

void InjectableSceneNode::Awake() {
  provider_ = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (!provider_) provider_ = std::make_shared<EmptyServiceProvider>();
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
