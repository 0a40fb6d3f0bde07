#include <gtest/gtest.h>

#include <filesystem>
#include <map>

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

void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.name;
}

class ApplicationFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ApplicationFolderTest, DataAndCacheFoldersFollowTheEnvironment) {
  const TW::RH::Tests::TempDir dir;
  const fs::path root = dir.Path();
  std::map<std::string, std::string> environment;
  for (const auto& [key, value] : GetParam().environment) {
    environment[key] = value.starts_with("/") ? (root / value.substr(1)).string() : value;
  }
  ApplicationDef def{.gameName = "RH", .version = "1.2.3", .environment = [&](const char* variable) {
                       const auto it = environment.find(variable);
                       return it != environment.end() ? std::optional(it->second) : std::nullopt;
                     }};
  if (GetParam().overrideFolder) def.dataFolder = root / *GetParam().overrideFolder;
  Application app(def);
  EXPECT_EQ(app.DataFolder(), root / GetParam().data);
  EXPECT_TRUE(fs::is_directory(app.DataFolder()));
  EXPECT_EQ(app.TemporaryCacheFolder(), root / GetParam().cache);
  EXPECT_TRUE(fs::is_directory(app.TemporaryCacheFolder()));
  EXPECT_EQ(app.Version(), "1.2.3");
}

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
  app.ReportFocus(true);
  app.ReportFocus(false);
  app.ReportPause(true);
  app.ReportPause(true);
  app.ReportLowMemory();
  app.ReportPause(false);
  app.Quit();
  app.Quit();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "low memory", "resume", "quitting"}));
  EXPECT_TRUE(app.IsQuitting());
  EXPECT_FALSE(app.IsFocused());
  EXPECT_EQ(RuntimePlatformName(app.Platform()), "LinuxPlayer");
  app.SetTargetFrameRate(60);
  EXPECT_EQ(app.TargetFrameRate(), 60);
  app.SetTargetFrameRate(0);
  EXPECT_EQ(app.TargetFrameRate(), -1);
  EXPECT_THROW(Application({.gameName = "../evil", .version = "1", .dataFolder = root.Path()}),
               std::invalid_argument);
}

}  // namespace
}  // namespace TW::RH::Engine
