// The one provider scene objects are served from: the presentation-side container at start-up, then the
// chain over both containers once the rules container is set up. The application root fills it.
#pragma once

#include <memory>

#include "CoreLogic/Container/IServiceProvider.h"

namespace TW::RH::CoreLogic::Container {

class GlobalServiceProvider {
 public:
  GlobalServiceProvider() = delete;

  // Replaces the provider; null empties the slot.
  static void Setup(std::shared_ptr<IServiceProvider> provider);
  // The provider for any scene object (every object shares the one provider); none before Setup.
  [[nodiscard]] static std::shared_ptr<IServiceProvider> GetProvider();
};

}  // namespace TW::RH::CoreLogic::Container
