// Injects scene components and interface widgets from a service provider, and calls a component's
// injection method with each argument looked up by type.
//
// The one way from scene code to its services. The application replaces the provider during start-up
// (the engine's services, then the root's container, then the chain over both containers), so:
// - A component or widget takes its services when it is created (InjectServices, called by its
//   InjectableSceneNode or through Inject) and keeps them; one made before a service exists takes it
//   where the service first exists (its OnAttached or Start), not earlier.
// - A singleton that outlives a scene (ImmortalSceneSingleton: audio, haptics, the dungeons and location
//   map controllers) is made before start-up is done, so it keeps no service from its creation: it looks
//   each service up when it needs it, through its `Services()`, which answers from the provider in force
//   at that moment (none before the application has set one).
// - Free and static helpers take their services from their caller.
#pragma once

#include <memory>
#include <type_traits>

#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Injection {

template <class T>
class ImmortalSceneSingleton;

class ScenicInjector {
 public:
  ScenicInjector() = delete;

  // Lets `component` take its services from `provider` and marks it injected. A failure of the
  // component passes through.
  static void InjectComponent(CoreLogic::Container::IServiceProvider& provider,
                              IInjectableComponent& component) {
    component.injected_ = true;
    component.InjectServices(provider);
  }

  // Lets a widget or component take its services from the application's provider: a widget that takes
  // services calls it where it needs them, usually first in OnAttached (templates are copied, so each
  // attached copy is injected anew). A component calls it where it needs its services before its node
  // has injected it (one made under an inactive parent) or where it takes them again (at each set-up).
  // Before the application has set a provider nothing is injected, so the object keeps the services it
  // was given.
  static void Inject(IInjectableComponent& target);

  // Calls `(target.*method)(services...)`, each argument a std::shared_ptr<X> (or a const reference to
  // one) answered by `provider` for X: none when nobody registered X. Nothing is allocated.
  template <class Target, class Class, class... Args>
  static void Invoke(CoreLogic::Container::IServiceProvider& provider, Target& target,
                     void (Class::*method)(Args...)) {
    static_assert(std::is_base_of_v<Class, Target>, "the method belongs to the target");
    (target.*method)(provider.template GetService<typename std::remove_cvref_t<Args>::element_type>()...);
  }

 private:
  friend class InjectableSceneNode;
  template <class T>
  friend class ImmortalSceneSingleton;

  // The provider scene objects are served from: the application's, or one that answers none for
  // everything before the application has set one. Nodes and widgets take it at their creation.
  [[nodiscard]] static std::shared_ptr<CoreLogic::Container::IServiceProvider> SceneProvider();
  // Answers each lookup from the application's provider in force at that moment; none before one is
  // set. What the singletons that outlive a scene are served from.
  [[nodiscard]] static CoreLogic::Container::IServiceProvider& ProviderInForce();
};

}  // namespace TW::RH::ScenicLogic::Injection
