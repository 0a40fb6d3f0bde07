// The content packed with the game, read by path without extension: "Config/BundlesManifest.1" is the
// file content/Config/BundlesManifest.1.json (or .txt, ...).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ResourceSystem/Asset.h"

namespace TW::RH::Packages::ResourceSystem {

class PackedContent {
 public:
  explicit PackedContent(std::filesystem::path root) : root_(std::move(root)) {}

  [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
  // The file of `path`, or none when there is none or the path would leave the content folder. When
  // several files share the name, the first by extension wins.
  [[nodiscard]] std::optional<std::filesystem::path> Find(std::string_view path) const;
  [[nodiscard]] std::optional<std::string> ReadText(std::string_view path) const;
  // The asset of `path`, decoded as bundles decode theirs; none when there is no such file. Throws on a
  // file that does not decode.
  [[nodiscard]] std::shared_ptr<Asset> LoadAsset(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace TW::RH::Packages::ResourceSystem
