/*
 * Tests replacing several files as one set, and finishing or undoing such a set at the next start.
 * A set is staged under names that carry its generation, commit.json records that generation, and
 * the staged files then take their final names. Recovery compares the two: staged files of the
 * committed generation are put in place, others are removed, and the generation is returned. The
 * tests count flushes, plant the leftovers of interrupted commits, block a staging step and damage
 * the commit file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "Common/Files/FileSet.h"
#include "Common/Files/FileSync.h"
#include "TempDir.h"

namespace TW::RH::Common::Files {
namespace {

namespace fs = std::filesystem;

// Writes directly, without the functions under test. The stream is a temporary, so the file is
// closed by the end of the statement and later reads see all of it.
void Put(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
  // A directory iterator gives no particular order, so the names are sorted before lists are
  // compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSet, ACommittedSetReplacesItsFilesWithOneFlushEachAndTwoOfTheFolder) {
  const Tests::TempDir dir;
  Put(dir.Path() / "a.dat", "old a");
  Put(dir.Path() / "c.dat", "untouched");
  // Counts are compared as differences, so flushes made earlier do not matter.
  const SyncCounts before = Syncs();
  CommitFileSet(dir.Path(), 7, {{"a.dat", "new a"}, {"b.dat", "new b"}}, Previous::KeepAsLastGood);
  const SyncCounts after = Syncs();
  EXPECT_EQ(after.Files - before.Files, 3u) << "two files and the commit";
  EXPECT_EQ(after.Folders - before.Folders, 2u);
  EXPECT_EQ(ReadFile(dir.Path() / "a.dat"), "new a");
  EXPECT_EQ(ReadFile(dir.Path() / "a.dat.last"), "old a");
  EXPECT_EQ(ReadFile(dir.Path() / "b.dat"), "new b");
  EXPECT_EQ(ReadFile(dir.Path() / "c.dat"), "untouched");
  // There is no b.dat.last because b.dat did not exist before the commit, and no staged name
  // remains.
  EXPECT_EQ(Names(dir.Path()),
            (std::vector<std::string>{"a.dat", "a.dat.last", "b.dat", "c.dat", "commit.json"}));
  EXPECT_EQ(RecoverFileSet(dir.Path()), 7u);

  const SyncCounts idle = Syncs();
  CommitFileSet(dir.Path(), 8, {}, Previous::KeepAsLastGood);
  EXPECT_EQ(Syncs().Files, idle.Files) << "an empty set writes nothing";
  // Generation 8 came with no files, so the recorded generation is still 7.
  EXPECT_EQ(RecoverFileSet(dir.Path()), 7u);
}

// What a start finds after a kill at each point of a commit, and what it reads then.
TEST(FileSet, AStartCompletesTheLastCommittedSetAndDropsOneCutBeforeItsCommit) {
  struct Case {
    const char* name;
    uint64_t committed;  // the commit file's generation; 0 for none
    std::vector<std::pair<std::string, std::string>> staged;
    std::string a, b;  // what a.dat and b.dat hold once recovered
  };
  // A staged name is the file's name, the generation and .staged, so a.dat.5.staged belongs to
  // generation 5.
  const std::vector<Case> cases = {
      {"killed before the commit", 4, {{"a.dat.5.staged", "a5"}, {"b.dat.5.staged", "b5"}}, "a4", "b4"},
      {"killed after the commit, before the renames",
       5,
       {{"a.dat.5.staged", "a5"}, {"b.dat.5.staged", "b5"}},
       "a5",
       "b5"},
      {"killed between the renames", 5, {{"b.dat.5.staged", "b5"}}, "a4", "b5"},
      {"an older committed set left, a newer cut",
       5,
       {{"a.dat.5.staged", "a5"}, {"a.dat.6.staged", "a6"}, {"b.dat.6.staged", "b6"}},
       "a5",
       "b4"},
      {"no commit file: a set that never committed", 0, {{"a.dat.1.staged", "a1"}}, "a4", "b4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Tests::TempDir dir;
    // Each case starts from a4 and b4 whatever was renamed before the kill. In the third case
    // a.dat therefore keeps a4: recovery touches only files that still have a staged copy, and
    // b.dat takes b5.
    Put(dir.Path() / "a.dat", "a4");
    Put(dir.Path() / "b.dat", "b4");
    if (c.committed > 0)
      Put(dir.Path() / kCommitFileName, R"({"Generation":)" + std::to_string(c.committed) + "}");
    for (const auto& [name, text] : c.staged) Put(dir.Path() / name, text);
    // A half-written temporary commit file must neither count as a commit nor stay behind.
    Put(dir.Path() / "commit.json.tmp", "half");
    EXPECT_EQ(RecoverFileSet(dir.Path()), c.committed);
    EXPECT_EQ(ReadFile(dir.Path() / "a.dat"), c.a);
    EXPECT_EQ(ReadFile(dir.Path() / "b.dat"), c.b);
    for (const auto& name : Names(dir.Path()))
      EXPECT_FALSE(name.ends_with(".staged") || name.ends_with(".tmp")) << name;
  }
}

TEST(FileSet, AFailedSetChangesNoFileAndLeavesNothingStaged) {
  const Tests::TempDir dir;
  CommitFileSet(dir.Path(), 1, {{"a.dat", "a1"}, {"b.dat", "b1"}}, Previous::Drop);
  // A folder now occupies the name the second file would be staged under, so the set fails before
  // its commit.
  fs::create_directory(dir.Path() / "b.dat.2.staged");  // the second file cannot be staged
  EXPECT_THROW(CommitFileSet(dir.Path(), 2, {{"a.dat", "a2"}, {"b.dat", "b2"}}, Previous::Drop),
               std::system_error);
  // The test's own obstacle has to go first, or the listing below would include it.
  fs::remove(dir.Path() / "b.dat.2.staged");
  EXPECT_EQ(ReadFile(dir.Path() / "a.dat"), "a1");
  EXPECT_EQ(ReadFile(dir.Path() / "b.dat"), "b1");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"a.dat", "b.dat", "commit.json"}));
  EXPECT_EQ(RecoverFileSet(dir.Path()), 1u);
}

TEST(FileSet, ADamagedCommitFileIsReportedNotGuessedAt) {
  // Valid JSON is not enough: a negative number, one in exponent form and an array are refused as
  // well as empty text and a byte that is not UTF-8.
  for (const std::string text : {"", "{\"Generation\":-1}", "{\"Generation\":1e3}", "[1]", "\xff"}) {
    SCOPED_TRACE(text);
    const Tests::TempDir dir;
    Put(dir.Path() / kCommitFileName, text);
    Put(dir.Path() / "a.dat.1.staged", "a1");
    Put(dir.Path() / "a.dat", "a0");
    EXPECT_THROW(RecoverFileSet(dir.Path()), std::system_error);
    EXPECT_EQ(ReadFile(dir.Path() / "a.dat"), "a0") << "nothing is taken on a guess";
    EXPECT_EQ(ReadFile(dir.Path() / "a.dat.1.staged.damaged"), "a1") << "nor dropped";
    EXPECT_TRUE(fs::exists(dir.Path() / "commit.json.damaged"));
    // The commit file and the staged file now both end in .damaged, so this call finds neither and
    // returns 0, as for a folder without a commit.
    EXPECT_EQ(RecoverFileSet(dir.Path()), 0u) << "the next start finds a folder of records alone";
  }
}

}  // namespace
}  // namespace TW::RH::Common::Files
