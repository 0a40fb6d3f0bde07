/*
 * Sells the no-ads product and records that it was bought. A direct purchase reaches Activate
 * through the shop's callback, a postponed one through the signal connected in OnStateLoaded.
 * Dispose cuts off both ways, by dropping the connection and by releasing alive_.
 */
#include "CoreLogic/NoAds/NoAdsManager.h"

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/ShopManager.h"

namespace TW::RH::CoreLogic::NoAds {

bool NoAdsManager::IsActiveInApp() const {
  const auto catalogue = defs_ ? defs_->IapDataContainer() : nullptr;
  // Absent definitions or settings count as not offered, which turns IsEnable off even after a
  // purchase.
  return catalogue && catalogue->NoAdsCommonData && catalogue->NoAdsCommonData->IsActive;
}

bool NoAdsManager::TryGetStoreEntity(const std::string& inAppId,
                                     const Data::NoAdsStoreEntity*& entity) const {
  entity = nullptr;
  const auto catalogue = defs_ ? defs_->IapDataContainer() : nullptr;
  if (!catalogue) return false;
  const auto it = catalogue->NoAdsInAppDatas.find(inAppId);
  if (it == catalogue->NoAdsInAppDatas.end()) return false;
  // Points into the catalogue's own map, so the pointer is good only while that catalogue lives.
  entity = &it->second;
  return true;
}

void NoAdsManager::OnStateLoaded() {
  // A purchase paid while the game was not waiting (or before a new install) activates here too.
  if (const auto shop = shop_.Value())
    postponedConnection_ =
        shop->OnPostponedNoAds.Connect([this](const Data::NoAdsStoreEntity&) { Activate(); });
}

void NoAdsManager::Dispose() {
  postponedConnection_.Disconnect();
  alive_.reset();
}

void NoAdsManager::BuyNoAdsInAppPurchase(const std::string& inAppId) {
  const Data::NoAdsStoreEntity* entity = nullptr;
  if (!TryGetStoreEntity(inAppId, entity)) return;
  const auto shop = shop_.Value();
  if (!shop) return;
  // The shop may answer after this manager is gone. The weak copy of alive_ is tested before
  // anything reached through `this` is used.
  shop->TryToBuyNoAd(*entity, [this, alive = std::weak_ptr<int>(alive_)](const Shop::IapResult& result) {
    if (alive.expired() || !result.IsSuccess()) return;
    Activate();
  });
}

void NoAdsManager::Activate() {
  // Set before the event is pushed, so a listener asking IsBoughtInApp already gets true.
  state_->IsActive = true;
  Save();
  PushEvent(NoAdsInAppActivatedEvent{});
}

}  // namespace TW::RH::CoreLogic::NoAds

namespace TW::RH::CoreLogic::Container {

void RegisterNoAdsManager(ServiceCollection& services) {
  services.AddSingleton<NoAds::NoAdsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
