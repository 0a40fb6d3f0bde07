// The packed game played headless for 90 seconds of chapter_1's first stage, reached by Play in the hub,
// by a scripted player, on a seeded world and an injected clock: two runs, each in a fresh process, give the
// same bus records and the same save files, and both match the golden files in tests/fixtures/ScriptedBattle:
//
//   RH_UPDATE_GOLDEN=1 ctest -R ScriptedBattle     # rewrites them after a change that rightly alters the
//   battle
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "ChildRun.h"
#include "Engine/Application.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "Golden.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "InputScript.h"
#include "LoopClock.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/BattleEventLog.h"
#include "ScenicLogic/GameHost.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Scripted {
namespace {

namespace fs = std::filesystem;
namespace SL = TW::RH::ScenicLogic;

constexpr uint32_t kSeed = 20260101;
// 2026-01-01 09:00 UTC: a fixed calendar moment for the injected clock.
constexpr int64_t kStartMilliseconds = 1'767'258'000'000;
constexpr int kBattleFrames = 5400;  // 90 s at 60 frames a second

fs::path Fixtures() {
  return FixturesDir() / "ScriptedBattle";
}

struct BattleRun {
  std::string events;
  // Save file name -> its text.
  std::map<std::string, std::string> saves;
};

// Starts the game in `dataDir`, presses Play in the hub (again whenever a stage's end leads back to it),
// waits for the stage, plays the script for 90 s and quits; the event log
// goes to `dataDir`/events.jsonl. False when the stage never loaded.
bool PlayScriptedBattle(const fs::path& dataDir, const InputScript& script) {
  TW::RH::Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
  TW::RH::Tests::SwitchTutorialOff(dataDir);
  LoopClock clock(kStartMilliseconds);
  SL::GameHost host(Tests::SeededHostDef(application, clock, kSeed));
  TW::RH::Engine::TestLoop& loop = *clock.loop;
  BattleEventLog log(*host.Bus(), loop.GetTime());

  if (!PlayFromHub(host, [&loop] { loop.Step(); })) return false;

  TW::RH::Engine::Ui::UiTestDriver driver(host.Ui());
  InputScriptPlayer player(script, host.InputAxes(), driver);
  for (int frame = 0; frame < kBattleFrames; ++frame) {
    // The end of a stage leads to the hub: the player presses Play again.
    (void)PressPlayWhenHubIsReady(host);
    player.Play(frame * loop.FrameSeconds());
    loop.Step();
  }
  if (!player.Finished()) throw InputScriptError("the script runs past 90 s");
  application.Quit();
  std::ofstream(dataDir / "events.jsonl", std::ios::binary) << log.Text();
  return true;
}

BattleRun ReadRun(const fs::path& dataDir) {
  // The kept good copies hold whichever write came before the last one, and the writer thread may merge
  // writes that follow each other closely: what they hold depends on its timing, not the battle.
  return {ReadText(dataDir / "events.jsonl"), ReadFolder(dataDir / "SaveData", IsSaveRecord)};
}

size_t Count(const std::string& text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The frame of the first record that holds `what`; -1 without one.
int64_t FrameOf(const std::string& text, std::string_view what) {
  const size_t at = text.find(what);
  if (at == std::string::npos) return -1;
  const size_t line = text.rfind('\n', at);
  const size_t start = line == std::string::npos ? 0 : line + 1;
  return std::stoll(text.substr(start + std::string_view("{\"frame\":").size()));
}

TEST(ScriptedBattle, TwoRunsOfOneSeedAndScriptGiveTheSameEventsAndSavesAsTheGoldenFiles) {
  const InputScript script = InputScript::Load(Fixtures() / "input.json");
  TempDir first("first"), second("second");
  ASSERT_EQ(RunInChild([&] { return PlayScriptedBattle(first, script) ? 0 : 3; }), "");
  ASSERT_TRUE(PlayScriptedBattle(second, script)) << "the stage never loaded";
  const BattleRun a = ReadRun(first);
  const BattleRun b = ReadRun(second);

  // A battle really happened: the hero shot enemies down and levelled up on what they dropped.
  EXPECT_GT(Count(a.events, "\"EnemyReceivedDamageEvent\""), 10u);
  EXPECT_GT(Count(a.events, "\"MonsterKilledEvent\""), 2u);
  EXPECT_GT(Count(a.events, "\"LevelChangedEvent\""), 0u) << "his experience made him level up";
  EXPECT_GT(Count(a.events, "\"window\":\"PauseWindow\""), 0u) << "the script's pause press";
  // He fights before his first choice: it comes no sooner than 20 s after the stage has loaded.
  const int64_t loadedFrame = FrameOf(a.events, "\"StageLoadedEvent\"");
  const int64_t firstLevelUpFrame = FrameOf(a.events, "\"LevelChangedEvent\"");
  ASSERT_GE(loadedFrame, 0);
  ASSERT_GE(firstLevelUpFrame, 0);
  EXPECT_GE(firstLevelUpFrame - loadedFrame, 20 * 60) << "the first level-up at frame " << firstLevelUpFrame;
  ASSERT_FALSE(a.saves.empty());

  const std::string events = FirstDifference(a.events, b.events);
  EXPECT_TRUE(events.empty()) << "the second run's events: " << events;
  ExpectSameFiles(a.saves, b.saves);

  ExpectMatchesGolden(a.events, Fixtures() / "events.jsonl");
  ExpectFolderMatchesGolden(a.saves, Fixtures() / "SaveData");
}

}  // namespace
}  // namespace TW::RH::Tests::Scripted
