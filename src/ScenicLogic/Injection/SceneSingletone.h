// The base of a scene service with one instance per scene: the first instance to be created keeps the
// slot, a second one destroys itself at creation, and destruction empties the slot so the next scene
// finds or makes its own. The instance that keeps the slot takes its services (InjectServices) before
// it subscribes. T is the deriving class.
#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"
#include "ScenicLogic/Injection/SingletonLookup.h"

namespace TW::RH::ScenicLogic::Injection {

template <class T>
class SceneSingletone : public Engine::Component, public IInjectableComponent {
 public:
  // The live instance, else one found in the loaded scenes, made from the template or made anew.
  [[nodiscard]] static T* Instance() {
    return Detail::LiveOrFindOrMake(instance_, Detail::SingletonKind::PerScene);
  }

  void Awake() final {
    if (!Detail::ClaimSlot(instance_, static_cast<T&>(*this))) return;
    InjectableSceneNode::EnsureOn(GetGameObject());
    Subscribe();
  }

  // Empties the slot whichever instance it names, so the next Instance searches again.
  void OnDestroy() final {
    Unsubscribe();
    instance_ = nullptr;
  }

 protected:
  SceneSingletone() = default;
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}

 private:
  inline static Engine::Handle<T> instance_;
};

}  // namespace TW::RH::ScenicLogic::Injection
