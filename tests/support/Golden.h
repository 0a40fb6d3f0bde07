// Comparing what a run wrote with a golden file under tests/fixtures. With RH_UPDATE_GOLDEN=1 in the
// environment the golden file is rewritten from the run instead (and the comparison passes), so that a
// change that rightly alters the output is one command away:
//
//   RH_UPDATE_GOLDEN=1 ctest -R ScriptedBattle
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace TW::RH::Tests {

[[nodiscard]] inline bool UpdatingGoldens() {
  const char* value = std::getenv("RH_UPDATE_GOLDEN");
  return value != nullptr && std::string_view(value) == "1";
}

// Empty when the two texts are equal; else the first line that differs, numbered from 1, in both.
[[nodiscard]] inline std::string FirstDifference(std::string_view expected, std::string_view actual) {
  std::istringstream left{std::string(expected)}, right{std::string(actual)};
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(left, a));
    const bool moreB = static_cast<bool>(std::getline(right, b));
    if (!moreA && !moreB)
      return expected == actual ? std::string() : "the texts differ in their last line break";
    if (moreA && moreB && a == b) continue;
    return "first difference at line " + std::to_string(line) + ":\n  expected: " + (moreA ? a : "(end)") +
           "\n  actual:   " + (moreB ? b : "(end)");
  }
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Fails the test with the first differing line when `actual` is not the golden file's text.
inline void ExpectMatchesGolden(const std::string& actual, const std::filesystem::path& golden) {
  if (UpdatingGoldens()) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << actual;
    std::cout << "golden file written: " << golden.string() << "\n";
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(golden))
      << golden.string() << " is missing; RH_UPDATE_GOLDEN=1 with this test writes it";
  const std::string difference = FirstDifference(ReadText(golden), actual);
  EXPECT_TRUE(difference.empty())
      << golden.string() << ": " << difference
      << "\n(if the change is meant, RH_UPDATE_GOLDEN=1 with this test rewrites it)";
}

// Whether a file of a save folder is a saved record ("<hash>.dat"). The kept good copies (".last") and the
// commit file hold whichever write or set came last, and the writer thread may merge saves that follow each
// other closely: what they hold depends on its timing, not on what was played.
inline bool IsSaveRecord(const std::filesystem::path& file) {
  return file.extension() == ".dat";
}

// The regular files under `folder` that `keep` takes (all without it), by their "/"-separated paths
// relative to it, with their texts.
inline std::map<std::string, std::string> ReadFolder(
    const std::filesystem::path& folder, const std::function<bool(const std::filesystem::path&)>& keep = {}) {
  std::map<std::string, std::string> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || (keep && !keep(entry.path()))) continue;
    files[std::filesystem::relative(entry.path(), folder).generic_string()] = ReadText(entry.path());
  }
  return files;
}

// Each of `files` (as ReadFolder gives them) matches its golden copy under `golden`, and `golden` holds no
// file that `files` lacks. With RH_UPDATE_GOLDEN=1 the golden folder is replaced by `files`.
inline void ExpectFolderMatchesGolden(const std::map<std::string, std::string>& files,
                                      const std::filesystem::path& golden) {
  if (UpdatingGoldens()) std::filesystem::remove_all(golden);
  for (const auto& [name, text] : files) ExpectMatchesGolden(text, golden / name);
  if (UpdatingGoldens()) return;
  for (const auto& [name, text] : ReadFolder(golden))
    EXPECT_TRUE(files.contains(name)) << "the run wrote no " << name << " (RH_UPDATE_GOLDEN=1 rewrites)";
}

// Two runs wrote the same files (as ReadFolder gives them) with the same texts.
inline void ExpectSameFiles(const std::map<std::string, std::string>& first,
                            const std::map<std::string, std::string>& second) {
  for (const auto& [name, text] : first) {
    const auto other = second.find(name);
    if (other == second.end()) {
      ADD_FAILURE() << name << " was not written by the second run";
      continue;
    }
    const std::string difference = FirstDifference(text, other->second);
    EXPECT_TRUE(difference.empty()) << "the second run's " << name << ": " << difference;
  }
  for (const auto& [name, text] : second)
    EXPECT_TRUE(first.contains(name)) << "only the second run wrote " << name;
}

}  // namespace TW::RH::Tests
