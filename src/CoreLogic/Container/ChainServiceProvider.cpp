/*
 * Walks the providers in order and stops at the first hit, so an earlier provider hides a later
 * one's service of the same type.
 */
#include "CoreLogic/Container/ChainServiceProvider.h"

namespace TW::RH::CoreLogic::Container {

std::shared_ptr<void> ChainServiceProvider::GetService(std::type_index type) {
  for (const auto& provider : providers_) {
    if (!provider) continue;
    if (auto service = provider->GetService(type)) return service;
  }
  return nullptr;
}

}  // namespace TW::RH::CoreLogic::Container
