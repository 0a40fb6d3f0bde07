// Where the content server and the manifest cache are: the packed "BundlesConfig" settings. It holds no
// upload address or credentials; those belong to the authoring side's own environment.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

// Settings text that is not JSON, or a key that does not hold text.
class BundlesConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a BundlesConfig is made of; name the fields, the rest stay empty.
struct BundlesConfigDef {
  // The app's data folder, which the two cache folders are relative to.
  std::filesystem::path dataFolder = {};
  // The content server's address; empty means no server.
  std::string cdnUrl = {};
  // Where the bundles and the manifests sit on the server, below cdnUrl.
  std::string bundlesSubDir = {};
  std::string manifestSubDir = {};
  // The cache folders, relative to dataFolder.
  std::string localGameConfigsCacheDirPath = {};
  std::string localCacheDir = {};
};

class BundlesConfig {
 public:
  BundlesConfig() = default;
  explicit BundlesConfig(BundlesConfigDef def);

  // Reads the settings' JSON text (keys "cdnUrl", "bundlesSubDir", "manifestSubDir",
  // "localGameConfigsCacheDirPath", "localCacheDir", each text). Throws BundlesConfigError on text that
  // is not such an object.
  [[nodiscard]] static BundlesConfig FromJson(std::string_view text, std::filesystem::path dataFolder);

  [[nodiscard]] const std::string& CdnUrl() const { return cdnUrl_; }
  [[nodiscard]] const std::string& BundlesSubDir() const { return bundlesSubDir_; }
  [[nodiscard]] const std::string& ManifestsSubDir() const { return manifestSubDir_; }
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }
  [[nodiscard]] std::filesystem::path LocalGameConfigsCacheDirPath() const {
    return dataFolder_ / localGameConfigsCacheDirPath_;
  }
  [[nodiscard]] std::filesystem::path LocalCacheDir() const { return dataFolder_ / localCacheDir_; }
  [[nodiscard]] std::string ManifestsCdnFullDir() const { return cdnUrl_ + "/" + manifestSubDir_; }
  [[nodiscard]] std::string BundlesCdnUrlFull() const { return cdnUrl_ + "/" + bundlesSubDir_; }

  // Why the content server cannot be used, or none when it can. No address means no server: the game runs
  // from what it has packed and cached.
  [[nodiscard]] std::optional<std::string> ContentServerProblem() const;
  [[nodiscard]] bool HasContentServer() const { return !ContentServerProblem().has_value(); }

 private:
  std::filesystem::path dataFolder_;
  std::string cdnUrl_;
  std::string bundlesSubDir_;
  std::string manifestSubDir_;
  std::string localGameConfigsCacheDirPath_;
  std::string localCacheDir_;
};

// True for https addresses, and for plain http only on a loopback host (127.0.0.0/8, localhost, [::1]).
[[nodiscard]] bool IsAllowedServerUrl(std::string_view url);

// Percent-encodes everything but unreserved characters, for one part of a URL path.
[[nodiscard]] std::string EncodeUrlPart(std::string_view part);

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
