// The walk between battles in the packed game, headless: from the save set of tests/fixtures/HubWalk a
// scripted player presses Play in the hub, then on chapter_1's first stage wears rings (a third through the
// choice of a place), upgrades his weapon for crystals and his armour for an advert, dismantles an item,
// merges three in the fusion window, levels his hero, buys the second one for crystals and the gold skin
// through the store, takes the second hero into battle (the battle reloads) and waits in a corner of the
// base, wears and enhances tarot cards, opens the shop from the HUD (the free chest; a coin pack the store
// sells, one it refuses, one left pending and then completed; a crystal pack and a premium chest for gems),
// takes the free currency of the HUD's rewarded offer for an advert, walks out through the level-1 gate
// onto a mercenary's pad (declining him), up the lane through the pinata's pad (closing its panel) to the
// talent dealer and buys a talent, walks on to the wheel and spins it for crystals, and goes back past the
// pinata (its panel closed again) to the base, where the forest boss comes back (the save set has it due
// 160 s into the walk, the clearing's big beast spent) and falls: the first stage is won, its results
// closed and the rating prompt put off. On the second stage, where none of the first stage's dealers
// stand, he walks through the level-5 gate into the row of cutting chainsaws and dies under them, revives
// for crystals, closes the offer his death brought up, takes it from the HUD's offer icon and buys it
// through the store (credited once), leaves the battle, claims day 1 in the hub and quits; a second start
// from the save files finds it all again, a day later claims day 2, and a second claim pays nothing. Each
// step is read back from the rules and from the window's texts at its moment. Two walks, each in a fresh
// process, give the same bus records and save files, and both match the golden files:
//
//   RH_UPDATE_GOLDEN=1 ctest -R HubWalk     # rewrites them after a change that rightly alters the walk
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Golden.h"
#include "HeadlessGame.h"
#include "LoopClock.h"
#include "ScenicLogic/HubWalk.h"
#include "TempDir.h"

namespace TW::RH::Tests::Scripted {
namespace {

using namespace HubWalk;

// One start of the game on `dataDir`: the script is played from the moment the hub is ready, then the
// game quits. Returns the start's wall clock at the quit; the log gets the records.
int64_t PlayStart(const fs::path& dataDir, int64_t startMilliseconds, const WalkStart& start,
                  std::string& events) {
  TW::RH::Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
  LoopClock clock(startMilliseconds);
  SL::GameHost host(Tests::SeededHostDef(application, clock, kSeed));
  TW::RH::Engine::TestLoop& loop = *clock.loop;
  HubWalkLog log(*host.Bus(), loop.GetTime());
  log.Note({{"start", start.script}});
  PlayScript(host, loop, start, log);
  application.Quit();
  events += log.Text();
  return loop.WallClock().NowMilliseconds();
}

// The two starts of the walk on a fresh data folder; the records go to `dataDir`/events.jsonl and each
// start's saves are copied to `dataDir`/after/<n>.
void Walk(const fs::path& dataDir, const std::vector<WalkStart>& starts) {
  SwitchTutorialOff(dataDir);
  LayStartingSaves(dataDir);
  std::string events;
  int64_t now = kStartMilliseconds;
  for (size_t i = 0; i < starts.size(); ++i) {
    now = PlayStart(dataDir, now, starts[i], events);
    const fs::path copy = dataDir / "after" / std::to_string(i + 1);
    fs::create_directories(copy);
    fs::copy(dataDir / "SaveData", copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  std::ofstream(dataDir / "events.jsonl", std::ios::binary) << events;
}

struct WalkRun {
  std::string events;
  // "<start>/<save file name>" -> its text.
  std::map<std::string, std::string> saves;
};

WalkRun ReadRun(const fs::path& dataDir) {
  WalkRun run;
  run.events = ReadText(dataDir / "events.jsonl");
  for (const auto& entry : fs::recursive_directory_iterator(dataDir / "after")) {
    if (!entry.is_regular_file() || !IsSaveRecord(entry.path())) continue;
    run.saves[fs::relative(entry.path(), dataDir / "after").generic_string()] = ReadText(entry.path());
  }
  return run;
}

// The walk in a child process, so that each walk starts from a fresh process. Empty `failure` when the
// walk played and every check held.
void WalkInChild(const fs::path& dataDir, const std::vector<WalkStart>& starts, std::string& failure) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int code = 0;
    try {
      Walk(dataDir, starts);
      code = ::testing::Test::HasFailure() ? 5 : 0;
    } catch (const std::exception& error) {
      std::cerr << "the child's walk failed: " << error.what() << "\n";
      code = 4;
    }
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    failure = WIFEXITED(status) ? "the child's walk ended with " + std::to_string(WEXITSTATUS(status))
                                : "the child's walk was killed";
}

TEST(HubWalk, TwoWalksOfOneSeedAndScriptGiveTheSameRecordsAndSavesAsTheGoldenFiles) {
  const std::vector<WalkStart> starts = TheWalk(std::make_shared<Json>());
  TempDir first("first"), second("second");
  std::string childFailure;
  WalkInChild(first, starts, childFailure);
  ASSERT_EQ(childFailure, "");
  ASSERT_NO_FATAL_FAILURE(Walk(second, starts));
  const WalkRun a = ReadRun(first);
  const WalkRun b = ReadRun(second);
  ASSERT_FALSE(a.saves.empty());

  const std::string events = FirstDifference(a.events, b.events);
  EXPECT_TRUE(events.empty()) << "the second walk's records: " << events;
  for (const auto& [name, text] : a.saves) {
    const auto other = b.saves.find(name);
    ASSERT_NE(other, b.saves.end()) << name << " was not written by the second walk";
    const std::string difference = FirstDifference(text, other->second);
    EXPECT_TRUE(difference.empty()) << "the second walk's " << name << ": " << difference;
  }
  EXPECT_EQ(a.saves.size(), b.saves.size());

  ExpectMatchesGolden(a.events, Fixtures() / "events.jsonl");
  if (UpdatingGoldens()) fs::remove_all(Fixtures() / "SaveData");
  for (const auto& [name, text] : a.saves) ExpectMatchesGolden(text, Fixtures() / "SaveData" / name);
  if (UpdatingGoldens()) return;
  // A save the golden set has and the walk no longer writes is a difference too.
  ASSERT_TRUE(fs::is_directory(Fixtures() / "SaveData"));
  for (const auto& entry : fs::recursive_directory_iterator(Fixtures() / "SaveData")) {
    if (!entry.is_regular_file() || entry.path().extension() == ".last") continue;
    const auto name = fs::relative(entry.path(), Fixtures() / "SaveData").generic_string();
    EXPECT_TRUE(a.saves.contains(name)) << "the walk wrote no " << name << " (RH_UPDATE_GOLDEN=1 rewrites)";
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Scripted
