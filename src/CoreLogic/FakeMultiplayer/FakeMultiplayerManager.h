// The player's side of the simulated arena: the rating moved by each duel, the rating rewards claimed
// one requirement at a time, the bot balance compounded over the duels, and the hero's strength the
// next bot is balanced against. It asks for no save; its record is written with every save.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/SystemRandom.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Characteristics {
class CharacteristicsManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardsManager;
}
namespace TW::RH::CoreLogic::FakeMultiplayer::Data {
class MultiplayerDataContainer;
struct FakePlayerData;
}  // namespace TW::RH::CoreLogic::FakeMultiplayer::Data

namespace TW::RH::CoreLogic::FakeMultiplayer {

class FakeMultiplayerManager final : public StateManager<FakeMultiplayerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::FakeMultiplayerManager;
  static constexpr std::string_view kRewardSource = "FakeMultiplayerReward";

  // `data` none: no reward, no bot.
  FakeMultiplayerManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<const Data::MultiplayerDataContainer> data,
                         Container::LazyDependency<Rewards::RewardsManager> rewards,
                         Container::LazyDependency<Characteristics::CharacteristicsManager> characteristics,
                         std::shared_ptr<TW::RH::Common::SystemRandom> random);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  [[nodiscard]] int32_t PlayerRating() const { return state_->Rating; }
  void SetPlayerRating(int32_t rating) { state_->Rating = rating; }
  [[nodiscard]] int32_t NextRewardRequirement() const { return state_->NextRewardRequirement; }
  void SetNextRewardRequirement(int32_t rating) { state_->NextRewardRequirement = rating; }
  [[nodiscard]] float WinRateBalanceCoefficient() const { return state_->WinRateBalanceCoefficient; }
  [[nodiscard]] float HealthCharacteristic() const { return state_->LastPlayerHealthCharacteristic; }
  // The stored damage times the equipment's current damage modifier.
  [[nodiscard]] float DamageCharacteristic() const;

  void PlayerWin();
  void PlayerLost();
  // Stores the hero's current base health and damage.
  void UpdateCharacteristics();
  [[nodiscard]] bool HasCompletedRewardRequirements() const {
    return state_->Rating >= state_->NextRewardRequirement;
  }
  // Claims the reward of the last row at or below the rating, raising the requirement by the offset;
  // false, with nothing changed, below the requirement.
  bool TryGetReward();
  // A uniformly chosen bot template; none without one.
  [[nodiscard]] const Data::FakePlayerData* GetRandomFakePlayerData() const;

 protected:
  void CreateNewState() override;

 private:
  std::shared_ptr<const Data::MultiplayerDataContainer> data_;
  Container::LazyDependency<Rewards::RewardsManager> rewards_;
  Container::LazyDependency<Characteristics::CharacteristicsManager> characteristics_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

}  // namespace TW::RH::CoreLogic::FakeMultiplayer
