// Hands out packed-content assets under names of their own, from a name -> path mapping.
#pragma once

#include <map>
#include <string>

#include "Engine/Resources.h"
#include "ResourceSystem/IResourceProvider.h"

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {

class ByResourcesResourceProvider final : public IResourceProvider {
 public:
  // The packed text asset holding the generated mapping, a JSON object name -> path.
  static constexpr const char* ResourcesMapName = "ResourcesMap";

  ByResourcesResourceProvider(std::map<std::string, std::string, std::less<>> mapping,
                              const Engine::Resources& content)
      : mapping_(std::move(mapping)), content_(content) {}

  // A provider over the packed "ResourcesMap". Throws when it is missing or not an object of texts.
  [[nodiscard]] static ByResourcesResourceProvider CreateFromGennedResMap(const Engine::Resources& content);

  [[nodiscard]] bool Exist(std::string_view name) override { return mapping_.contains(name); }
  [[nodiscard]] bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
  // Throws std::out_of_range for a name without mapping.
  [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view name) override;
  [[nodiscard]] Operation<std::shared_ptr<Asset>> LoadAssetAsync(
      std::string_view name, Engine::Tasks::CancellationToken token) override;

 private:
  const std::map<std::string, std::string, std::less<>> mapping_;
  const Engine::Resources& content_;
};

}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
