// A scene component that receives services when its scene object is created: its InjectableSceneNode
// hands it the global provider once, before the component's own hooks run.
#pragma once

#include "CoreLogic/Container/IServiceProvider.h"

namespace TW::RH::ScenicLogic::Injection {

class IInjectableComponent {
 public:
  IInjectableComponent() = default;
  // A copy (a widget cloned from its template) has not been injected: it takes its own services.
  IInjectableComponent(const IInjectableComponent& /*other*/) {}
  IInjectableComponent& operator=(const IInjectableComponent&) = delete;
  virtual ~IInjectableComponent() = default;

  // Takes what the component needs from `provider`; a service nobody registered comes as none, which is
  // not an error. The default needs nothing. Usually one line:
  //   void InjectServices(IServiceProvider& p) override { ScenicInjector::Invoke(p, *this, &Gate::Construct);
  //   }
  virtual void InjectServices(CoreLogic::Container::IServiceProvider& /*provider*/) {}

  // Whether a node has injected this component already (each is injected once).
  [[nodiscard]] bool IsInjected() const { return injected_; }

 private:
  friend class ScenicInjector;
  bool injected_ = false;
};

}  // namespace TW::RH::ScenicLogic::Injection
