/*
 * Puts a cache in front of another provider. Both load paths fill cache_, while loading_ holds
 * unfinished asynchronous loads so that later callers join them.
 */
#include "ResourceSystem/ResourceProviders/CachedResourceProvider.h"

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {

std::shared_ptr<Asset> CachedResourceProvider::LoadAsset(std::string_view name) {
  if (const auto it = cache_.find(name); it != cache_.end()) return it->second;
  auto asset = baseResourceProvider_->LoadAsset(name);
  cache_.emplace(std::string(name), asset);
  return asset;
}

Operation<std::shared_ptr<Asset>> CachedResourceProvider::LoadAssetAsync(
    std::string_view name, Engine::Tasks::CancellationToken token) {
  if (const auto it = cache_.find(name); it != cache_.end())
    return Operation<std::shared_ptr<Asset>>::FromValue(it->second);
  if (const auto it = loading_.find(name); it != loading_.end()) return it->second;
  const auto load = baseResourceProvider_->LoadAssetAsync(name, std::move(token));
  if (load.IsDone()) {
    // Failures are not cached, so the next call asks the base provider again.
    if (load.Succeeded()) cache_.emplace(std::string(name), load.Get());
    return load;
  }
  loading_.emplace(std::string(name), load);
  // The name is copied because the caller's view may be gone by completion. The captured this
  // requires the provider to outlive the load.
  load.Then([this, name = std::string(name), load] {
    loading_.erase(name);
    if (load.Succeeded()) cache_.emplace(name, load.Get());
  });
  return load;
}

}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
