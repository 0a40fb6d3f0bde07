// Keeps whether the player holds a subscription; the advertising rules and the battle HUD read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"

namespace TW::RH::CoreLogic::Subscription {

struct SubscriptionState : StateLoading::JsonState<SubscriptionState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Subscription.SubscriptionState";

  bool HasSubscription = false;
  // When the next daily reward is due, milliseconds since 1970 UTC; 0 when never collected.
  int64_t NextDailyReward = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = SubscriptionState;
    static const auto fields = MakeFields<S>(Field("HasSubscription", &S::HasSubscription),
                                             Field("NextDailyReward", &S::NextDailyReward));
    return fields;
  }
};

class SubscriptionStateManager final : public StateManager<SubscriptionState> {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.Subscription.SubscriptionStateManager";

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool HasSubscription() const { return state_ && state_->HasSubscription; }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<SubscriptionState>(); }
};

}  // namespace TW::RH::CoreLogic::Subscription
