// The manifest of one content version: every bundle, the assets each holds, and the size and checksum
// its file must have. Read from the cache, the content server or the packed content.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

struct BundleInfo {
  BundleInfo() = default;
  BundleInfo(std::string bundleName, int32_t version, uint32_t crc, int64_t size,
             std::vector<std::string> assetsInfo)
      : BundleName(std::move(bundleName)),
        Version(version),
        Crc(crc),
        Size(size),
        AssetsInfo(std::move(assetsInfo)) {}

  std::string BundleName;
  int32_t Version = 0;
  uint32_t Crc = 0;
  int64_t Size = 0;
  // Paths of the assets inside the bundle; an asset is named by its file name without extension.
  std::vector<std::string> AssetsInfo;
  // Written by the packer, never read by the game.
  std::string Hash;
};

// A manifest text that is not JSON, or JSON but not a valid manifest (wrong structure, unsafe names, bad
// sizes).
class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BundlesManifest {
 public:
  using Entries = std::vector<std::pair<std::string, BundleInfo>>;

  BundlesManifest(Entries bundlesInfoDictionary, std::vector<std::string> loadOnStartBundlesList)
      : bundles_(std::move(bundlesInfoDictionary)), loadOnStart_(std::move(loadOnStartBundlesList)) {}

  [[nodiscard]] static BundlesManifest CreateEmpty() { return BundlesManifest({}, {}); }

  // Reads a manifest text; keys match regardless of letter case, a "$type" entry is ignored. Gives none for
  // a text that holds nothing (empty, whitespace, JSON null). Throws ManifestError for text that is not
  // JSON within the limits of outside text (Common::Json::ParseText), and for a manifest that fails
  // Validate().
  [[nodiscard]] static std::optional<BundlesManifest> Parse(std::string_view text);

  // Throws ManifestError unless every key is a safe bundle name equal to its entry's "BundleName", sizes
  // are positive and every asset path names an asset.
  void Validate() const;

  // The manifest as JSON text, in the format Parse reads.
  [[nodiscard]] std::string ToJson() const;

  // Bundles in manifest order, keyed by bundle name.
  [[nodiscard]] const Entries& BundlesInfoDictionary() const { return bundles_; }
  [[nodiscard]] const std::vector<std::string>& LoadOnStartBundlesList() const { return loadOnStart_; }
  [[nodiscard]] const BundleInfo* Find(std::string_view bundleName) const;
  [[nodiscard]] bool IsLoadOnStart(std::string_view bundleName) const;

  // Adds the bundle, replacing an entry of the same name in place.
  void Set(BundleInfo info);

 private:
  Entries bundles_;
  std::vector<std::string> loadOnStart_;
};

// Bundle names become file names and URL parts: only [A-Za-z0-9._-], not empty, no "..", not ".".
[[nodiscard]] bool IsSafeBundleName(std::string_view name);

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
