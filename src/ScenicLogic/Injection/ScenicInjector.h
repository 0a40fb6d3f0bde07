// Injects scene components and interface widgets from a service provider, and calls a component's
// injection method with each argument looked up by type.
#pragma once

#include <memory>
#include <type_traits>

#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Injection {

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

  // Lets an interface widget take its services from the application's provider: a widget that takes
  // services calls it where it needs them, usually first in OnAttached (templates are copied, so each
  // attached copy is injected anew). Before the application has set a provider nothing is injected, so a
  // widget keeps the services it was given.
  static void InjectWidget(IInjectableComponent& widget);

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
  // The provider scene objects are served from: the application's, or one that answers none for
  // everything before the application has set one. Nodes and widgets take it at their creation.
  [[nodiscard]] static std::shared_ptr<CoreLogic::Container::IServiceProvider> SceneProvider();
};

}  // namespace TW::RH::ScenicLogic::Injection
