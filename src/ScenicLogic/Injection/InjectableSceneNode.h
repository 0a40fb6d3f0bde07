// The companion of injectable components: when its scene object is created, it injects every injectable
// component of the object, in the object's component order, before their own hooks run.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Injection {

class InjectableSceneNode final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Injection.InjectableSceneNode";
  // Ahead of every ordinary component; only the application root runs earlier.
  static constexpr int kExecutionOrder = -10000;

  // Takes the global provider (an empty one before any is set) and injects the object's components.
  void Awake() override;

  // The node of `object`, added when missing; then injects whatever component of the object has not
  // been injected yet.
  static InjectableSceneNode& EnsureOn(Engine::GameObject& object);

  // The provider the node used; none before its creation step.
  [[nodiscard]] const std::shared_ptr<CoreLogic::Container::IServiceProvider>& Provider() const {
    return provider_;
  }

 private:
  void InjectPending();

  std::shared_ptr<CoreLogic::Container::IServiceProvider> provider_;
};

}  // namespace TW::RH::ScenicLogic::Injection
