// The one way authoring assets are loaded by content path and kept: once per path, the asset cached
// before its references are resolved (so an asset naming itself does not recurse for ever).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

// None when the path names nothing or does not read as T (logged by the resources).
template <class T, class Resolve>
std::shared_ptr<const T> LoadCached(const Engine::Resources& resources, std::string_view path,
                                    std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                    Resolve&& resolve) {
  const std::string key(path);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  auto loaded = resources.Load<T>(path);
  if (!loaded) return nullptr;
  auto asset = std::make_shared<T>(std::move(*loaded));
  cache.emplace(key, asset);
  resolve(*asset);
  return asset;
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
