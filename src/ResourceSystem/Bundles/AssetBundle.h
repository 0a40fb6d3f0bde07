// A content bundle loaded into memory: a zip archive of content files whose archive comment names the
// bundle. Opening checks the file's CRC32 against the manifest's; assets are decoded on demand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceSystem/Asset.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

class BundleLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetBundle {
 public:
  // Loads the bundle file at `path`. Throws BundleLoadError when it is missing, its CRC32 is not
  // `expectedCrc`, or it is not a bundle: no name in its comment, a "Scenes" that is not a boolean, an
  // entry that does not unpack to the size it claims, or more bytes than a bundle may hold.
  [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path,
                                                                 uint32_t expectedCrc);

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The name the bundle file carries; equals its manifest key.
  [[nodiscard]] const std::string& Name() const { return name_; }
  // A bundle of scenes holds scene files, which are not loaded as assets.
  [[nodiscard]] bool IsStreamedSceneAssetBundle() const { return scenes_; }
  [[nodiscard]] std::vector<std::string> AssetPaths() const;
  [[nodiscard]] bool IsLoaded() const { return loaded_; }

  // The asset named `name` (file name without folder and extension), or none when the bundle has no such
  // asset or is unloaded. Throws when the file cannot be decoded.
  [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view name);

  // Drops the bundle's content. With `destroyObjects` the assets already taken from it are destroyed too;
  // otherwise they stay usable.
  void Unload(bool destroyObjects);

  // Archive comment of a bundle file, as the packer writes it.
  [[nodiscard]] static std::string MakeComment(std::string_view bundleName, bool scenes);

 private:
  AssetBundle() = default;

  std::string name_;
  bool scenes_ = false;
  bool loaded_ = true;
  // Asset name -> (path inside the bundle, bytes).
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> files_;
  std::vector<std::weak_ptr<Asset>> handedOut_;
};

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
