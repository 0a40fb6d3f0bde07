// `TempDir` is a fresh folder of one test's own: made by mkdtemp under the system's temporary folder, named
// after the running test, and removed with everything in it when the TempDir ends. Two checkouts, two test
// programs or two runs at once never share one.
//
//   TEST(Saves, WriteAndReadBack) {
//     Tests::TempDir dir;
//     Save(dir / "state.json");
//   }
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace TW::RH::Tests {

class TempDir {
 public:
  // `label` names the folder beside the running test's suite and name ("rh-Suite.Test-label-XXXXXX").
  explicit TempDir(std::string_view label = {}) {
    std::string name = "rh-";
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
      name += std::string(test->test_suite_name()) + "." + test->name();
    }
    if (!label.empty()) name += "-" + std::string(label);
    for (char& c : name) {
      if (c == '/' || c == '\\') c = '_';
    }
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder " + pattern);
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& child) const {
    return path_ / child;
  }
  operator const std::filesystem::path&() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace TW::RH::Tests
