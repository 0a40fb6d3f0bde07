// Small helpers around objects taken from bundles and download messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ResourceSystem/Asset.h"

namespace TW::RH::Packages::ResourceSystem::BundleManagerExtensions {

// Every object taken out of a bundle passes through here; objects need no fixing up on this platform.
template <class T>
[[nodiscard]] std::shared_ptr<T> ProcessObjectFromBundle(std::shared_ptr<T> object) {
  return object;
}

// "{loaded}kB/{total}kB" with 1 kB = 1000 bytes, loaded rounded down and total rounded up.
[[nodiscard]] inline std::string GetLoadingMessage(int64_t loadedBytes, int64_t totalBytes) {
  const int64_t loaded = loadedBytes / 1000;
  const int64_t total = totalBytes / 1000 + (totalBytes % 1000 > 0 ? 1 : 0);
  return std::to_string(loaded) + "kB/" + std::to_string(total) + "kB";
}

}  // namespace TW::RH::Packages::ResourceSystem::BundleManagerExtensions
