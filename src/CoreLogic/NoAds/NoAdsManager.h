// The no-ads product: bought once, it switches interstitials, the banner and app-open adverts off and
// grants rewarded requests without an advert, while the definitions offer it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/NoAds/Data/NoAdsStoreEntity.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"

namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}

namespace TW::RH::CoreLogic::NoAds {

struct NoAdsManagerState : StateLoading::JsonState<NoAdsManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.NoAds.NoAdsManagerState";
  bool IsActive = false;

  // Keys: CoreLogic/NoAds/NoAdsFields.cpp
  static const Json::Fields<NoAdsManagerState>& JsonFields();
};

class NoAdsManager final : public StateManager<NoAdsManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = "CoreLogic.NoAds.NoAdsManager";

  NoAdsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
               std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
               std::shared_ptr<Defaults::DefsManager> defs, Container::LazyDependency<Shop::ShopManager> shop)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        shop_(std::move(shop)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The benefit everywhere: offered and bought.
  [[nodiscard]] bool IsEnable() const { return IsActiveInApp() && IsBoughtInApp(); }
  [[nodiscard]] bool IsActiveInApp() const;
  [[nodiscard]] bool IsBoughtInApp() const { return state_ && state_->IsActive; }
  [[nodiscard]] bool TryGetStoreEntity(const std::string& inAppId,
                                       const Data::NoAdsStoreEntity*& entity) const;
  // Buys the product of that id; nothing for an id the definitions do not hold.
  void BuyNoAdsInAppPurchase(const std::string& inAppId);

  void Dispose() override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<NoAdsManagerState>(); }
  void OnStateLoaded() override;

 private:
  void Activate();

  std::shared_ptr<Defaults::DefsManager> defs_;
  Container::LazyDependency<Shop::ShopManager> shop_;
  Connection postponedConnection_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::NoAds
