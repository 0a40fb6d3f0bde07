/*
 * Runs whole-file writes, replacements and move-asides against a real folder and looks at what
 * remains on disk afterwards. The fixture starts each test without its folder and removes it at
 * the end, so the tests share no state. Failures are provoked in two ways: a non-empty folder at
 * the target, and a limit on file size that stops a write part way. After a failure the tests look
 * for leftover temporary files, and for the old content where there was any.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Common/Files/AtomicFile.h"
#include "FileSizeLimit.h"

namespace TW::RH::Common::Files {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart; within one process the
    // tests run in turn and can reuse the name.
    folder_ = fs::path(testing::TempDir()) / ("atomic-file-" + std::to_string(::getpid()));
    // Removing a missing folder is no error. The folder is not created here, so the first write of
    // a test has to make it.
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
  // The += operator appends to the name itself, giving state.dat.tmp, where /= would name a child
  // of the file. It needs a copy because file is const.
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

TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesNoTemporaryFile) {
  // Both modes are tried because keeping the last good copy adds a second file that a failed write
  // could leave behind.
  for (const Previous previous : {Previous::Drop, Previous::KeepAsLastGood}) {
    const fs::path file = folder_ / "state.dat";
    WriteFileAtomically(file, "old");
    {
      // The 4096 bytes run into the limit of 1024. The inner block ends the limit's life before
      // the checks and before the next round writes "old" again.
      const Tests::FileSizeLimit limit(1024);
      EXPECT_THROW(WriteFileAtomically(file, std::string(4096, 'x'), previous), std::system_error);
    }
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(fs::exists(LastGoodPath(file))) << "a failed write keeps no copy";
  }
}

TEST_F(AtomicFileTest, KeepingTheLastGoodCopy) {
  const fs::path file = folder_ / "state.dat";
  WriteFileAtomically(file, "first", Previous::KeepAsLastGood);
  // The first write found no earlier content, so there is nothing to keep yet.
  EXPECT_FALSE(fs::exists(LastGoodPath(file)));
  WriteFileAtomically(file, "second", Previous::KeepAsLastGood);
  WriteFileAtomically(file, "third", Previous::KeepAsLastGood);
  EXPECT_EQ(ReadFile(file), "third");
  // The copy holds just the content before the latest write: "first" was overwritten when "third"
  // came in.
  EXPECT_EQ(ReadFile(LastGoodPath(file)), "second");
  WriteFileAtomically(file, "fourth");
  // A write without the keep option leaves an existing copy as it is, so it stays "second" and
  // does not become "third".
  EXPECT_EQ(ReadFile(LastGoodPath(file)), "second");
  EXPECT_EQ(fs::path(LastGoodPath(file)).filename(), "state.dat.last");
}

TEST_F(AtomicFileTest, ReplacingWithAFinishedFileAndMovingADamagedOneAside) {
  const fs::path target = folder_ / "bundle.bin";
  WriteFileAtomically(target, "old");
  WriteFileAtomically(folder_ / "download.part", "new");
  ReplaceFileAtomically(folder_ / "download.part", target);
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_FALSE(fs::exists(folder_ / "download.part"));

  // A failed replacement removes the finished file, so it never holds the disk's space.
  WriteFileAtomically(folder_ / "download.part", "newer");
  fs::create_directories(folder_ / "blocked" / "child");
  EXPECT_THROW(ReplaceFileAtomically(folder_ / "download.part", folder_ / "blocked"), std::system_error);
  EXPECT_FALSE(fs::exists(folder_ / "download.part"));

  EXPECT_EQ(MoveAside(target), folder_ / "bundle.bin.damaged");
  WriteFileAtomically(target, "again");
  // The plain .damaged name is already taken by the first move, so the second gets a number and
  // the earlier file survives with its content.
  EXPECT_EQ(MoveAside(target), folder_ / "bundle.bin.damaged.1");
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(ReadFile(folder_ / "bundle.bin.damaged"), "new");
}

}  // namespace
}  // namespace TW::RH::Common::Files
