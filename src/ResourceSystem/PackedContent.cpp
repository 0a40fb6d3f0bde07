/*
 * Resolves extensionless paths to files below the root. Both readers go through Find, so its
 * containment check covers them as well.
 */
#include "ResourceSystem/PackedContent.h"

#include <algorithm>
#include <vector>

#include "ResourceSystem/Files.h"

namespace TW::RH::Packages::ResourceSystem {

namespace fs = std::filesystem;

std::optional<fs::path> PackedContent::Find(std::string_view path) const {
  const fs::path wanted = root_ / path;
  if (path.empty() || !IsPathInside(root_, wanted)) return std::nullopt;
  std::vector<fs::path> candidates;
  std::error_code error;
  // With the error code, a missing folder gives an empty range instead of throwing.
  for (const auto& entry : fs::directory_iterator(wanted.parent_path(), error)) {
    // stem() drops only the last extension: "BundlesManifest.1.json" matches "BundlesManifest.1".
    if (entry.is_regular_file() && entry.path().stem() == wanted.filename())
      candidates.push_back(entry.path());
  }
  if (candidates.empty()) return std::nullopt;
  // Directory order is unspecified; sorting makes the choice repeatable, with .json before .txt.
  std::sort(candidates.begin(), candidates.end());
  return candidates.front();
}

std::optional<std::string> PackedContent::ReadText(std::string_view path) const {
  const auto file = Find(path);
  return file ? ReadWholeFile(*file) : std::nullopt;
}

std::shared_ptr<Asset> PackedContent::LoadAsset(std::string_view path) const {
  const auto file = Find(path);
  if (!file) return nullptr;
  auto bytes = ReadWholeFile(*file);
  if (!bytes) return nullptr;
  return DecodeAsset(file->filename().string(), std::move(*bytes));
}

}  // namespace TW::RH::Packages::ResourceSystem
