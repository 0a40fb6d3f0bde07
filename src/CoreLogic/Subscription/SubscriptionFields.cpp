// The field lists of Subscription's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Subscription/SubscriptionCommonData.h"
#include "CoreLogic/Subscription/SubscriptionData.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"

namespace TW::RH::CoreLogic::Subscription {

const Json::Fields<SubscriptionCommonData>& SubscriptionCommonData::JsonFields() {
  using namespace Json;
  using S = SubscriptionCommonData;
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls reuse the list. The key texts are separate from the member names: renaming a
  // member leaves the JSON unchanged, renaming a key does not.
  static const auto fields =
      MakeFields<S>(Field("InstantReward", &S::InstantReward), Field("DailyReward", &S::DailyReward),
                    Field("DailyRewardUpdateHours", &S::DailyRewardUpdateHours),
                    Field("InstantRewardLocalizationKey", &S::InstantRewardLocalizationKey),
                    Field("DailyRewardLocalizationKey", &S::DailyRewardLocalizationKey),
                    Field("SubscriptionWindowStartOnGameLoaded", &S::SubscriptionWindowStartOnGameLoaded),
                    Field("ShowSubscriptionOfferOnLevel", &S::ShowSubscriptionOfferOnLevel));
  return fields;
}

const Json::Fields<SubscriptionData>& SubscriptionData::JsonFields() {
  using namespace Json;
  // Takes the store entity's list and adds no key; a member added to SubscriptionData needs its
  // own Field here to be read or written.
  static const auto fields = Extend<SubscriptionData>(Shop::Data::StoreEntityFields());
  return fields;
}

const Json::Fields<SubscriptionState>& SubscriptionState::JsonFields() {
  using namespace Json;
  using S = SubscriptionState;
  // A key changed here no longer matches JSON written under the old one, so that value would not
  // reach its member.
  static const auto fields = MakeFields<S>(Field("HasSubscription", &S::HasSubscription),
                                           Field("NextDailyReward", &S::NextDailyReward));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Subscription
