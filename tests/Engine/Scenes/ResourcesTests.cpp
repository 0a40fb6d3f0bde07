/*
 * Checks how assets are read from a content folder, as text, JSON or typed records, and what
 * callers get when that fails. A missing asset gives an empty result in silence, while one that
 * exists but does not read also logs an error, so the tests count log messages next to the
 * results. Asynchronous loads deliver through a function that posts to the loop, so their
 * callbacks need a Step(). Kept records sit in a store that copies of a Resources share and that a
 * newly made one starts without.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Common/Json/JsonFields.h"
#include "Engine/KeptAssets.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Engine {
namespace {

namespace fs = std::filesystem;

// A small typed record for the tests. The default frame rate of 30 differs from the values in the
// files, so a field that was not read would show.
struct MainConfig {
  int32_t frameRate = 30;
  std::string title;
  // The field table is built on the first call and lives until the program ends, so the returned
  // reference stays valid.
  static const auto& JsonFields() {
    using namespace Common::Json;
    static const auto fields = MakeFields<MainConfig>(Field("frameRate", &MainConfig::frameRate),
                                                      Field("title", &MainConfig::title));
    return fields;
  }
};

fs::path Content() {
  return TW::RH::Tests::FixturesDir() / "Engine";
}

TEST(ResourcesTest, ReadsTextJsonAndTypedAssetsByPathWithoutExtension) {
  Log log;
  std::vector<std::string> errors;
  auto connection = log.MessageLogged.Connect([&](const LogMessage& m) { errors.push_back(m.text); });
  const Resources resources(Content(), nullptr, &log);

  EXPECT_EQ(resources.LoadText("Config/Notes"), "plain words\n");
  EXPECT_EQ(resources.LoadText("Config/Notes.txt"), "plain words\n");
  // The dot in the name does not make "Linux" an extension: the path still finds its JSON file.
  const auto config = resources.Load<MainConfig>("Config/Main.Linux");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->frameRate, 60);
  EXPECT_EQ(config->title, "Main");
  EXPECT_EQ((*resources.LoadJson("Config/Main.Linux"))["title"], "Main");

  EXPECT_FALSE(resources.LoadText("Config/Missing"));
  EXPECT_FALSE(resources.Load<MainConfig>("Config/Missing"));
  EXPECT_TRUE(errors.empty()) << "a missing asset is none, silently";
  // These two exist but cannot be used, and each logs once, which makes the 2 errors below; the
  // missing ones above added none.
  EXPECT_FALSE(resources.Load<MainConfig>("Config/Bad"));
  EXPECT_FALSE(resources.LoadJson("Config/Garbage"));
  EXPECT_EQ(errors.size(), 2u);
}

TEST(ResourcesTest, JsonNestedTooDeeplyIsABadAsset) {
  const TW::RH::Tests::TempDir root;
  fs::create_directories(root / "Scenes");
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // it is read. With 200000 open brackets, a reader that recurses for each level could run out of
  // stack; the load must end as one logged error and an empty result.
  std::ofstream(root / "Scenes" / "Deep.json")
      << R"({"children":)" << std::string(200000, '[') << std::string(200000, ']') << "}";
  Log log;
  int errors = 0;
  auto connection = log.MessageLogged.Connect([&](const LogMessage&) { ++errors; });
  const Resources resources(root, nullptr, &log);
  EXPECT_FALSE(resources.LoadJson("Scenes/Deep"));
  EXPECT_EQ(errors, 1);
}

TEST(ResourcesTest, PathsNeverLeaveTheContentRoot) {
  const TW::RH::Tests::TempDir dir;
  // The root is a folder inside the temporary one, so there is a real file just outside it for the
  // paths below to aim at.
  const fs::path root = dir / "resources-root";
  fs::create_directories(root / "inside");
  const fs::path outside = dir / "resources-secret.txt";
  std::ofstream(outside) << "secret";
  std::ofstream(root / "inside" / "ok.txt") << "ok";
  // The link itself lies inside the root but its target does not, so comparing path text is not
  // enough to refuse it.
  fs::create_symlink(outside, root / "inside" / "link.txt");
  fs::create_directory_symlink(dir.Path(), root / "escape");

  const Resources resources(root);
  EXPECT_EQ(resources.LoadText("inside/ok"), "ok");
  // Some of these would stay inside the root, such as "inside//ok", which names the same file as
  // "inside/ok". They are refused as well: a path has to be written in its plain form.
  for (const char* path :
       {"../resources-secret", "inside/../../resources-secret", "/etc/passwd", "inside//ok", "./inside/ok",
        "inside/.", "", "inside/link", "escape/resources-secret"}) {
    EXPECT_FALSE(resources.Resolve(path)) << path;
    EXPECT_FALSE(resources.LoadText(path)) << path;
  }
}

TEST(ResourcesTest, AsynchronousLoadsCompleteOnALaterFrame) {
  World world;
  TestLoop loop(world);
  const Resources resources(Content(), [&](auto work) { loop.Post(std::move(work)); });
  std::optional<std::string> text;
  // Starts out filled, so that finding it empty at the end proves the callback delivered an empty
  // result.
  std::optional<MainConfig> config{MainConfig{}};
  int calls = 0;
  resources.LoadTextAsync("Config/Notes", [&](std::optional<std::string> result) {
    text = std::move(result);
    ++calls;
  });
  resources.LoadAsync<MainConfig>("Config/Missing", [&](std::optional<MainConfig> result) {
    config = std::move(result);
    ++calls;
  });
  // Nothing may arrive during the call itself; the loop delivers both results in its next step.
  EXPECT_EQ(calls, 0);
  loop.Step();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(text, "plain words\n");
  EXPECT_FALSE(config);
}

TEST(ResourcesTest, AKeptRecordIsReadOnceAndSharedAMissOnceAndNewContentStartsWithNothingKept) {
  TW::RH::Tests::TempDir dir;
  const fs::path content = dir.Path() / "content";
  fs::create_directories(content / "Config");
  std::ofstream(content / "Config" / "Main.json") << R"({"frameRate": 50, "title": "first"})";
  Log log;
  int errors = 0;
  auto connection = log.MessageLogged.Connect([&](const LogMessage&) { ++errors; });
  const Resources resources(content, nullptr, &log);

  const auto first = LoadKept<MainConfig>(resources, "Config/Main");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->title, "first");
  // The file changes after the first read, so a second read would show in the title. The copy must
  // still return the very same object.
  std::ofstream(content / "Config" / "Main.json") << R"({"frameRate": 50, "title": "changed on disk"})";
  std::ofstream(content / "Config" / "Bad.json") << R"({"frameRate": "fast"})";
  const Resources copy = resources;
  EXPECT_EQ(LoadKept<MainConfig>(copy, "Config/Main"), first) << "one object for every caller and every copy";
  EXPECT_FALSE(LoadKept<MainConfig>(resources, "Config/Bad"));
  // The failure is kept too: the second call gives the same empty result without reading the file
  // or logging again.
  EXPECT_FALSE(LoadKept<MainConfig>(resources, "Config/Bad"));
  EXPECT_EQ(errors, 1) << "a record that does not read is tried and reported once";

  // Counts how often a maker runs. The store tells entries apart by type as well as path, so the
  // first Get makes a string next to the kept record; the second finds that string and leaves its
  // maker unused, so the count stays at 1.
  int reads = 0;
  const auto text = resources.Kept().Get<std::string>("Config/Main", [&] {
    ++reads;
    return std::make_shared<std::string>("another type");
  });
  EXPECT_EQ(*text, "another type") << "the same path read as another type is an asset of its own";
  (void)resources.Kept().Get<std::string>("Config/Main",
                                          [&] { return std::make_shared<std::string>(++reads, 'x'); });
  EXPECT_EQ(reads, 1);

  // A Resources made anew has its own store and so reads the changed file, as the old one does
  // once its store is cleared.
  EXPECT_EQ(LoadKept<MainConfig>(Resources(content), "Config/Main")->title, "changed on disk");
  resources.Kept().Clear();
  EXPECT_EQ(LoadKept<MainConfig>(resources, "Config/Main")->title, "changed on disk");
}

}  // namespace
}  // namespace TW::RH::Engine
