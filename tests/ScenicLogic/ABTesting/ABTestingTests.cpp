/*
 * Plays starts of the game and checks which A/B group an install gets and which definitions text
 * it begins with: a download, the cached file or the packed one. Tests script the server's routes,
 * make an ABTesting object and step frames until its text has come. Preferences, cache folder,
 * clock and client belong to the fixture, so a second object made on them acts as the next start.
 * The background check needs game time to pass while its object is alive, so tests that rely on it
 * hold the object and wait.
 */
#include "ScenicLogic/ABTesting/ABTesting.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Common/Files/AtomicFile.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"
#include "ScriptedHttpClient.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::ScenicLogic::ABTesting {
namespace {

namespace fs = std::filesystem;
using Tests::ScriptedHttpClient;

constexpr const char* kManifestUrl = "https://ab.example.com/manifest.json";

// The group is written into the text, so comparing texts tells whose file was played. The
// container holds one record, which a definitions text needs to be accepted.
std::string GroupText(const std::string& group) {
  return R"({"container":[{"$type":"CoreLogic.ShopSpawn.Data.SpecialPacksDataContainer","note":")" + group +
         R"("}]})";
}
// Has to match definitionsUrlFormat in the fixture: version, group and file name in that order, so
// "1.4" and "3" end in /1.4/3/defs.json.
std::string DefsUrl(const std::string& version, const std::string& group) {
  return "https://ab.example.com/" + version + "/" + group + "/defs.json";
}
// `groups` is raw JSON such as "[3, 7]". The default UpdateVersion of 0 is one that the background
// check does not act on.
std::string Manifest(const std::string& version, const std::string& groups, int updateVersion = 0) {
  return R"([{"GameVersion":")" + version + R"(","CfgVersions":)" + groups + R"(,"UpdateVersion":)" +
         std::to_string(updateVersion) + "}]";
}

// The objects under test get raw pointers to these members. They are made inside the tests and are
// gone before the fixture is.
class ABTestingTest : public ::testing::Test {
 protected:
  ABTestingTest() {
    settings_.manifestUrl = kManifestUrl;
    settings_.definitionsUrlFormat = "https://ab.example.com/{0}/{1}/{2}";
    settings_.definitionsFilename = "defs.json";
    settings_.updateManifestFromStartSec = 5;
    settings_.errorDefaultValue = "none";
    connection_ = log_.MessageLogged.Connect([this](const Engine::LogMessage& m) {
      if (m.type == Engine::LogType::Error) errors_.push_back(m.text);
    });
  }

  // The clock moves first, so tasks that run in this frame see the new time.
  void Frame() {
    time_.BeginFrame(0.25);
    scheduler_.RunPhase(Engine::FramePhase::Update, time_);
  }
  // The background check runs `updateManifestFromStartSec` after a start; its answer is taken a frame later.
  void WaitForTheBackgroundCheck() { Wait(settings_.updateManifestFromStartSec + 0.25); }
  void Wait(double seconds) {
    // The small tolerance keeps rounding from adding a frame: a wait of 5.25 s is 21 frames of
    // 0.25 s.
    const double until = time_.GameTime() + seconds;
    while (time_.GameTime() < until - 1e-9) Frame();
  }
  // Settings are handed over here, so a test that changes settings_ has to do it before calling
  // Make. The default install id "abc" fixes the group that the tests expect.
  std::unique_ptr<ABTesting> Make(const std::string& version, const std::string& installId = "abc") {
    return std::make_unique<ABTesting>(ABTestingServices{&resources_, &log_, preferences_, &scheduler_,
                                                         &http_, dir_.Path(), version, installId, &time_},
                                       settings_);
  }
  // One start of `version`: the definitions text it begins with.
  std::optional<std::string> Start(ABTesting& ab) {
    auto task = ab.GetDefinitionTextAssetAsync();
    // The limit of 1000 frames, 250 s of game time, makes a start that does not end a failed test
    // instead of a hang.
    for (int i = 0; i < 1000 && !task.IsDone(); ++i) Frame();
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result() : std::nullopt;
  }
  void Online(const std::string& manifest, const std::string& version = "1.4") {
    // This replaces the whole route table, so a test's own routes have to be set after Online. It
    // leaves failUnrouted as it was, which is why tests that come back from Offline reset that
    // flag themselves.
    http_.routes = {{kManifestUrl, {manifest, 200}}};
    for (const char* group : {"3", "7", "9", "11"})
      http_.routes[DefsUrl(version, group)] = {GroupText(group), 200};
  }
  void Offline() {
    http_.routes.clear();
    // With this flag a request without a route fails; with it off, such a transfer stays open,
    // which is how the tests stage a stalled server.
    http_.failUnrouted = true;
  }
  fs::path CachedDefs() const { return dir_.Path() / "DownloadedFilesCache" / "defs.json"; }
  // The "?" tells a key that was never stored from a stored "none".
  std::string Group() const { return preferences_->GetString(ABTesting::PlayerPrefsGroupIdKey, "?"); }

  Tests::TempDir dir_;
  Engine::Log log_;
  std::vector<std::string> errors_;
  Connection connection_;
  Engine::Resources resources_{Tests::ContentDir()};
  // Read through resources_, which therefore has to be declared above it.
  std::string packed_ = *resources_.LoadText("Definitions/Definitions");
  std::shared_ptr<Engine::Preferences> preferences_ =
      std::make_shared<Engine::Preferences>(dir_.Path() / "prefs.json");
  Engine::Time time_;
  Engine::Tasks::TaskScheduler scheduler_{time_};
  ScriptedHttpClient http_;
  ABTestingSettings settings_;
};

TEST_F(ABTestingTest, TheFormattedVersionEndsBeforeTheLastDot) {
  // Cutting at the last dot makes 1.4.2 and 1.4.5 the same version, "1.4"; a version without a dot
  // stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {"1.4.2", "1.4"}, {"1.4", "1"}, {"2.10.0.1", "2.10.0"}, {"7", "7"}};
  for (const auto& [version, formatted] : cases)
    EXPECT_EQ(Make(version)->GetFormattedGameVersion(), formatted);
}

TEST_F(ABTestingTest, TheGroupHashIsStableAndEveryHashMapsInRange) {
  // The number is pinned because the group follows from it: another hash would put the same
  // install id into other groups.
  EXPECT_EQ(ABTesting::Hash("abc"), 1099313834);
  // The arithmetic is done in unsigned 32-bit numbers, where overflow wraps, and the result is
  // turned into a signed number at the end.
  EXPECT_EQ(ABTesting::Hash(""), static_cast<int32_t>(5381u + 5381u * 1566083941u));
  // The hash is even, so with two groups the index is 0 and "abc" gets the first of [3, 7].
  EXPECT_EQ(ABTesting::GroupIndex(1099313834, 2), 0u);
  EXPECT_EQ(Make("1.4.2", "abc")->GetGroup({"1.4", {3, 7}, 0}), "3");
  // A manifest entry without groups gives errorDefaultValue, set to "none" in the fixture.
  EXPECT_EQ(Make("1.4.2", "abc")->GetGroup({"1.4", {}, 0}), "none");
  for (const size_t count : {1u, 2u, 3u, 7u, 10u}) {
    SCOPED_TRACE(count);
    // The magnitude of INT32_MIN does not fit in an int32_t, so it has to be taken in a wider or
    // unsigned type; with 3 groups the index is 2147483648 % 3 = 2.
    EXPECT_EQ(ABTesting::GroupIndex(INT32_MIN, count), 2147483648u % count);
    // In C++ -5 % 3 is -2, which is no index; the magnitude gives 2.
    EXPECT_EQ(ABTesting::GroupIndex(-5, count), 5u % count);
    EXPECT_LT(ABTesting::GroupIndex(INT32_MAX, count), count);
  }
}

TEST_F(ABTestingTest, AManifestReadsLenientlyAndATextThatDoesNotReadGivesNothing) {
  const auto entries =
      ABManifest::Read(R"([{"GameVersion":"1.4","CfgVersions":[3,7],"UpdateVersion":"soon"},)"
                       R"({"GameVersion":"1.5","CfgVersions":[1],"UpdateVersion":4}])");
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].GameVersion, "1.4");
  EXPECT_EQ((*entries)[0].CfgVersions, (std::vector<int32_t>{3, 7}));
  // "soon" is not a number and reads as 0, without costing the entry or the rest of the manifest.
  EXPECT_EQ((*entries)[0].UpdateVersion, 0);
  EXPECT_EQ((*entries)[1].UpdateVersion, 4);
  // "{}", "[]" and "null" are valid JSON but hold no entries, so they count as no manifest, like
  // text that does not parse.
  for (const char* bad : {"", "not json", "{}", "[]", "null", "[1,2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ABManifest::Read(bad).has_value());
  }
}

TEST_F(ABTestingTest, AFirstStartOnlineChoosesAGroupClearsTheCacheAndCachesItsDefinitions) {
  // A file of another name shows that choosing a group clears the whole cache folder and not just
  // defs.json.
  TW::RH::Common::Files::WriteFileAtomically(dir_.Path() / "DownloadedFilesCache" / "stale.json", "{}");
  Online(Manifest("1.4", "[3, 7]"));
  auto ab = Make("1.4.2");
  EXPECT_EQ(Start(*ab), GroupText("3"));
  EXPECT_TRUE(ab->GaveRemoteDefinitions());
  EXPECT_EQ(Group(), "3");
  EXPECT_EQ(preferences_->GetString(ABTesting::PlayerPrefsVersionKey), "1.4");
  EXPECT_FALSE(fs::exists(dir_.Path() / "DownloadedFilesCache" / "stale.json"));
  EXPECT_EQ(TW::RH::Common::Files::ReadFile(CachedDefs()), GroupText("3"));
}

TEST_F(ABTestingTest, TheSameVersionKeepsItsGroupReadsTheCacheAndChecksInTheBackground) {
  Online(Manifest("1.4", "[3, 7]"));
  (void)Start(*Make("1.4.2"));
  Offline();
  // Emptied so that the counts below cover the second start alone.
  http_.transfers.clear();
  // Another patch release with the same formatted version, "1.4", so the stored group still holds.
  auto ab = Make("1.4.5");
  EXPECT_EQ(Start(*ab), GroupText("3"));
  EXPECT_TRUE(http_.transfers.empty());
  WaitForTheBackgroundCheck();
  // The check asked for the manifest and got a failure, which leaves the group as it was.
  EXPECT_EQ(http_.Requests(kManifestUrl), 1);
  EXPECT_EQ(Group(), "3");
}

TEST_F(ABTestingTest, OnlyAChangeOfTheFormattedVersionChoosesAgain) {
  struct Case {
    const char* next;
    bool choosesAgain;
  };
  const Case cases[] = {{"1.5.0", true}, {"1.4.3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // Without stored preferences the next start chooses a group again, so each row begins like a
    // new install.
    preferences_->DeleteAll();
    Online(Manifest("1.4", "[3, 7]"));
    (void)Start(*Make("1.4.2"));
    http_.transfers.clear();
    // The manifest now lists 1.5 alone. A start of 1.4.3 does not ask for it and goes on with its
    // cached group 3.
    http_.routes[kManifestUrl] = {Manifest("1.5", "[7]"), 200};
    http_.routes[DefsUrl("1.5", "7")] = {GroupText("7 of 1.5"), 200};
    auto ab = Make(c.next);
    const auto text = Start(*ab);
    EXPECT_EQ(http_.Requests(kManifestUrl), c.choosesAgain ? 1 : 0);
    EXPECT_EQ(text, c.choosesAgain ? GroupText("7 of 1.5") : GroupText("3"));
    EXPECT_EQ(preferences_->GetString(ABTesting::PlayerPrefsVersionKey), c.choosesAgain ? "1.5" : "1.4");
  }
}

TEST_F(ABTestingTest, AnOfflineFirstStartStaysOnThePackedDefinitionsForTheVersion) {
  Offline();
  auto first = Make("1.4.2");
  EXPECT_EQ(Start(*first), packed_);
  EXPECT_FALSE(first->GaveRemoteDefinitions());
  // "none" is stored together with the version, so the next start of 1.4 finds a choice already
  // made and stays on the packed text even though the server answers again.
  EXPECT_EQ(Group(), "none");
  EXPECT_EQ(preferences_->GetString(ABTesting::PlayerPrefsVersionKey), "1.4");

  http_.failUnrouted = false;
  Online(Manifest("1.4", "[3, 7]"));
  http_.transfers.clear();
  EXPECT_EQ(Start(*Make("1.4.2")), packed_);
  // The group that would have been chosen is 3, and its file is not asked for.
  EXPECT_EQ(http_.Requests(DefsUrl("1.4", "3")), 0);
}

// A group's file that the server does not give: the start plays the packed definitions within its time on
// the network, the install keeps its group, and the next start asks for the file again.
TEST_F(ABTestingTest, AGroupFileThatDoesNotComeIsAskedForAgainAtTheNextStart) {
  struct Case {
    const char* name;
    std::optional<ScriptedHttpClient::Route> served;  // none: the transfer never moves
  };
  const Case cases[] = {
      {"server error", ScriptedHttpClient::Route{"{}", 500}},
      {"not found", ScriptedHttpClient::Route{"", 404}},
      {"stalled", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preferences_->DeleteAll();
    http_.transfers.clear();
    Online(Manifest("1.4", "[3, 7]"));
    if (c.served)
      http_.routes[DefsUrl("1.4", "3")] = *c.served;
    else
      http_.routes.erase(DefsUrl("1.4", "3"));
    auto first = Make("1.4.2");
    const double began = time_.RealtimeSinceStartup();
    EXPECT_EQ(Start(*first), packed_);
    // One frame of 0.25 s is allowed on top of the limit, because the end is noticed at a frame;
    // the last term covers rounding.
    EXPECT_LE(time_.RealtimeSinceStartup() - began, ABTesting::kStartupNetworkSeconds + 0.25 + 1e-6);
    EXPECT_EQ(first->GroupId(), "none") << "this run plays no group's definitions";
    // The stored group differs from the one this run reports: the install belongs to 3 while the
    // run plays "none". That stored value is what makes the next start ask for the file again.
    EXPECT_EQ(Group(), "3");
    EXPECT_FALSE(fs::exists(CachedDefs()));

    Online(Manifest("1.4", "[3, 7]"));
    // Transfers are not cleared between the two starts, so the failed request is already counted
    // and one more is expected.
    const int before = http_.Requests(DefsUrl("1.4", "3"));
    EXPECT_EQ(Start(*Make("1.4.2")), GroupText("3"));
    EXPECT_EQ(http_.Requests(DefsUrl("1.4", "3")), before + 1);
  }
}

// The second start's background check chooses again (the first choice stores no UpdateVersion); the file
// it marks out of date stays the last good one, which a later start against a failing or stalled server
// plays, and a later good answer replaces.
TEST_F(ABTestingTest, AStartAgainstAFailingServerPlaysTheLastGoodDownload) {
  for (const bool stalled : {false, true}) {
    SCOPED_TRACE(stalled ? "stalled" : "failing");
    preferences_->DeleteAll();
    http_.failUnrouted = false;
    http_.transfers.clear();
    Online(Manifest("1.4", "[3]", 1));
    ASSERT_EQ(Start(*Make("1.4.2")), GroupText("3"));
    {
      // The inner scope destroys this object before the third start, as the end of a run would.
      auto second = Make("1.4.2");
      EXPECT_EQ(Start(*second), GroupText("3"));
      WaitForTheBackgroundCheck();
    }
    EXPECT_EQ(preferences_->GetInt(ABTesting::PlayerPrefsManifestVersionKey), 1);
    EXPECT_TRUE(fs::exists(CachedDefs()));
    // Both kinds of failure have to lead to the same result: a transfer that stays open until the
    // time limit, and requests that fail.
    if (stalled) {
      http_.routes.erase(DefsUrl("1.4", "3"));
    } else {
      Offline();
    }
    auto third = Make("1.4.2");
    EXPECT_EQ(Start(*third), GroupText("3"));
    // The last good file is a download too, so it counts as remote and keeps its group, unlike the
    // packed fallback.
    EXPECT_TRUE(third->GaveRemoteDefinitions());
    EXPECT_EQ(third->GroupId(), "3");

    http_.failUnrouted = false;
    Online(Manifest("1.4", "[3]", 1));
    // The changed text tells a new download from the last good file, which held plain group 3.
    http_.routes[DefsUrl("1.4", "3")] = {GroupText("3, republished"), 200};
    EXPECT_EQ(Start(*Make("1.4.2")), GroupText("3, republished"));
  }
}

TEST_F(ABTestingTest, TheBackgroundCheckMovesTheInstallOnceForEachNewPositiveUpdateVersion) {
  Online(Manifest("1.4", "[3]"));
  (void)Start(*Make("1.4.2"));
  struct Case {
    const char* manifest;
    const char* group;
    int applied;
    bool moves;
  };
  // The rows build on each other, as preferences are kept between them. Version 0 does nothing, 2
  // moves the install to 9, the same 2 with another group is ignored, and 3 moves it to 11.
  const Case cases[] = {
      {R"([{"GameVersion":"1.4","CfgVersions":[9],"UpdateVersion":0}])", "3", 0, false},
      {R"([{"GameVersion":"1.4","CfgVersions":[9],"UpdateVersion":2}])", "9", 2, true},
      {R"([{"GameVersion":"1.4","CfgVersions":[11],"UpdateVersion":2}])", "9", 2, false},
      {R"([{"GameVersion":"1.4","CfgVersions":[11],"UpdateVersion":3}])", "11", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manifest);
    http_.routes[kManifestUrl] = {c.manifest, 200};
    auto ab = Make("1.4.2");
    (void)Start(*ab);
    WaitForTheBackgroundCheck();
    EXPECT_EQ(Group(), c.group);
    EXPECT_EQ(preferences_->GetInt(ABTesting::PlayerPrefsManifestVersionKey), c.applied);
    // A move marks the cache out of date, so the next start downloads the new group's file; until then
    // the file here is the last good one.
    EXPECT_TRUE(fs::exists(CachedDefs()));
    // The address file is what ties the text to its URL; without it the text counts as out of
    // date.
    EXPECT_EQ(fs::exists(dir_.Path() / "DownloadedFilesCache" / "defs.json.address"), !c.moves);
  }
  EXPECT_EQ(Start(*Make("1.4.2")), GroupText("11"));
}

// Whatever is wrong with the cached or downloaded text, the start takes the packed definitions, keeps
// no bad file and downloads the group's file at the next start.
TEST_F(ABTestingTest, BadCachedOrDownloadedTextGivesThePackedDefinitionsAndADownloadNextStart) {
  struct Case {
    const char* name;
    std::optional<std::string> cached;  // written over the cache after a good first start
    std::optional<std::string> served;  // what the server gives in the bad start (none: offline)
  };
  const Case cases[] = {
      {"empty cached file", "", std::nullopt},
      {"cut cached file", GroupText("3").substr(0, 30), std::nullopt},
      {"cached file of no definitions", R"({"something":"else"})", std::nullopt},
      {"downloaded text does not read", std::nullopt, "<html>oops</html>"},
      {"downloaded document without records", std::nullopt, R"({"container":[]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preferences_->DeleteAll();
    http_.failUnrouted = false;
    Online(Manifest("1.4", "[3, 7]"));
    if (c.served) http_.routes[DefsUrl("1.4", "3")] = {*c.served, 200};
    const auto first = Start(*Make("1.4.2"));
    if (c.cached) {
      ASSERT_EQ(first, GroupText("3"));
      // Only the text is overwritten. Its address file still names the right URL, so the content
      // alone has to get the file rejected.
      TW::RH::Common::Files::WriteFileAtomically(CachedDefs(), *c.cached);
      // Offline, the rejected file cannot be replaced within this start, which leaves the packed
      // text.
      Offline();
      EXPECT_EQ(Start(*Make("1.4.2")), packed_);
    } else {
      // For the served rows the first start is already the bad one.
      EXPECT_EQ(first, packed_);
    }
    EXPECT_FALSE(fs::exists(CachedDefs()));
    http_.failUnrouted = false;
    Online(Manifest("1.4", "[3, 7]"));
    const int before = http_.Requests(DefsUrl("1.4", "3"));
    EXPECT_EQ(Start(*Make("1.4.2")), GroupText("3"));
    EXPECT_EQ(http_.Requests(DefsUrl("1.4", "3")), before + 1);
  }
}

TEST_F(ABTestingTest, DefinitionsThatDoNotBuildTheRulesAreDroppedFromTheCache) {
  Online(Manifest("1.4", "[3, 7]"));
  auto ab = Make("1.4.2");
  ASSERT_EQ(Start(*ab), GroupText("3"));
  ASSERT_TRUE(fs::exists(CachedDefs()));
  // The text was accepted when it was downloaded, so the caller that fails to build rules from it
  // has to report that here. The group stays stored, and the next start fetches its file again.
  ab->DiscardRemoteDefinitions();
  EXPECT_FALSE(fs::exists(CachedDefs()));
  const int before = http_.Requests(DefsUrl("1.4", "3"));
  EXPECT_EQ(Start(*Make("1.4.2")), GroupText("3"));
  EXPECT_EQ(http_.Requests(DefsUrl("1.4", "3")), before + 1);
}

TEST_F(ABTestingTest, WithoutAddressesNothingIsFetchedOrStored) {
  settings_.manifestUrl.clear();
  settings_.definitionsUrlFormat.clear();
  // The routes would answer, so an empty transfer list means that nothing was asked for, not that
  // a request failed.
  Online(Manifest("1.4", "[3, 7]"));
  EXPECT_EQ(Start(*Make("1.4.2")), packed_);
  Wait(10.0);
  EXPECT_TRUE(http_.transfers.empty());
  // No group and no version are stored, so the install looks as if no choice had been made.
  EXPECT_FALSE(preferences_->HasKey(ABTesting::PlayerPrefsGroupIdKey));
  EXPECT_FALSE(preferences_->HasKey(ABTesting::PlayerPrefsVersionKey));
}

TEST_F(ABTestingTest, TheShippedSettingsNameNoServerAndADataFolderFileReplacesThem) {
  const ABTestingSettings shipped = ABTestingSettings::Load(resources_, dir_.Path(), log_);
  EXPECT_TRUE(shipped.manifestUrl.empty());
  EXPECT_TRUE(shipped.definitionsUrlFormat.empty());
  EXPECT_EQ(shipped.definitionsPath, "Definitions/Definitions");
  TW::RH::Common::Files::WriteFileAtomically(
      dir_.Path() / ABTestingSettings::kFileName,
      R"({"manifestUrl":"http://127.0.0.1:1/m.json","errorDefaultValue":"x"})");
  // Settings are read anew by each Load, so the file written above shows in this second one.
  const ABTestingSettings local = ABTestingSettings::Load(resources_, dir_.Path(), log_);
  EXPECT_EQ(local.manifestUrl, "http://127.0.0.1:1/m.json");
  EXPECT_EQ(local.errorDefaultValue, "x");
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::ABTesting
