/*
 * Checks the cache folder itself, lists its real sub-folders, then deletes them one by one,
 * carrying one error code through listing and deletion so that a failure ends the pass and is
 * logged once.
 */
#include "ScenicLogic/Utility/Cache/CacheCleaner.h"

#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "Engine/Application.h"
#include "Engine/Log.h"

namespace TW::RH::ScenicLogic::Utility::Cache {

namespace fs = std::filesystem;

void CacheCleaner::ClearAllCacheFolders(Engine::Application& application, Engine::Log& log) {
  const fs::path folder = application.TemporaryCacheFolder();
  log.Info(fmt::format("Try delete folder: {0}", folder.string()));

  std::error_code error;
  const auto status = fs::symlink_status(folder, error);
  // A cache folder that does not exist leaves nothing to clean, so this is no error.
  if (error || status.type() == fs::file_type::not_found) return;
  if (status.type() != fs::file_type::directory) {
    log.Error(fmt::format("Failed to delete {0}, not a folder of its own", folder.string()));
    return;
  }

  // Paths are collected first so that the folder is not changed while it is being iterated.
  std::vector<fs::path> subFolders;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // symlink_status: a link to a folder is not one of ours.
    if (it->symlink_status(error).type() == fs::file_type::directory) subFolders.push_back(it->path());
  }
  for (const fs::path& subFolder : subFolders) {
    if (error) break;
    if (subFolder.filename() == kShaderCacheFolderName) continue;
    std::error_code gone;
    // Looks again just before deleting, as the entry may have vanished or changed since the
    // listing; the separate error code keeps that from ending the pass.
    if (fs::symlink_status(subFolder, gone).type() != fs::file_type::directory) continue;
    // remove_all deletes links inside as links, without following them.
    fs::remove_all(subFolder, error);
  }
  if (error) log.Error(fmt::format("Failed to delete {0}, {1}", folder.string(), error.message()));
}

}  // namespace TW::RH::ScenicLogic::Utility::Cache
