/*
 * Builds a name-to-path mapping from a packed JSON asset and serves assets by looking names up in
 * it. The asynchronous load runs the synchronous one and wraps its outcome in a completed
 * operation.
 */
#include "ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonText.h"

namespace TW::RH::Packages::ResourceSystem::ResourceProviders {

ByResourcesResourceProvider ByResourcesResourceProvider::CreateFromGennedResMap(
    const Engine::Resources& content) {
  const auto text = content.LoadText(ResourcesMapName);
  if (!text) throw std::runtime_error(std::string("packed asset ") + ResourcesMapName + " is missing");
  std::map<std::string, std::string, std::less<>> mapping;
  try {
    const auto json = Common::Json::ParseText(*text, {.root = Common::Json::TextRoot::Object});
    for (const auto& [name, path] : json.items()) {
      // Thrown inside the try, so a value that is not text, such as {"a": 1}, ends in the same
      // runtime_error as text that does not parse.
      if (!path.is_string()) throw Common::Json::JsonReadError("expected a resource path", name);
      mapping.emplace(name, path.get<std::string>());
    }
  } catch (const Common::Json::JsonReadError& error) {
    throw std::runtime_error(std::string("packed asset ") + ResourcesMapName +
                             " is not a resource map: " + error.what());
  }
  return ByResourcesResourceProvider(std::move(mapping), content);
}

// An unmapped name throws instead of giving null, so callers that are unsure ask Exist first.
std::shared_ptr<Asset> ByResourcesResourceProvider::LoadAsset(std::string_view name) {
  const auto it = mapping_.find(name);
  if (it == mapping_.end()) throw std::out_of_range("no packed resource is mapped to " + std::string(name));
  return LoadPackedAsset(content_, it->second);
}

Operation<std::shared_ptr<Asset>> ByResourcesResourceProvider::LoadAssetAsync(
    std::string_view name, Engine::Tasks::CancellationToken) {
  // Exceptions become a failed operation, so callers handle errors in one place. The token goes
  // unused because the load has ended before this returns.
  try {
    return Operation<std::shared_ptr<Asset>>::FromValue(LoadAsset(name));
  } catch (...) {
    return Operation<std::shared_ptr<Asset>>::FromError(std::current_exception());
  }
}

}  // namespace TW::RH::Packages::ResourceSystem::ResourceProviders
