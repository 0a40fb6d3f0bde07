// Packs that become claimable again when their category's restore time comes back: daily, weekly, and the
// first-purchase packs, which wait for a first store purchase. The restore times stay on their grid of
// whole periods, however long the game was closed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/RestorableRewards/RestorablePackData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::CoreLogic::RestorableRewards {

struct RestorableRewardsManagerState : StateLoading::JsonState<RestorableRewardsManagerState> {
  static constexpr std::string_view kFullTypeName =
      "TW.RH.CoreLogic.RestorableRewards.RestorableRewardsManagerState";

  // Every first-purchase pack is claimed: the weekly category takes its place for good.
  bool FirstPurchasePackTaken = false;
  // Category -> when it next restores, ms since 1970 UTC (Daily and Weekly only).
  std::map<RestorablePackCategory, int64_t> TimeLeftByCategories;
  std::map<std::string, PackStateKind> PacksStateByCategory;

  // Keys: CoreLogic/RestorableRewards/RestorableRewardsFields.cpp
  static const Json::Fields<RestorableRewardsManagerState>& JsonFields();
};

class RestorableRewardsManager final : public StateManager<RestorableRewardsManagerState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.CoreLogic.RestorableRewards.RestorableRewardsManager";

  RestorableRewardsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::shared_ptr<Defaults::DefsManager> defs,
                           std::shared_ptr<const TimeManagement::TimeTool> time,
                           Container::LazyDependency<Shop::ShopManager> shop);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] const RestorableRewardsManagerState& State() const { return *state_; }
  // Unknown for a pack of no category.
  [[nodiscard]] PackStateKind GetPackState(const std::string& packId) const;

  void Tick(TimeManagement::Timestamp) override { UpdateTimers(); }
  void Dispose() override { purchased_.Disconnect(); }

 protected:
  void OnSetup() override;
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] int64_t Now() const;
  [[nodiscard]] const RestorablePackData* Row(RestorablePackCategory category) const;
  void UpdateState();
  void UpdateTimers();

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<Shop::ShopManager> shop_;
  // The rows by category; a category with two rows or a restore time of 0 or less is left out.
  std::map<RestorablePackCategory, RestorablePackData> rows_;
  Connection purchased_;
};

}  // namespace TW::RH::CoreLogic::RestorableRewards
