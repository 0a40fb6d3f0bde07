#include "Common/Files/FileSet.h"

#include <unistd.h>

#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Common/Files/FileSync.h"

namespace TW::RH::Common::Files {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kStagedSuffix = ".staged";

// "<name>.<generation>.staged"
fs::path StagedPath(const fs::path& folder, const std::string& name, uint64_t generation) {
  return folder / (name + "." + std::to_string(generation) + std::string(kStagedSuffix));
}

// The name and generation a staged file stands for; false for any other file.
bool ParseStaged(const std::string& file, std::string& name, uint64_t& generation) {
  if (file.size() <= kStagedSuffix.size() || !file.ends_with(kStagedSuffix)) return false;
  const std::string_view stem(file.data(), file.size() - kStagedSuffix.size());
  const size_t dot = stem.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == stem.size()) return false;
  const char* begin = stem.data() + dot + 1;
  const char* end = stem.data() + stem.size();
  const auto [stop, error] = std::from_chars(begin, end, generation);
  if (error != std::errc() || stop != end) return false;
  name.assign(stem.substr(0, dot));
  return true;
}

// The generation the commit file names; 0 without one. A commit file is only ever renamed into place whole,
// so one that does not read is damage of the disk: reported, never guessed at.
uint64_t CommittedGeneration(const fs::path& folder) {
  const auto text = ReadFile(folder / kCommitFileName);
  if (!text) return 0;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  const auto it = json.is_object() ? json.find("Generation") : json.end();
  if (it == json.end() || !it->is_number_unsigned())
    throw std::system_error(std::make_error_code(std::errc::illegal_byte_sequence),
                            "the commit file of " + folder.string() + " is damaged");
  return it->get<uint64_t>();
}

}  // namespace

void CommitFileSet(const fs::path& folder, uint64_t generation, const std::vector<SetFile>& files,
                   Previous previous) {
  if (files.empty()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  std::vector<fs::path> staged;
  staged.reserve(files.size());
  try {
    for (const SetFile& file : files) {
      staged.push_back(StagedPath(folder, file.Name, generation));
      WriteAndSync(staged.back(), file.Bytes);
    }
    // The staged names are on the disk before the commit that points at them.
    SyncFolder(folder);
    nlohmann::json commit;
    commit["Generation"] = generation;
    commit["Files"] = nlohmann::json::array();
    for (const SetFile& file : files) commit["Files"].push_back(file.Name);
    const fs::path commitPath = folder / kCommitFileName;
    const fs::path commitStaged = folder / (std::string(kCommitFileName) + ".tmp");
    WriteAndSync(commitStaged, commit.dump());
    Rename(commitStaged, commitPath);
  } catch (...) {
    for (const fs::path& path : staged) ::unlink(path.c_str());
    ::unlink((folder / (std::string(kCommitFileName) + ".tmp")).c_str());
    throw;
  }
  SyncFolder(folder);
  // Committed: from here on a start completes the set whatever happens, so these renames need no flush of
  // their own (the next set's first flush of the folder carries them).
  for (size_t i = 0; i < files.size(); ++i) {
    const fs::path target = folder / files[i].Name;
    if (previous == Previous::KeepAsLastGood) KeepLastGood(target);
    Rename(staged[i], target);
  }
}

uint64_t RecoverFileSet(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return 0;
  uint64_t committed = 0;
  try {
    committed = CommittedGeneration(folder);
  } catch (const std::system_error&) {
    // Which staged set it named is unknown: the commit and every staged file are kept aside, never read,
    // and the folder's files stay those of the last set that took its names.
    MoveAside(folder / kCommitFileName);
    for (const auto& item : fs::directory_iterator(folder)) {
      std::string name;
      uint64_t generation = 0;
      if (ParseStaged(item.path().filename().string(), name, generation)) MoveAside(item.path());
    }
    throw;
  }
  // Per file, the newest staged content of a committed set; staged files of a later set are dropped.
  std::map<std::string, std::pair<uint64_t, fs::path>> newest;
  std::vector<fs::path> dropped;
  for (const auto& item : fs::directory_iterator(folder)) {
    std::string name;
    uint64_t generation = 0;
    if (!ParseStaged(item.path().filename().string(), name, generation)) continue;
    if (generation > committed) {
      dropped.push_back(item.path());
      continue;
    }
    auto& slot = newest[name];
    if (slot.second.empty() || generation > slot.first) {
      if (!slot.second.empty()) dropped.push_back(slot.second);
      slot = {generation, item.path()};
    } else {
      dropped.push_back(item.path());
    }
  }
  for (const auto& [name, staged] : newest) {
    KeepLastGood(folder / name);
    Rename(staged.second, folder / name);
  }
  for (const fs::path& path : dropped) fs::remove(path);
  ::unlink((folder / (std::string(kCommitFileName) + ".tmp")).c_str());
  if (!newest.empty() || !dropped.empty()) SyncFolder(folder);
  return committed;
}

}  // namespace TW::RH::Common::Files
