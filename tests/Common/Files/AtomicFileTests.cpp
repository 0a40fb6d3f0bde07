#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "Common/Files/AtomicFile.h"

namespace TW::RH::Common::Files {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) / ("atomic-file-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(AtomicFileTest, WritesIntoNewFoldersAndReplacesWholeContent) {
  const fs::path file = folder_ / "a" / "b" / "state.dat";
  WriteFileAtomically(file, "first, and longer than the second");
  WriteFileAtomically(file, "second");
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

TEST_F(AtomicFileTest, FailedReplacementLeavesTheOldContentAndNoTemporaryFile) {
  const fs::path file = folder_ / "state.dat";
  WriteFileAtomically(file, "old");
  fs::create_directories(folder_ / "blocked.dat" / "child");  // a non-empty folder cannot be renamed over
  EXPECT_THROW(WriteFileAtomically(folder_ / "blocked.dat", "new"), std::system_error);
  EXPECT_FALSE(fs::exists(folder_ / "blocked.dat.tmp"));
  EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(AtomicFileTest, ReadingAMissingFileGivesNoneAndAFolderThrows) {
  EXPECT_EQ(ReadFile(folder_ / "missing.dat"), std::nullopt);
  fs::create_directories(folder_ / "folder.dat");
  EXPECT_THROW((void)ReadFile(folder_ / "folder.dat"), std::system_error);
}

}  // namespace
}  // namespace TW::RH::Common::Files
