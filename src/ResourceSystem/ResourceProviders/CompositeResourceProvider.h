// Several providers asked in order, as one.
#pragma once

#include <memory>
#include <vector>

#include "ResourceSystem/IResourceProvider.h"

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {

class CompositeResourceProvider final : public IResourceProvider {
 public:
  static constexpr const char* CanNotLoadSynchronouslyExceptionPattern =
      "Resource with name {0} exist in resource system, but can not load synchronously!";
  static constexpr const char* ResourceDoesNotExistExceptionPattern =
      "Resource with name {0} not exist in resource system";

  explicit CompositeResourceProvider(std::vector<std::shared_ptr<IResourceProvider>> resourcesProviders)
      : resourcesProviders_(std::move(resourcesProviders)) {}

  [[nodiscard]] bool Exist(std::string_view name) override;
  [[nodiscard]] bool CanLoadSynchronously(std::string_view name) override;
  // The first provider that has the name and can load it now. Throws std::runtime_error with one of the
  // two patterns when none can.
  [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view name) override;
  // The first provider that has the name; fails with the second pattern when none has.
  [[nodiscard]] Operation<std::shared_ptr<Asset>> LoadAssetAsync(
      std::string_view name, Engine::Tasks::CancellationToken token) override;

 private:
  const std::vector<std::shared_ptr<IResourceProvider>> resourcesProviders_;
};

}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
