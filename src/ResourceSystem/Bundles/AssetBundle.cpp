/*
 * Checks a bundle file and unpacks its entries into memory, then decodes single assets from those
 * bytes on request. LoadFromFile compares the checksum, reads the name from the archive comment
 * and walks the entries, throwing at the first problem, so a half-read bundle is never returned.
 * Assets handed out are remembered through weak pointers, which lets Unload mark them destroyed
 * without keeping them alive.
 */
#include "ResourceSystem/Bundles/AssetBundle.h"

#include <minizip/unzip.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "Common/Json/JsonText.h"
#include "ResourceSystem/Files.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

namespace {

// What a bundle may hold once unpacked. Sizes in an archive are claims of the file, checked as it is read.
constexpr uint64_t kMaxEntryBytes = uint64_t{256} << 20;
constexpr uint64_t kMaxBundleBytes = uint64_t{1} << 30;
constexpr uLong kMaxCommentBytes = 64 * 1024;

struct ZipCloser {
  void operator()(void* zip) const { unzClose(zip); }
};

// The archive comment, which names the bundle.
nlohmann::json ReadHeader(void* zip, const std::filesystem::path& path) {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || global.size_comment == 0 ||
      global.size_comment > kMaxCommentBytes) {
    throw BundleLoadError("bundle file without a name: " + path.string());
  }
  // The extra byte leaves room for minizip's closing NUL; the resize below drops it again.
  std::string comment(global.size_comment + 1, '\0');
  const int length = unzGetGlobalComment(zip, comment.data(), static_cast<uLong>(comment.size()));
  if (length < 0) throw BundleLoadError("bundle file without a name: " + path.string());
  comment.resize(static_cast<size_t>(length));
  nlohmann::json header;
  try {
    header = Common::Json::ParseText(comment, {.root = Common::Json::TextRoot::Object});
  } catch (const Common::Json::JsonReadError& error) {
    throw BundleLoadError("bundle file without a name: " + path.string() + ": " + error.what());
  }
  const auto name = header.find("BundleName");
  if (name == header.end() || !name->is_string())
    throw BundleLoadError("bundle file without a name: " + path.string());
  // "Scenes" may be absent, which LoadFromFile reads as false. Another type is refused here, so
  // that later read cannot fail on it.
  if (const auto scenes = header.find("Scenes"); scenes != header.end() && !scenes->is_boolean()) {
    throw BundleLoadError("bundle file " + path.string() + ": \"Scenes\" is not true or false");
  }
  return header;
}

// The current entry's bytes, read in pieces so that a size the archive merely claims is never allocated.
std::string ReadEntry(void* zip, const std::string& entry, uint64_t claimed, uint64_t& bundleBytes) {
  // The sum cannot wrap, because the first test has already limited `claimed`. Four entries of 256
  // MiB fill the 1 GiB total exactly; one more byte in a fifth is refused.
  if (claimed > kMaxEntryBytes || bundleBytes + claimed > kMaxBundleBytes) {
    throw BundleLoadError("entry " + entry + " claims " + std::to_string(claimed) +
                          " bytes, more than a bundle holds");
  }
  if (unzOpenCurrentFile(zip) != UNZ_OK) throw BundleLoadError("broken entry " + entry);
  std::string content;
  // Reserves 1 MiB at most: an entry claiming 200 MiB starts with 1 MiB and grows as bytes really
  // arrive.
  content.reserve(static_cast<size_t>(std::min<uint64_t>(claimed, uint64_t{1} << 20)));
  std::array<char, 64 * 1024> buffer;
  int read = 0;
  while ((read = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
    // An entry longer than its claim stops here with `read` still above zero, which the check
    // after the loop treats as broken.
    if (content.size() + static_cast<size_t>(read) > claimed) break;
    content.append(buffer.data(), static_cast<size_t>(read));
  }
  // Closing checks the CRC of an entry read to its end.
  const int closed = unzCloseCurrentFile(zip);
  // `read` is non-zero after a read error or an overrun, the size differs when the entry ends
  // early, and `closed` reports a wrong CRC.
  if (read != 0 || content.size() != claimed || closed != UNZ_OK)
    throw BundleLoadError("broken entry " + entry);
  bundleBytes += claimed;
  return content;
}

}  // namespace

std::string AssetBundle::MakeComment(std::string_view bundleName, bool scenes) {
  return nlohmann::json{{"BundleName", bundleName}, {"Scenes", scenes}}.dump();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       uint32_t expectedCrc) {
  // Compared before the archive is opened, so a damaged download is reported as a mismatch and its
  // contents are not parsed.
  const auto crc = FileCrc32(path);
  if (!crc) throw BundleLoadError("cannot read bundle file " + path.string());
  if (*crc != expectedCrc) {
    throw BundleLoadError("CRC mismatch in bundle file " + path.string() + ": expected " +
                          std::to_string(expectedCrc) + ", found " + std::to_string(*crc));
  }

  std::unique_ptr<void, ZipCloser> zip(unzOpen64(path.c_str()));
  if (!zip) throw BundleLoadError("not a bundle file: " + path.string());
  const nlohmann::json header = ReadHeader(zip.get(), path);

  // The constructor is private, so make_shared cannot call it.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  // ReadHeader has made sure that this key exists and is a string.
  bundle->name_ = header["BundleName"].get<std::string>();
  bundle->scenes_ = header.value("Scenes", false);
  uint64_t bundleBytes = 0;
  int status = unzGoToFirstFile(zip.get());
  for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
    // The first call yields the length of the name, the second fills a buffer of that length.
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
      throw BundleLoadError("broken entry in bundle file " + path.string());
    }
    // One byte more than the name, so minizip ends it with a NUL instead of filling the buffer.
    std::string entry(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(zip.get(), &info, entry.data(), static_cast<uLong>(entry.size()), nullptr, 0,
                                nullptr, 0) != UNZ_OK) {
      throw BundleLoadError("broken entry in bundle file " + path.string());
    }
    entry.resize(info.size_filename);
    if (entry.find('\0') != std::string::npos)
      throw BundleLoadError("broken entry name in bundle file " + path.string());
    if (entry.ends_with('/')) continue;
    std::string content = ReadEntry(zip.get(), entry, info.uncompressed_size, bundleBytes);
    std::string assetName = AssetNameFromPath(entry);
    // The key has no folder or extension, so "A/x.json" and "B/x.txt" share the key "x". emplace
    // keeps the first and drops the second.
    bundle->files_.emplace(std::move(assetName), std::pair{std::move(entry), std::move(content)});
  }
  if (status != UNZ_END_OF_LIST_OF_FILE)
    throw BundleLoadError("broken entry list in bundle file " + path.string());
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
  // Decodes anew on each call, so two calls with one name give two separate objects.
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
  // The list is emptied even when the assets are kept, so a later Unload(true) no longer reaches
  // assets taken before this call.
  handedOut_.clear();
  files_.clear();
  loaded_ = false;
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
