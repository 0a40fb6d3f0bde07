/*
 * Packs a content folder into a zip archive with minizip and derives the manifest entry from the
 * finished bytes. PackBundle gathers the relative paths, rejects clashing asset names, has
 * WriteZip fill a temporary file beside the target, and measures that file before moving it into
 * place. AddToManifestFile merges such an entry into a manifest on disk, so it belongs after
 * packing. Failures surface as exceptions.
 */
#include "ResourceSystem/Bundles/BundlePacker.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <stdexcept>

#include "Common/Files/AtomicFile.h"
#include "ResourceSystem/Asset.h"
#include "ResourceSystem/Bundles/AssetBundle.h"
#include "ResourceSystem/Files.h"

namespace TW::RH::Packages::ResourceSystem::Bundles {

namespace fs = std::filesystem;
using Configuration::BundleInfo;
using Configuration::BundlesManifest;

namespace {

std::vector<std::string> ContentPaths(const fs::path& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // Directory iteration order is unspecified; sorting gives the archive and the manifest entry a
  // stable order.
  std::sort(paths.begin(), paths.end());
  return paths;
}

void WriteZip(const fs::path& target, const fs::path& folder, const std::vector<std::string>& paths,
              const std::string& comment) {
  zipFile zip = zipOpen64(target.c_str(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("cannot create " + target.string());
  bool ok = true;
  for (const std::string& path : paths) {
    const auto bytes = ReadWholeFile(folder / path);
    // A fixed date keeps bundles of the same content byte-identical, so their CRC only moves with content.
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    // A file that could not be read leaves ok false before an entry is opened for it.
    ok = bytes && zipOpenNewFileInZip64(zip, path.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    // An empty file still gets its entry; there is just nothing to write into it.
    if (ok && !bytes->empty()) {
      ok = zipWriteInFileInZip(zip, bytes->data(), static_cast<unsigned>(bytes->size())) == ZIP_OK;
    }
    if (ok) ok = zipCloseFileInZip(zip) == ZIP_OK;
    if (!ok) break;
  }
  // Runs after a failed entry too, because zipClose also releases the handle. Its result counts as
  // well: the central directory and the comment are written here.
  const bool closed = zipClose(zip, comment.c_str()) == ZIP_OK;
  if (!ok || !closed) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace

BundleInfo PackBundle(const fs::path& contentFolder, const std::string& bundleName, int32_t version,
                      const fs::path& outputFile, bool scenes) {
  if (!Configuration::IsSafeBundleName(bundleName))
    throw std::runtime_error("unsafe bundle name " + bundleName);
  const std::vector<std::string> paths = ContentPaths(contentFolder);
  if (paths.empty()) throw std::runtime_error("no content files in " + contentFolder.string());
  std::set<std::string> names;
  for (const std::string& path : paths) {
    // Resources are looked up by asset name and not by path, so two paths that reduce to one name
    // could not be told apart.
    if (!names.insert(AssetNameFromPath(path)).second) {
      throw std::runtime_error("two assets named " + AssetNameFromPath(path) + " in " +
                               contentFolder.string());
    }
  }

  if (outputFile.has_parent_path()) fs::create_directories(outputFile.parent_path());
  fs::path temporary = outputFile;
  temporary += ".tmp";
  try {
    WriteZip(temporary, contentFolder, paths, AssetBundle::MakeComment(bundleName, scenes));
    // Covers the whole archive, comment included. The version is not passed to WriteZip, so it
    // does not influence the CRC.
    const auto crc = FileCrc32(temporary);
    if (!crc) throw std::runtime_error("cannot read back " + temporary.string());
    BundleInfo info(bundleName, version, *crc, static_cast<int64_t>(fs::file_size(temporary)), paths);
    // Eight hex digits and the terminator: a CRC of 0x1a2b becomes 00001a2b.
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", *crc);
    info.Hash = hash;
    // Comes last, so a failure in any step above leaves an earlier output file untouched.
    Common::Files::ReplaceFileAtomically(temporary, outputFile);
    return info;
  } catch (...) {
    // The error_code overload does not throw on a failed removal, so the caller gets the original
    // exception.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

std::string BundleServerFileName(std::string_view bundleName, int32_t version) {
  return std::string(bundleName) + "." + std::to_string(version) + ".scenic3d";
}

void AddToManifestFile(const fs::path& manifestPath, const BundleInfo& info) {
  BundlesManifest manifest = BundlesManifest::CreateEmpty();
  if (fs::exists(manifestPath)) {
    const auto text = ReadWholeFile(manifestPath);
    if (!text) throw std::runtime_error("cannot read " + manifestPath.string());
    if (auto existing = BundlesManifest::Parse(*text)) manifest = std::move(*existing);
  }
  manifest.Set(info);
  // Checked before the write, so a manifest that Validate throws on does not replace the file.
  manifest.Validate();
  Common::Files::WriteFileAtomically(manifestPath, manifest.ToJson());
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles
