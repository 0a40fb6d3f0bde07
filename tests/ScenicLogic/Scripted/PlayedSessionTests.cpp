// A new player's first session, played headless from a fresh install by the script in
// tests/fixtures/PlayedSession/input.json: the start-up takes group 3's definitions from a local
// configuration server and lands in the hub, the tutorial leads to Play, chapter_1's first stage (its first
// dictated level-up, then its boss) and its second (the second) are fought, the results (the account's new
// level shown over the second's and tapped away) lead back to the hub and the tutorial into the talents; a
// quest done in battle is claimed with its chest, the battle pass window opens and the player quits. Two
// runs in fresh processes give the same bus records, analytics files, notification plan and saves, equal to
// the golden files there:
//
//   RH_UPDATE_GOLDEN=1 ctest -R PlayedSession     # rewrites them after a change that rightly alters the
//   session
//
// A restart from those saves starts no tutorial step and plays the next stage; a game killed during the
// battle steps resumes the tutorial after its last saved step and keeps every analytics line once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "Golden.h"
#include "InputScript.h"
#include "KilledGame.h"
#include "ScenicLogic/BattleEventLog.h"
#include "ScenicLogic/PlayedSession.h"
#include "ScenicLogic/PushNotifications/PushProviderDesktop.h"
#include "TempDir.h"

namespace TW::RH::Tests::Scripted::Session {
namespace {

// After the script's last step the player looks a moment longer, then quits.
constexpr double kSecondsAfterScript = 2.0;
// Fewer than the frames in which one of the tutorial's battle steps is current in the session (some 35 s
// between the movement text and the tap on the first stage's results).
constexpr int kBattleStepFrames = 1200;

// Plays `script` from a fresh install in `dataDir` against its own configuration server, then quits. The
// bus records go to events.jsonl and what the session showed to sights.json, beside the game's own files.
void PlaySession(const fs::path& dataDir, const InputScript& script) {
  const SessionEnvironment environment;
  PrepareFreshInstall(dataDir);
  const ConfigurationServer server;
  server.PointAt(dataDir);
  SessionGame game(dataDir);
  // Kept past the host's end: the log leaves it after the host has gone.
  const auto bus = game.Host().Bus();
  BattleEventLog log(*bus, game.Loop().GetTime());
  SessionSights sights(game.Host());
  Engine::Ui::UiTestDriver driver(game.Host().Ui());
  InputScriptPlayer player(script, game.Host().InputAxes(), driver);
  const double end = script.Steps().back().at + kSecondsAfterScript;
  for (int frame = 0; frame * game.Loop().FrameSeconds() <= end; ++frame) {
    sights.Look();
    player.Play(frame * game.Loop().FrameSeconds());
    game.Step();
  }
  game.Quit();
  std::ofstream(dataDir / "events.jsonl", std::ios::binary) << log.Text();
  std::ofstream(dataDir / "sights.json") << sights.Json().dump(1);
}

struct SessionRun {
  std::string events;
  // By their paths under the data folder.
  std::map<std::string, std::string> analytics;
  std::string notifications;
  std::map<std::string, std::string> saves;
  nlohmann::json sights;
};

SessionRun ReadSession(const fs::path& dataDir) {
  SessionRun run;
  run.events = ReadText(dataDir / "events.jsonl");
  run.analytics = ReadFolder(dataDir / "analytics");
  run.notifications = ReadText(dataDir / ScenicLogic::PushNotifications::PushProviderDesktop::kFileName);
  // The kept good copies hold whichever write came before the last one (see ScriptedBattle).
  run.saves = ReadFolder(dataDir / "SaveData", IsSaveRecord);
  run.sights = nlohmann::json::parse(ReadText(dataDir / "sights.json"));
  return run;
}

// The lines of one back-end's file that are events.
std::vector<nlohmann::json> EventLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    auto json = nlohmann::json::parse(line);
    if (json.value("op", "") == "event") lines.push_back(std::move(json));
  }
  return lines;
}
std::string ParamOf(const nlohmann::json& line, std::string_view key) {
  for (const auto& pair : line.at("params"))
    if (pair.at(0) == key) return pair.at(1).is_string() ? pair.at(1).get<std::string>() : pair.at(1).dump();
  return "<none>";
}
// The first event line named `key` whose parameter `param` is `value` (any, with no `param`).
std::optional<nlohmann::json> FindEvent(const std::vector<nlohmann::json>& lines, std::string_view key,
                                        std::string_view param = {}, std::string_view value = {}) {
  for (const auto& line : lines)
    if (line.value("key", "") == key && (param.empty() || ParamOf(line, param) == value)) return line;
  return std::nullopt;
}

TEST(PlayedSession, AFreshInstallsSessionReplaysExactlyAndMatchesTheGoldenFiles) {
  const InputScript script = InputScript::Load(Fixtures() / "input.json");
  TempDir first("first"), second("second");
  ASSERT_EQ(RunInChild([&] { return PlaySession(first, script), 0; }), "");
  ASSERT_EQ(RunInChild([&] { return PlaySession(second, script), 0; }), "");
  const SessionRun a = ReadSession(first);
  const SessionRun b = ReadSession(second);
  const nlohmann::json& sights = a.sights;

  // The start-up took group 3's definitions and landed in the hub, the tutorial's arrow on Play.
  EXPECT_EQ(sights.value("group", ""), "3");
  EXPECT_EQ(sights.value("resurrectionPrice", 0), kGroup3ResurrectionPrice);
  EXPECT_EQ(sights.value("playArrowAt", ""), "Step_Play");
  // Play loaded chapter_1's first stage, with the tutorial's texts and world arrow; the first two level-ups
  // offered the dictated cards; the results showed, the arrow on their "tap to continue".
  EXPECT_NE(a.events.find(R"("event":"BattleStartedEvent","ChapterId":"chapter_1")"), std::string::npos);
  ASSERT_FALSE(sights["stages"].empty());
  EXPECT_EQ(sights["stages"][0], 1);
  EXPECT_EQ(sights["worldTexts"],
            nlohmann::json({"Enemies ahead! Go to the ring", "Move with WASD or the stick"}));
  EXPECT_EQ(sights.value("worldArrowAt", ""), "Step_Enemies");
  ASSERT_GE(sights["levelUpOffers"].size(), 2u);
  EXPECT_EQ(sights["levelUpOffers"][0], nlohmann::json({"front_arrow", "strength", "multishot"}));
  EXPECT_EQ(sights["levelUpOffers"][1], nlohmann::json({"multishot", "ricochet", "swiftness"}));
  EXPECT_TRUE(sights.value("finishWindow", false));
  EXPECT_EQ(sights.value("finishArrowAt", ""), "Step_Finish");
  // Back in the hub the tutorial led to the talents and their first upgrade, and ended.
  EXPECT_EQ(sights.value("talentsArrowAt", ""), "Step_Talent_1");
  EXPECT_EQ(sights.value("upgradeArrowAt", ""), "Step_Talent_2");
  EXPECT_TRUE(sights.value("tutorialEnded", false));
  EXPECT_EQ(sights["steps"], nlohmann::json({"Step_Play", "Step_Move", "Step_Enemies", "Step_LevelUp",
                                             "Step_Finish", "Step_Talent_1", "Step_Talent_2"}));
  // The quest done in battle was claimed in the daily quests window, the chest's bundle shown in the
  // reward popup; the battle pass window opened.
  EXPECT_TRUE(sights.value("questsWindow", false));
  EXPECT_EQ(sights["claimedQuests"], nlohmann::json({"DailyQuest_kill_monsters_10"}));
  EXPECT_GE(sights.value("popupViews", 0), 1);
  EXPECT_TRUE(sights.value("battlePassWindow", false));

  // The analytics carry the fixed device and install, and the group.
  ASSERT_TRUE(a.analytics.contains("appmetrica.jsonl"));
  const auto events = EventLines(a.analytics.at("appmetrica.jsonl"));
  const auto start = FindEvent(events, "am_session_start");
  ASSERT_TRUE(start);
  EXPECT_EQ(ParamOf(*start, "session_number"), "0");
  EXPECT_EQ(ParamOf(*start, "app_version"), kVersion);
  EXPECT_EQ(ParamOf(*start, "country"), "United Kingdom");
  EXPECT_EQ(ParamOf(*start, "device"), "Phone");
  EXPECT_EQ(ParamOf(*start, "userID"), kInstallId);
  EXPECT_EQ(ParamOf(*start, "ab_group"), "3");
  EXPECT_TRUE(FindEvent(events, "first_session_loading_end"));
  // The loading time runs on the session's clock from the launch to the first stage.
  const auto loading = FindEvent(events, "am_session_loading_time");
  ASSERT_TRUE(loading);
  EXPECT_GT(std::stod(ParamOf(*loading, "time")), 1.0);
  EXPECT_TRUE(FindEvent(events, "everyday_quest_completed"));
  // The notification plan holds the reminders counted from the first start.
  EXPECT_NE(a.notifications.find(R"("kind":"push_reminder_d1")"), std::string::npos);

  // One seed and one script: one session.
  const std::string difference = FirstDifference(a.events, b.events);
  EXPECT_TRUE(difference.empty()) << "the second run's events: " << difference;
  ExpectSameFiles(a.analytics, b.analytics);
  EXPECT_TRUE(FirstDifference(a.notifications, b.notifications).empty())
      << "the second run's notifications: " << FirstDifference(a.notifications, b.notifications);
  ExpectSameFiles(a.saves, b.saves);

  ExpectMatchesGolden(a.events, Fixtures() / "events.jsonl");
  ExpectFolderMatchesGolden(a.analytics, Fixtures() / "analytics");
  ExpectMatchesGolden(a.notifications, Fixtures() / "notifications.jsonl");
  ExpectFolderMatchesGolden(a.saves, Fixtures() / "SaveData");
}

constexpr int64_t kHourMilliseconds = 3'600'000;

TEST(PlayedSession, ARestartFromTheSessionsSavesStartsNoTutorialAndPlaysTheNextStage) {
  const InputScript script = InputScript::Load(Fixtures() / "input.json");
  const TempDir dir;
  ASSERT_EQ(RunInChild([&] { return PlaySession(dir, script), 0; }), "");
  const nlohmann::json played = ReadSession(dir).sights;
  ASSERT_FALSE(played["stages"].empty());

  const SessionEnvironment environment;
  const ConfigurationServer server;
  server.PointAt(dir);
  {
    // Three hours later.
    SessionGame game(dir, kStartMilliseconds + 3 * kHourMilliseconds);
    SessionSights sights(game.Host());
    const auto step = [&] {
      sights.Look();
      game.Step();
    };
    ASSERT_TRUE(WaitForHub(game.Host(), step));
    // Long enough for the notification plan to be made again (30 s after start-up).
    for (int frame = 0; frame < 40 * 60; ++frame) step();
    ASSERT_TRUE(PlayFromHub(game.Host(), step));
    for (int frame = 0; frame < 60; ++frame) step();
    const nlohmann::json seen = sights.Json();
    EXPECT_EQ(seen["steps"], nlohmann::json::array()) << "no tutorial step started";
    EXPECT_FALSE(seen.contains("playArrowAt"));
    EXPECT_FALSE(seen.contains("talentsArrowAt"));
    EXPECT_EQ(seen.value("resurrectionPrice", 0), kGroup3ResurrectionPrice)
        << "group 3's definitions, from the cache";
    ASSERT_EQ(seen["stages"].size(), 1u);
    EXPECT_EQ(seen["stages"][0], played["stages"].back().get<int>() + 1)
        << "the stage after the session's last";
    game.Quit();
  }
  const SessionRun after = ReadSession(dir);
  const auto events = EventLines(after.analytics.at("appmetrica.jsonl"));
  EXPECT_TRUE(FindEvent(events, "am_session_start", "session_number", "1"));
  EXPECT_TRUE(FindEvent(events, "second_session_loading_end"));
  // The plan made in this run still counts the reminders from the first start.
  std::optional<nlohmann::json> reminder;
  std::istringstream plan(after.notifications);
  for (std::string line; std::getline(plan, line);)
    if (auto json = nlohmann::json::parse(line); json.at("kind") == "push_reminder_d1") reminder = json;
  ASSERT_TRUE(reminder) << after.notifications;
  EXPECT_EQ(reminder->at("fireTimeUtc").get<std::string>().substr(0, 19), "2026-01-02T09:00:00");
}

// The tutorial's steps that save, in their order.
constexpr std::array<std::string_view, 3> kSavingSteps = {"Step_LevelUp", "Step_Finish", "Step_Talent_2"};
// The steps of the battle.
constexpr std::array<std::string_view, 4> kBattleSteps = {"Step_Move", "Step_Enemies", "Step_LevelUp",
                                                          "Step_Finish"};

int SavedSteps() {
  const auto tutorial = Running<ScenicLogic::Tutorial::TutorialManager>();
  int saved = 0;
  for (const auto step : kSavingSteps)
    if (tutorial && tutorial->IsStepCompleted(std::string(step))) ++saved;
  return saved;
}

// The child: plays the session's script from a fresh install and tells the parent after every frame how
// many saving steps are complete, with 'b' added while a battle step is current, until it is killed.
[[noreturn]] void PlaySessionUntilKilled(const fs::path& dataDir, const InputScript& script, int out) {
  const SessionEnvironment environment;
  PrepareFreshInstall(dataDir);
  const ConfigurationServer server;
  server.PointAt(dataDir);
  SessionGame game(dataDir);
  Engine::Ui::UiTestDriver driver(game.Host().Ui());
  InputScriptPlayer player(script, game.Host().InputAxes(), driver);
  for (int frame = 0;; ++frame) {
    player.Play(frame * game.Loop().FrameSeconds());
    game.Step();
    const std::string step = CurrentTutorialStep();
    const bool battle = std::find(kBattleSteps.begin(), kBattleSteps.end(), step) != kBattleSteps.end();
    const char tick = static_cast<char>((battle ? 'b' : '0') + SavedSteps());
    if (::write(out, &tick, 1) != 1) ::_exit(7);
  }
}

TEST(PlayedSession, AGameKilledDuringTheBattleStepsResumesTheTutorialAndKeepsEveryAnalyticsLineOnce) {
  const InputScript script = InputScript::Load(Fixtures() / "input.json");
  // The moment: the n-th frame of the battle steps, drawn from the seed; a kill that soon after a saving
  // step waits until its save can have reached the disk.
  std::mt19937 draw(kSeed);
  const int moment = std::uniform_int_distribution<int>(0, kBattleStepFrames - 1)(draw);
  constexpr int kSaveFrames = 30;
  std::cout << "killed at the battle steps' frame " << moment << "\n";
  RecordProperty("killedAtBattleStepFrame", moment);

  const TempDir dir;
  KilledChild child([&](int out) { PlaySessionUntilKilled(dir, script, out); });
  ASSERT_TRUE(child.Started());
  int battleFrames = 0;
  int saved = 0;
  int sinceSave = kSaveFrames;
  char tick = 0;
  for (int frame = 0; frame < 60 * 900 && ::read(child.In(), &tick, 1) == 1; ++frame) {
    const bool battle = tick >= 'b';
    const int now = tick - (battle ? 'b' : '0');
    sinceSave = now != saved ? 0 : sinceSave + 1;
    saved = now;
    if (battle) ++battleFrames;
    if (battleFrames > moment && sinceSave >= kSaveFrames) break;
  }
  const int status = child.Kill();
  ASSERT_GT(battleFrames, moment) << "the child stopped on its own, status " << WEXITSTATUS(status);
  const auto before = ReadFolder(dir / "analytics");

  const SessionEnvironment environment;
  const ConfigurationServer server;
  server.PointAt(dir);
  {
    SessionGame game(dir);
    ASSERT_TRUE(WaitForHub(game.Host(), [&] { game.Step(); }));
    for (int frame = 0; frame < 120; ++frame) game.Step();
    const auto tutorial = Running<ScenicLogic::Tutorial::TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    for (int i = 0; i < static_cast<int>(kSavingSteps.size()); ++i)
      EXPECT_EQ(tutorial->IsStepCompleted(std::string(kSavingSteps[i])), i < saved) << kSavingSteps[i];
    // Nothing saved yet: the tutorial begins again at Play; else the next step waits for the battle.
    EXPECT_EQ(CurrentTutorialStep(), saved == 0 ? "Step_Play" : "");
    game.Quit();
  }
  // Every line of the killed run is still there, and the restart's lines follow it, each once.
  const auto after = ReadFolder(dir / "analytics");
  for (const auto& [name, text] : before) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(after.contains(name));
    const std::string& now = after.at(name);
    const std::string whole = text.substr(0, text.rfind('\n') + 1);
    EXPECT_EQ(now.substr(0, whole.size()), whole) << "the killed run's whole lines are kept";
    std::istringstream lines(now);
    // Lines are numbered from 1.
    int64_t expected = 1;
    std::set<std::string> ids;
    for (std::string line; std::getline(lines, line); ++expected) {
      const auto json = nlohmann::json::parse(line);
      EXPECT_EQ(json.at("seq").get<int64_t>(), expected) << line;
      EXPECT_TRUE(ids.insert(json.at("id").get<std::string>()).second) << "twice: " << line;
    }
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Scripted::Session
