// The reward of a player who comes back after a long absence: at a start, the longest row whose time the
// absence reaches is selected; it is claimed once, for free, as a common pack of the shop. The absence
// runs from the last pause change, the last reward query or the last start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ReturnReward/ReturnRewardData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Shop {
class ShopManager;
namespace Data {
struct PackData;
}
}  // namespace TW::RH::CoreLogic::Shop
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class PauseManager;
class IPausable;
}  // namespace TW::RH::CoreLogic::TimeManagement

namespace TW::RH::CoreLogic::ReturnReward {

struct ReturnRewardManagerState : StateLoading::JsonState<ReturnRewardManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.ReturnReward.ReturnRewardManagerState";

  // Ms since 1970 UTC: the last moment the player was known to be playing.
  int64_t LastVisit = 0;
  std::optional<ReturnRewardData> SelectedData;

  // Keys: CoreLogic/ReturnReward/ReturnRewardFields.cpp
  static const Json::Fields<ReturnRewardManagerState>& JsonFields();
};

class ReturnRewardManager final : public StateManager<ReturnRewardManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.ReturnReward.ReturnRewardManager";
  using ClaimCallback =
      std::function<void(const Shop::Data::PackData&, std::shared_ptr<const Rewards::RewardItems>)>;

  ReturnRewardManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                      std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                      std::shared_ptr<Defaults::DefsManager> defs,
                      std::shared_ptr<const TimeManagement::TimeTool> time,
                      Container::LazyDependency<Shop::ShopManager> shop,
                      Container::LazyDependency<TimeManagement::PauseManager> pause);
  ~ReturnRewardManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // True at most once per run: the first call refreshes the last visit and answers whether a reward waits.
  bool HasReward();
  [[nodiscard]] const std::optional<ReturnRewardData>& SelectedData() const { return state_->SelectedData; }
  // The bundle of that common pack; false for a pack the shop does not hold.
  bool TryGetRewards(const std::string& packId, std::shared_ptr<const Rewards::RewardItems>& rewards) const;
  // Grants the selected row's pack for free and clears the selection; false (nothing granted) without a
  // selection or with a pack the shop does not hold.
  bool ClaimReward(ClaimCallback callback);
  void PauseStateChanged(bool paused);
  [[nodiscard]] const ReturnRewardManagerState& State() const { return *state_; }

  void Dispose() override;

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] int64_t Now() const;
  // The last visit becomes now, unless it was later.
  void MarkVisit();

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<Shop::ShopManager> shop_;
  Container::LazyDependency<TimeManagement::PauseManager> pause_;
  std::shared_ptr<TimeManagement::IPausable> listener_;
  bool asked_ = false;
};

}  // namespace TW::RH::CoreLogic::ReturnReward
