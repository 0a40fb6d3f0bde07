// The field lists of Data's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Data/DungeonsDataContainer.h"
#include "CoreLogic/Data/IapDataContainer.h"

namespace TW::RH::CoreLogic::Data {

const Json::Fields<DungeonsDataContainer>& DungeonsDataContainer::JsonFields() {
  using namespace Json;
  using C = DungeonsDataContainer;
  static const auto fields =
      MakeFields<C>(FieldApart("commonData", &C::CommonData), FieldApart("dungeonsData", &C::dungeonRows_));
  return fields;
}

const Json::Fields<IapDataContainer>& IapDataContainer::JsonFields() {
  using namespace Json;
  using C = IapDataContainer;
  static const auto fields = MakeFields<C>(
      FieldApart("coinPacks", &C::coinPackRows_), FieldApart("premiumChestPacks", &C::premiumChestPackRows_),
      FieldApart("offerPacks", &C::offerPackRows_), FieldApart("battlePassPacks", &C::battlePassRows_),
      FieldApart("specialItemSaleData", &C::saleRow_),
      FieldApart("specialItemsSaleItemsData", &C::saleItemRows_), FieldApart("packsData", &C::packRows_),
      FieldApart("subscriptions", &C::subscriptionRows_),
      FieldApart("subscriptionCommonData", &C::SubscriptionCommonData),
      FieldApart("noAdsInAppDatas", &C::noAdsRows_), FieldApart("noAdsCommonData", &C::NoAdsCommonData),
      FieldApart("mergeOfferData", &C::mergeOfferRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Data
