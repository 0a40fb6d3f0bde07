// The field lists of Data's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Data/DungeonsDataContainer.h"
#include "CoreLogic/Data/IapDataContainer.h"

namespace TW::RH::CoreLogic::Data {

const Json::Fields<DungeonsDataContainer>& DungeonsDataContainer::JsonFields() {
  using namespace Json;
  using C = DungeonsDataContainer;
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::CommonData), Field("dungeonsData", &C::dungeonRows_));
  return fields;
}

const Json::Fields<IapDataContainer>& IapDataContainer::JsonFields() {
  using namespace Json;
  using C = IapDataContainer;
  // Most keys fill raw row members, which AfterJsonRead turns into lookup tables and then clears.
  // The two common data blocks are read straight into their public members. The key strings are
  // the document's format: changing one here stops existing data from matching, while a member can
  // be renamed freely.
  static const auto fields = MakeFields<C>(
      Field("coinPacks", &C::coinPackRows_), Field("premiumChestPacks", &C::premiumChestPackRows_),
      Field("offerPacks", &C::offerPackRows_), Field("battlePassPacks", &C::battlePassRows_),
      Field("specialItemSaleData", &C::saleRow_), Field("specialItemsSaleItemsData", &C::saleItemRows_),
      Field("packsData", &C::packRows_), Field("subscriptions", &C::subscriptionRows_),
      Field("subscriptionCommonData", &C::SubscriptionCommonData), Field("noAdsInAppDatas", &C::noAdsRows_),
      Field("noAdsCommonData", &C::NoAdsCommonData), Field("mergeOfferData", &C::mergeOfferRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Data
