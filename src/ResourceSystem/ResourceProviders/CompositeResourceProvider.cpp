/*
 * Searches a fixed list of providers in order, so an earlier one takes precedence for a name that
 * several have. Synchronous loads may pass over a provider that has the name but cannot load it
 * now; asynchronous ones take the first that has it.
 */
#include "ResourceSystem/ResourceProviders/CompositeResourceProvider.h"

#include <stdexcept>
#include <string>

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {

namespace {

// The pattern must contain "{0}", since replace throws std::out_of_range when find returns npos.
std::runtime_error Formatted(std::string pattern, std::string_view name) {
  pattern.replace(pattern.find("{0}"), 3, name);
  return std::runtime_error(pattern);
}

}  // namespace

bool CompositeResourceProvider::Exist(std::string_view name) {
  for (const auto& provider : resourcesProviders_) {
    if (provider->Exist(name)) return true;
  }
  return false;
}

bool CompositeResourceProvider::CanLoadSynchronously(std::string_view name) {
  for (const auto& provider : resourcesProviders_) {
    if (provider->CanLoadSynchronously(name)) return true;
  }
  return false;
}

std::shared_ptr<Asset> CompositeResourceProvider::LoadAsset(std::string_view name) {
  // Selects the error: if one provider has the name but cannot load it now and no other can, known
  // is true and the message says so.
  bool known = false;
  for (const auto& provider : resourcesProviders_) {
    if (!provider->Exist(name)) continue;
    known = true;
    if (provider->CanLoadSynchronously(name)) return provider->LoadAsset(name);
  }
  throw Formatted(known ? CanNotLoadSynchronouslyExceptionPattern : ResourceDoesNotExistExceptionPattern,
                  name);
}

Operation<std::shared_ptr<Asset>> CompositeResourceProvider::LoadAssetAsync(
    std::string_view name, Engine::Tasks::CancellationToken token) {
  for (const auto& provider : resourcesProviders_) {
    // The choice is final: if this provider's load fails, later ones are not tried.
    if (provider->Exist(name)) return provider->LoadAssetAsync(name, std::move(token));
  }
  return Operation<std::shared_ptr<Asset>>::FromError(
      std::make_exception_ptr(Formatted(ResourceDoesNotExistExceptionPattern, name)));
}

}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
