/*
 * Keeps a simulated leaderboard whose ratings drift as time passes. A new state gets one position
 * per defined player, storing a nickname hash instead of the name, and `TryUpdateLeaderboard`
 * later plays simulated matches on those positions according to the time since the last update.
 * Readers take a sorted copy and turn hashes back into names through the definitions. The state
 * must exist before updating or sorting, as neither checks for it.
 */
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::FakeMultiplayer {

namespace {
const std::vector<Data::FakeLeaderboardData> kNoPlayers;
}  // namespace

FakeLeaderboardManager::FakeLeaderboardManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                               std::shared_ptr<ILog> log,
                                               std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                               std::shared_ptr<const Data::MultiplayerDataContainer> data,
                                               std::shared_ptr<const TimeManagement::TimeTool> time,
                                               std::shared_ptr<TW::RH::Common::SystemRandom> random)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(std::move(data)),
      time_(std::move(time)),
      random_(std::move(random)) {}

// Even and odd UTF-16 units feed two separate hashes, merged at the end; unsigned arithmetic makes
// overflow wrap. For "a", h1 becomes (5381 * 33) ^ 97 = 177604 and h2 stays 5381. Positions store
// the result, so changing the formula would leave existing ones without a name.
int32_t FakeLeaderboardManager::NicknameHash(std::string_view nickname) {
  const std::u16string units = HashHelper::ToUtf16(nickname);
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    h1 = (h1 * 33u) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    h2 = (h2 * 33u) ^ units[i + 1];
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

void FakeLeaderboardManager::CreateNewState() {
  state_ = std::make_shared<FakeLeaderboardState>();
  for (const auto& player : FakeLeaderboardPlayers())
    state_->LeaderboardPositions.push_back(
        {NicknameHash(player.Nickname), player.BaseRating, player.WinRate});
  state_->LastUpdateLeaderboardTime = time_ ? time_->GetTimestamp().value : 0;
}

std::string FakeLeaderboardManager::PlayerNickname() const {
  return data_ ? data_->CommonData.PlayerNickname : "";
}

const Data::FakeMultiplayerCommonData* FakeLeaderboardManager::FakeMultiplayerCommonData() const {
  return data_ ? &data_->CommonData : nullptr;
}

const std::vector<Data::FakeLeaderboardData>& FakeLeaderboardManager::FakeLeaderboardPlayers() const {
  return data_ ? data_->FakeLeaderboardPlayers : kNoPlayers;
}

void FakeLeaderboardManager::TryUpdateLeaderboard() {
  if (!data_ || !time_) return;
  const int64_t now = time_->GetTimestamp().value;
  const int64_t elapsed = now - state_->LastUpdateLeaderboardTime;
  int32_t count = 0;
  // The highest count among the reached rows applies, not their sum, so row order is irrelevant.
  // With rows of 3600 s for 2 matches and 7200 s for 5, 7500000 ms elapsed gives 5. Widening
  // before the multiplication prevents 32-bit overflow.
  for (const auto& row : data_->FakeLeaderboardUpdateData)
    if (static_cast<int64_t>(row.SecondsAfterUpdate) * 1000 <= elapsed)
      count = std::max(count, row.UpdateCount);
  // Returning before the timestamp moves lets elapsed time keep growing across calls until a row
  // is reached.
  if (count < 1) return;
  const int32_t step = data_->CommonData.RoundWinRating;
  for (auto& position : state_->LeaderboardPositions) {
    for (int32_t match = 0; match < count; ++match) {
      // Without a random source the draw is 1.0, a loss for any win rate up to 1.
      const double draw = random_ ? random_->NextDouble() : 1.0;
      position.Rating += draw < position.WinRate ? step : -step;
      // Flooring after each match affects the result: from 10 with step 30, a loss then a win
      // gives 0, then 30, not 10.
      position.Rating = std::max(0, position.Rating);
    }
  }
  state_->LastUpdateLeaderboardTime = now;
}

std::vector<LeaderboardPosition> FakeLeaderboardManager::GetDescendingSortedPositions() const {
  std::vector<LeaderboardPosition> sorted = state_->LeaderboardPositions;
  // Stability keeps equal ratings in their stored order.
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const LeaderboardPosition& a, const LeaderboardPosition& b) { return a.Rating > b.Rating; });
  return sorted;
}

// Fake players are tried first, so one sharing the player's hash takes precedence.
std::string FakeLeaderboardManager::GetNicknameByHash(int32_t hash) const {
  for (const auto& player : FakeLeaderboardPlayers())
    if (NicknameHash(player.Nickname) == hash) return player.Nickname;
  const std::string player = PlayerNickname();
  if (NicknameHash(player) == hash) return player;
  Debug::LogError(fmt::format("GetNicknameByHash could not find the player nickname with hash: {0}", hash));
  return std::string(kUndefinedPlayer);
}

std::string FakeLeaderboardManager::GetRandomNickname() const {
  const auto& players = FakeLeaderboardPlayers();
  if (players.empty() || !random_) return PlayerNickname();
  const auto count = static_cast<int32_t>(players.size());
  // The clamp keeps the index valid whatever the draw returns; the list is known to be non-empty
  // here.
  return players[static_cast<size_t>(std::clamp(random_->Next(0, count), 0, count - 1))].Nickname;
}

}  // namespace TW::RH::CoreLogic::FakeMultiplayer

namespace TW::RH::CoreLogic::Container {

void RegisterFakeLeaderboardManager(ServiceCollection& services) {
  // Without their definitions record the arena has no fake player, no reward and no bot.
  services.AddSingleton<FakeMultiplayer::FakeLeaderboardManager>([](ServiceProvider& provider) {
    const auto time = provider.GetRequiredService<TimeManagement::TimeTool>();
    return std::make_shared<FakeMultiplayer::FakeLeaderboardManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const FakeMultiplayer::Data::MultiplayerDataContainer>(), time,
        std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
