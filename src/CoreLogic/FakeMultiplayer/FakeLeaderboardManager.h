// The simulated arena's leaderboard: fake players whose ratings drift as if they played too. Each
// showing of the leaderboard lets them play the matches due since the last update: the count of the
// longest update row whose time has passed (never the sum). Its record is written with every save.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}
namespace TW::RH::CoreLogic::FakeMultiplayer::Data {
class MultiplayerDataContainer;
struct FakeMultiplayerCommonData;
struct FakeLeaderboardData;
}  // namespace TW::RH::CoreLogic::FakeMultiplayer::Data

namespace TW::RH::CoreLogic::FakeMultiplayer {

class FakeLeaderboardManager final : public StateManager<FakeLeaderboardState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FakeLeaderboardManager;
  static constexpr std::string_view kUndefinedPlayer = "UndefinedPlayer";

  FakeLeaderboardManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<const Data::MultiplayerDataContainer> data,
                         std::shared_ptr<const TimeManagement::TimeTool> time,
                         std::shared_ptr<TW::RH::Common::SystemRandom> random);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  [[nodiscard]] std::string PlayerNickname() const;
  [[nodiscard]] const Data::FakeMultiplayerCommonData* FakeMultiplayerCommonData() const;
  [[nodiscard]] const std::vector<Data::FakeLeaderboardData>& FakeLeaderboardPlayers() const;

  void TryUpdateLeaderboard();
  // A new list of the saved positions by rating, highest first; equal ratings keep their order.
  [[nodiscard]] std::vector<LeaderboardPosition> GetDescendingSortedPositions() const;
  // The name of a fake player, else the player's; "UndefinedPlayer" (logged) when none has the hash.
  [[nodiscard]] std::string GetNicknameByHash(int32_t hash) const;
  [[nodiscard]] std::string GetRandomNickname() const;

  // The saved hash of a nickname: two accumulators over its UTF-16 units in pairs (stopping at a zero
  // unit), h1 + h2 * 1566083941, wrapping at 32 bits.
  [[nodiscard]] static int32_t NicknameHash(std::string_view nickname);

  [[nodiscard]] const FakeLeaderboardState& State() const { return *state_; }

 protected:
  void CreateNewState() override;

 private:
  std::shared_ptr<const Data::MultiplayerDataContainer> data_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

}  // namespace TW::RH::CoreLogic::FakeMultiplayer
