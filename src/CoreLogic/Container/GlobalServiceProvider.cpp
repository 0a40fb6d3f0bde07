/*
 * Holds one process-wide provider that Setup replaces and GetProvider hands out.
 */
#include "CoreLogic/Container/GlobalServiceProvider.h"

#include <utility>

namespace TW::RH::CoreLogic::Container {

namespace {
// A local static is created on first use, so start-up code in other source files can call in at
// any time.
std::shared_ptr<IServiceProvider>& Slot() {
  static std::shared_ptr<IServiceProvider> serviceProvider;
  return serviceProvider;
}
}  // namespace

void GlobalServiceProvider::Setup(std::shared_ptr<IServiceProvider> provider) {
  Slot() = std::move(provider);
}

std::shared_ptr<IServiceProvider> GlobalServiceProvider::GetProvider() {
  // Returns a copy, which keeps that provider alive for the caller even after a later Setup.
  return Slot();
}

}  // namespace TW::RH::CoreLogic::Container
