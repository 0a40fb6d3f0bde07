// links: CoreLogic Common
// The simulated arena's leaderboard as its view shows it after three days away: 1,000 fake players each
// play the 10 matches due, then the positions are sorted by rating. Against it, the same matches over a
// plain array of ratings, the least such an update can cost. Goal: under 2 ms an update.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "NoSaves.h"

namespace {

namespace CL = TW::RH::CoreLogic;

using TW::RH::Bench::NoSaves;

constexpr int64_t kLeaderboardNow = 1'767'258'000'000;
constexpr int64_t kThreeDays = 259'200'000;
constexpr int kPlayers = 1000;

const CL::Common::Definitions& LeaderboardDocument() {
  static const auto document = [] {
    std::string players;
    for (int i = 0; i < kPlayers; ++i) {
      if (i > 0) players += ",";
      players += R"({"id":"p)" + std::to_string(i) + R"(","Nickname":"Rival)" + std::to_string(i) +
                 R"(","BaseRating":)" + std::to_string(100 + i % 400) + R"(,"WinRate":0.5})";
    }
    return CL::Common::Definitions::FromJson(
        R"({"container":[{"$type":"CoreLogic.FakeMultiplayer.Data.MultiplayerDataContainer",
            "commonData":{"id":"c","RoundWinRating":25,"RequirementOffset":100,"PlayerNickname":"Hero"},
            "fakeLeaderboardData":[)" +
        players +
        R"(],"fakeLeaderboardUpdateData":[{"id":"u1","SecondsAfterUpdate":3600,"UpdateCount":1},
                                          {"id":"u2","SecondsAfterUpdate":86400,"UpdateCount":10}],
            "ratingRewards":[{"id":"r","Rating":100,"Reward":{}}],"fakePlayersData":[]}]})");
  }();
  return document;
}

void LeaderboardUpdate(benchmark::State& state) {
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  auto time = std::make_shared<CL::TimeManagement::TimeTool>(
      source, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  auto board = std::make_shared<CL::FakeMultiplayer::FakeLeaderboardManager>(
      std::make_shared<NoSaves>(), nullptr, std::make_shared<CL::Events::EventManager>(),
      LeaderboardDocument().Find<CL::FakeMultiplayer::Data::MultiplayerDataContainer>(), time,
      std::make_shared<TW::RH::Common::SystemRandom>(11));
  source->LockTime(kLeaderboardNow);
  board->Setup();
  int64_t at = kLeaderboardNow;
  for (auto _ : state) {
    at += kThreeDays;
    source->LockTime(at);
    board->TryUpdateLeaderboard();
    auto sorted = board->GetDescendingSortedPositions();
    benchmark::DoNotOptimize(sorted.data());
  }
}

// The floor: the same draws over a plain array, then one sort.
void PlainRatings(benchmark::State& state) {
  TW::RH::Common::SystemRandom random(11);
  std::vector<int32_t> ratings(kPlayers);
  for (int i = 0; i < kPlayers; ++i) ratings[static_cast<size_t>(i)] = 100 + i % 400;
  for (auto _ : state) {
    for (int32_t& rating : ratings)
      for (int match = 0; match < 10; ++match)
        rating = std::max(0, rating + (random.NextDouble() < 0.5 ? 25 : -25));
    std::vector<int32_t> sorted = ratings;
    std::stable_sort(sorted.begin(), sorted.end(), std::greater<>());
    benchmark::DoNotOptimize(sorted.data());
  }
}

BENCHMARK(LeaderboardUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainRatings)->Unit(benchmark::kMicrosecond);

}  // namespace
