// Remembers what a provider handed out, empty results included, so each name reaches it once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ResourceSystem/IResourceProvider.h"

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {

class CachedResourceProvider final : public IResourceProvider {
 public:
  explicit CachedResourceProvider(std::shared_ptr<IResourceProvider> baseResourceProvider)
      : baseResourceProvider_(std::move(baseResourceProvider)) {}

  [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view name) override;
  // Overlapping loads of one name share the first one's result.
  [[nodiscard]] Operation<std::shared_ptr<Asset>> LoadAssetAsync(
      std::string_view name, Engine::Tasks::CancellationToken token) override;
  [[nodiscard]] bool Exist(std::string_view name) override { return baseResourceProvider_->Exist(name); }
  [[nodiscard]] bool CanLoadSynchronously(std::string_view name) override {
    return baseResourceProvider_->CanLoadSynchronously(name);
  }
  // Forgets everything remembered.
  void Dispose() { cache_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
  std::map<std::string, Operation<std::shared_ptr<Asset>>, std::less<>> loading_;
  std::shared_ptr<IResourceProvider> baseResourceProvider_;
};

}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
