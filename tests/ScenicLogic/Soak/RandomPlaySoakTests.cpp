// The packed game played headless by a seeded random player (tests/support/RandomPlayer.h) for ten minutes
// of game time per seed, through the test loop and faster than real time: it must never stand still (the
// game time moves, the hero keeps hitting enemies), battles must end and start again, and the memory in
// use must stay flat over the second half of the run. Each seed is its own test, so ctest runs them side by
// side; under the sanitizers the same run is the search for lifetime faults.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Application.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "LoopClock.h"
#include "RandomPlayer.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/WorldEvents.h"
#include "TempDir.h"
#include "TestPaths.h"

#include "UnderSanitizers.h"

#ifdef RH_UNDER_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace TW::RH::Tests::Soak {
namespace {

namespace SL = TW::RH::ScenicLogic;
namespace CL = TW::RH::CoreLogic;

constexpr double kGameSeconds = 600.0;
// 2026-01-01 09:00 UTC, moved by a day per seed so that daily rules differ between seeds too.
constexpr int64_t kStartMilliseconds = 1'767'258'000'000;
// Checked over every stretch of this much loop time: the game time moved by at least the second figure.
constexpr double kStallStretch = 60.0;
constexpr double kLeastGameTimePerStretch = 20.0;
// Checked over every stretch of this much game time: enemies took hits.
constexpr double kFightStretch = 60.0;
// The second half may grow by this much at most: the allocator's rounding and pools filled for the first
// time, not a leak of one object a frame (36000 frames of 40 bytes already break it).
constexpr double kGrowthTolerance = 0.05;
constexpr int64_t kGrowthFloorBytes = 6 << 20;

// The memory the run holds: under AddressSanitizer its allocator's live bytes (the resident size counts
// its quarantine of freed blocks, which fills for hundreds of megabytes), otherwise the resident size.
int64_t HeldBytes() {
#ifdef RH_UNDER_ASAN
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? static_cast<int64_t>(resident) * ::sysconf(_SC_PAGESIZE) : -1;
#endif
}

class BattleCounts : public CL::Events::Receiver {
 public:
  explicit BattleCounts(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&BattleCounts::OnHit>(this);
    bus.SubscribeTo<&BattleCounts::OnKill>(this);
    bus.SubscribeTo<&BattleCounts::OnLevel>(this);
    bus.SubscribeTo<&BattleCounts::OnStage>(this);
  }
  int hits = 0, kills = 0, levels = 0, stages = 0, topLevel = 0;

 private:
  void OnHit(const SL::Battle::Entities::Enemies::EnemyReceivedDamageEvent&) { ++hits; }
  void OnKill(const CL::BattleLogic::Events::MonsterKilledEvent&) { ++kills; }
  void OnLevel(const CL::LevelChangedEvent& e) {
    ++levels;
    topLevel = std::max(topLevel, static_cast<int>(e.NewLevel));
  }
  void OnStage(const SL::StageLoadedEvent&) { ++stages; }
};

class RandomPlaySoak : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomPlaySoak, TenMinutesOfGameTimeNeverStallAndHoldMemoryFlat) {
  const uint32_t seed = GetParam();
  TempDir data("soak");
  TW::RH::Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = data});
  TW::RH::Tests::SwitchTutorialOff(data);
  LoopClock clock(kStartMilliseconds + static_cast<int64_t>(seed % 16) * 86'400'000);
  SL::GameHost host(Tests::SeededHostDef(application, clock, seed));
  TW::RH::Engine::TestLoop& loop = *clock.loop;
  const TW::RH::Engine::Time& time = host.World().GetTime();
  BattleCounts counts(*host.Bus());

  // Where the hero stands and what is around him, for a failure's message.
  const auto scene = [&host, &time] {
    std::string text = fmt::format("time scale {}, input {}", time.TimeScale(),
                                   host.Ui().Events().IsBlocked() ? "blocked" : "free");
    if (const auto* hero = host.World().FindObjectOfType<SL::Battle::Player::PlayerController>()) {
      const auto at = hero->GetTransform().Position();
      text += fmt::format(", hero at ({:.1f}, {:.1f})", at.x, at.z);
    }
    const auto* enemy = host.World().FindObjectOfType<SL::Battle::Entities::Enemies::EnemyController>();
    return text + (enemy != nullptr ? ", an enemy on the stage" : ", no enemy on the stage");
  };
  ASSERT_TRUE(TW::RH::Tests::PlayFromHub(host, [&loop] { loop.Step(); }));

  RandomPlayer player(seed, host.World(), host.Ui(), host.InputAxes());
  const double gameStart = time.GameTime();
  const double loopStart = time.RealtimeSinceStartup();
  double stretchStart = loopStart, stretchGame = gameStart;
  double fightStart = gameStart;
  int fightHits = counts.hits;
  int lastHits = counts.hits;
  int64_t halfBytes = -1, mostBytes = -1;
  // Ten minutes of game time take a little more loop time: windows pause the game.
  const double loopLimit = loopStart + 3.0 * kGameSeconds;
  while (time.GameTime() - gameStart < kGameSeconds) {
    const double now = time.RealtimeSinceStartup();
    ASSERT_LT(now, loopLimit) << "ten minutes of game time did not pass in thrice their loop time";
    if (counts.hits != lastHits) player.Fought(time.GameTime() - gameStart);
    lastHits = counts.hits;
    // Every end of a stage leads to the hub, whose Play the player presses.
    (void)TW::RH::Tests::PressPlayWhenHubIsReady(host);
    player.Act(now - loopStart, time.GameTime() - gameStart);
    loop.Step();

    if (now - stretchStart >= kStallStretch) {
      ASSERT_GE(time.GameTime() - stretchGame, kLeastGameTimePerStretch)
          << "the game stood still from " << stretchStart - loopStart << " s of loop time on; "
          << player.State() << ", " << scene();
      stretchStart = now;
      stretchGame = time.GameTime();
    }
    if (time.GameTime() - fightStart >= kFightStretch) {
      ASSERT_GT(counts.hits, fightHits)
          << "no enemy was hit in the minute of game time from " << fightStart - gameStart << " s on; "
          << player.State() << ", " << counts.stages << " stages loaded, " << counts.kills << " kills, "
          << scene();
      fightStart = time.GameTime();
      fightHits = counts.hits;
    }
    if (time.FrameCount() % 60 == 0 && time.GameTime() - gameStart >= kGameSeconds / 2) {
      if (halfBytes < 0) halfBytes = HeldBytes();
      mostBytes = std::max(mostBytes, HeldBytes());
    }
  }

  std::printf(
      "seed %u: %.0f s of loop time, %d presses, %d leaves, %d stages loaded, %d level-ups (top %d), "
      "%d hits, %d kills, memory %.1f -> %.1f MiB\n",
      seed, time.RealtimeSinceStartup() - loopStart, player.Presses(), player.Leaves(), counts.stages,
      counts.levels, counts.topLevel, counts.hits, counts.kills, halfBytes / 1048576.0,
      mostBytes / 1048576.0);
  EXPECT_GT(counts.levels, 0) << "level-up windows were answered";
  EXPECT_GT(counts.stages, 1) << "battles ended and a stage started again";
  ASSERT_GT(halfBytes, 0);
  const int64_t allowed =
      std::max<int64_t>(kGrowthFloorBytes, static_cast<int64_t>(halfBytes * kGrowthTolerance));
  EXPECT_LE(mostBytes - halfBytes, allowed) << "the memory in use grew over the second half";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlaySoak, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace TW::RH::Tests::Soak
