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
#include <iostream>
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

}  // namespace TW::RH::Tests
