#include "ResourceSystem/Bundles/AssetBundle.h"

#include <minizip/unzip.h>
#include <nlohmann/json.hpp>

#include "ResourceSystem/Files.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

namespace {

struct ZipCloser {
  void operator()(void* zip) const { unzClose(zip); }
};

}  // namespace

std::string AssetBundle::MakeComment(std::string_view bundleName, bool scenes) {
  return nlohmann::json{{"BundleName", bundleName}, {"Scenes", scenes}}.dump();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       uint32_t expectedCrc) {
  const auto crc = FileCrc32(path);
  if (!crc) throw BundleLoadError("cannot read bundle file " + path.string());
  if (*crc != expectedCrc) {
    throw BundleLoadError("CRC mismatch in bundle file " + path.string() + ": expected " +
                          std::to_string(expectedCrc) + ", found " + std::to_string(*crc));
  }

  std::unique_ptr<void, ZipCloser> zip(unzOpen64(path.c_str()));
  if (!zip) throw BundleLoadError("not a bundle file: " + path.string());
  std::string comment(1024, '\0');
  const int commentLength =
      unzGetGlobalComment(zip.get(), comment.data(), static_cast<uLong>(comment.size()));
  if (commentLength < 0) throw BundleLoadError("bundle file without a name: " + path.string());
  comment.resize(static_cast<size_t>(commentLength));
  const auto header = nlohmann::json::parse(comment, nullptr, false);
  if (!header.is_object() || !header.contains("BundleName") || !header["BundleName"].is_string()) {
    throw BundleLoadError("bundle file without a name: " + path.string());
  }

  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->name_ = header["BundleName"].get<std::string>();
  bundle->scenes_ = header.value("Scenes", false);
  for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
    unz_file_info64 info{};
    char name[1024];
    if (unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
      throw BundleLoadError("broken entry in bundle file " + path.string());
    }
    std::string entry(name);
    if (entry.ends_with('/')) continue;
    std::string content(static_cast<size_t>(info.uncompressed_size), '\0');
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK) throw BundleLoadError("broken entry " + entry);
    const int read = content.empty() ? 0
                                     : unzReadCurrentFile(zip.get(), content.data(),
                                                          static_cast<unsigned>(content.size()));
    const int closed = unzCloseCurrentFile(zip.get());
    if (read != static_cast<int>(content.size()) || closed != UNZ_OK)
      throw BundleLoadError("broken entry " + entry);
    std::string assetName = AssetNameFromPath(entry);
    bundle->files_.emplace(std::move(assetName), std::pair{std::move(entry), std::move(content)});
  }
  return bundle;
}

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  for (const auto& [name, file] : files_) paths.push_back(file.first);
  return paths;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
  if (!loaded_) return nullptr;
  const auto it = files_.find(name);
  if (it == files_.end()) return nullptr;
  auto asset = DecodeAsset(it->second.first, it->second.second);
  handedOut_.push_back(asset);
  return asset;
}

void AssetBundle::Unload(bool destroyObjects) {
  if (destroyObjects) {
    for (const auto& weak : handedOut_) {
      if (const auto asset = weak.lock()) asset->Destroy();
    }
  }
  handedOut_.clear();
  files_.clear();
  loaded_ = false;
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
