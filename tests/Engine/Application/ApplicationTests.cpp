/*
 * Checks how the application object picks and prepares its folders, and how it reports focus,
 * pause, memory and quit to its listeners. Construction does the folder work: the tests hand in an
 * environment lookup or an explicit data folder, then look at the resulting paths on disk or at
 * the error that stopped the start. Temporary directories keep the data folders and the rebased
 * paths apart from the user's own. The signal test records callbacks in one list, so both their
 * order and the absence of repeats are checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "Engine/Application.h"
#include "TempDir.h"

namespace TW::RH::Engine {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
  const char* name;
  std::map<std::string, std::string> environment;
  std::optional<std::string> overrideFolder;  // relative to the temporary root
  std::string data;                           // expected, relative to the temporary root
  std::string cache;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the case
// name instead of the raw bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.name;
}

class ApplicationFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ApplicationFolderTest, DataAndCacheFoldersFollowTheEnvironment) {
  const TW::RH::Tests::TempDir dir;
  const fs::path root = dir.Path();
  std::map<std::string, std::string> environment;
  for (const auto& [key, value] : GetParam().environment) {
    // Values starting with a slash are moved under the temporary root, so "/data" becomes
    // root/data. The slash has to be cut off first, because joining a path with an absolute one
    // discards the left side. A relative value such as "rel" is passed on unchanged, which the
    // case for ignored relative paths needs.
    environment[key] = value.starts_with("/") ? (root / value.substr(1)).string() : value;
  }
  // The lookup captures the map by reference, so the map must outlive the definition and every use
  // of the lookup. A variable not in the map reads as unset, whatever the real process environment
  // holds.
  ApplicationDef def{.gameName = "RH", .version = "1.2.3", .environment = [&](const char* variable) {
                       const auto it = environment.find(variable);
                       return it != environment.end() ? std::optional(it->second) : std::nullopt;
                     }};
  // Left unset when the case has no override, which is different from setting an empty path: an
  // empty path is refused.
  if (GetParam().overrideFolder) def.dataFolder = root / *GetParam().overrideFolder;
  Application app(def);
  EXPECT_EQ(app.DataFolder(), root / GetParam().data);
  EXPECT_TRUE(fs::is_directory(app.DataFolder()));
  EXPECT_EQ(app.TemporaryCacheFolder(), root / GetParam().cache);
  EXPECT_TRUE(fs::is_directory(app.TemporaryCacheFolder()));
  EXPECT_EQ(app.Version(), "1.2.3");
}

// An XDG variable wins over HOME when it is absolute, and a relative one is treated as unset. An
// override is taken as it stands, with no game name appended, and moves the data folder alone: the
// cache still follows the environment. The case name becomes part of the test name, so it must
// contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationFolderTest,
    testing::Values(
        FolderCase{"Xdg",
                   {{"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/cache"}, {"HOME", "/home"}},
                   std::nullopt,
                   "data/RH",
                   "cache/RH"},
        FolderCase{
            "HomeFallback", {{"HOME", "/home"}}, std::nullopt, "home/.local/share/RH", "home/.cache/RH"},
        FolderCase{"RelativeXdgIgnored",
                   {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home"}},
                   std::nullopt,
                   "home/.local/share/RH",
                   "home/.cache/RH"},
        FolderCase{"Overridden",
                   {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home"}},
                   "custom/dir",
                   "custom/dir",
                   "home/.cache/RH"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(ApplicationTest, LifeSignalsAnnounceEachChangeOnce) {
  const TW::RH::Tests::TempDir root;
  Application app({.gameName = "RH", .version = "1", .dataFolder = root.Path()});
  std::vector<std::string> seen;
  auto focus = app.FocusChanged.Connect([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  auto pause = app.PauseChanged.Connect([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  auto quit = app.Quitting.Connect([&] { seen.push_back("quitting"); });
  auto memory = app.LowMemory.Connect([&] { seen.push_back("low memory"); });
  // The application starts out focused, so this report changes nothing and no "focus" entry
  // appears in the expected list. The second pause and the second quit are silent for the same
  // reason.
  app.ReportFocus(true);
  app.ReportFocus(false);
  app.ReportPause(true);
  app.ReportPause(true);
  app.ReportLowMemory();
  app.ReportPause(false);
  // Quitting announces and sets a flag but does not end the process, so the object can still be
  // queried below.
  app.Quit();
  app.Quit();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "low memory", "resume", "quitting"}));
  EXPECT_TRUE(app.IsQuitting());
  EXPECT_FALSE(app.IsFocused());
  EXPECT_EQ(RuntimePlatformName(app.Platform()), "LinuxPlayer");
  app.SetTargetFrameRate(60);
  EXPECT_EQ(app.TargetFrameRate(), 60);
  // A rate of zero is stored as -1 rather than as zero.
  app.SetTargetFrameRate(0);
  EXPECT_EQ(app.TargetFrameRate(), -1);
  // The game name becomes a folder name in the default paths, so one that climbs out of its parent
  // is refused, even here where an explicit data folder is given.
  EXPECT_THROW(Application({.gameName = "../evil", .version = "1", .dataFolder = root.Path()}),
               std::invalid_argument);
}

}  // namespace
}  // namespace TW::RH::Engine

namespace TW::RH::Engine {
namespace {

// A data folder the game cannot write in would start a game that saves nothing: each such folder stops
// the start with one plain line naming the folder and what is wrong.
TEST(ApplicationDataFolder, AFolderTheGameCannotUseStopsTheStartWithOnePlainLine) {
  const TW::RH::Tests::TempDir dir;
  const fs::path file = dir.Path() / "a-file";
  { std::ofstream(file) << "x"; }
  struct Case {
    const char* what;
    fs::path folder;
    std::string message;
  };
  // The third case asks for a folder below a regular file, so it cannot be created; its message
  // must name the file that blocks the way as well as the folder asked for.
  const Case cases[] = {
      {"named empty", fs::path(), "the data folder is named empty"},
      {"a file", file, "the data folder '" + file.string() + "' is not a folder"},
      {"under a file", file / "saves",
       "the data folder '" + (file / "saves").string() + "' cannot be made: '" + file.string() +
           "' is not a folder"},
  };
  for (const Case& c : cases) {
    try {
      Application app({.gameName = "RH", .version = "1", .dataFolder = c.folder});
      // Reached only if construction succeeded. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << c.what << ": started";
    } catch (const DataFolderError& error) {
      EXPECT_EQ(error.what(), c.message) << c.what;
      EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << c.what;
    }
  }
}

// Two missing levels must be created in one go. That the folder is empty afterwards shows that the
// start leaves nothing of its own behind in it.
TEST(ApplicationDataFolder, AMissingFolderIsMadeAndLeftWithoutTheWriteCheck) {
  const TW::RH::Tests::TempDir dir;
  const fs::path folder = dir.Path() / "new" / "saves";
  Application app({.gameName = "RH", .version = "1", .dataFolder = folder});
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(ApplicationDataFolder, AFolderWithoutWritePermissionStopsTheStart) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  const TW::RH::Tests::TempDir dir;
  const fs::path folder = dir.Path() / "locked";
  fs::create_directories(folder);
  // Read and execute without write: the folder exists and can be entered, so the start gets past
  // the checks for existence and kind and fails on writing.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    Application app({.gameName = "RH", .version = "1", .dataFolder = folder});
    ADD_FAILURE() << "started";
  } catch (const DataFolderError& error) {
    EXPECT_EQ(error.what(), "the data folder '" + folder.string() + "' cannot be written: Permission denied");
  }
  // Runs after either outcome, because the expected exception has been caught above, so the folder
  // is writable again before the temporary directory goes out of scope.
  fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace TW::RH::Engine
