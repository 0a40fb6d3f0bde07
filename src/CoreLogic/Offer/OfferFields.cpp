// The field lists of Offer's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Offer/Data/OfferDataContainer.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Offer/OfferManagerState.h"

namespace TW::RH::CoreLogic::Offer::Data {

// The list is a function-local static, as in the other JsonFields here: the first call builds it,
// C++ makes that build thread-safe, and later calls return a reference to the same object.
const Json::Fields<OfferCommonData>& OfferCommonData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<OfferCommonData>(Field("offerShowingCooldown", &OfferCommonData::OfferShowingCooldown));
  return fields;
}

const Json::Fields<OfferTitleColor>& OfferTitleColor::JsonFields() {
  using namespace Json;
  using D = OfferTitleColor;
  // The channels are whole numbers that AfterJsonRead divides by 255, so 51 becomes 0.2; alpha has
  // no key and is set to 1 there.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("r", &D::R), Field("g", &D::G), Field("b", &D::B));
  return fields;
}

const Json::Fields<OfferConfig>& OfferConfig::JsonFields() {
  using namespace Json;
  using D = OfferConfig;
  // The cooldown is read in seconds, while the times kept in the player's state are in
  // milliseconds; OfferManager converts when it activates an offer.
  static const auto fields = Extend<D>(
      Common::Data::Entity::JsonFields(), Field("buyLimit", &D::BuyLimit), Field("showLimit", &D::ShowLimit),
      Field("cooldown", &D::Cooldown), Field("triggerId", &D::TriggerId),
      Field("highPriority", &D::HighPriority), Field("isActive", &D::IsActive));
  return fields;
}

const Json::Fields<SpecialOfferConfig>& SpecialOfferConfig::JsonFields() {
  using namespace Json;
  using D = SpecialOfferConfig;
  // The two dates are read as plain text and parsed only when OfferManager checks availability, so
  // a malformed date goes unnoticed at this point.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("onlyNow", &D::OnlyNow),
                Field("closeConfirm", &D::CloseConfirm), Field("quietOffer", &D::QuietOffer),
                Field("isIconOffer", &D::IsIconOffer), Field("iconOfferTimer", &D::IconOfferTimer),
                Field("iconOfferFront", &D::IconOfferFront), Field("iconOfferBack", &D::IconOfferBack),
                Field("startDate", &D::StartDate), Field("endDate", &D::EndDate));
  return fields;
}

const Json::Fields<OfferCondition>& OfferCondition::JsonFields() {
  using namespace Json;
  using D = OfferCondition;
  // Three keys differ from their members: conditionType fills Action, compareType fills Compare
  // and andOrOrType fills AndOrOr. The order of the rows matters, because the conditions of an
  // offer are joined from first to last.
  static const auto fields =
      MakeFields<D>(Field("offerId", &D::OfferId), Field("conditionType", &D::Action),
                    Field("compareId", &D::CompareId), Field("compareCounter", &D::CompareCounter),
                    Field("compareType", &D::Compare), Field("andOrOrType", &D::AndOrOr));
  return fields;
}

const Json::Fields<OfferTriggersConfig>& OfferTriggersConfig::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<OfferTriggersConfig>(
      Common::Data::Entity::JsonFields(), Field("triggerType", &OfferTriggersConfig::TriggerType));
  return fields;
}

const Json::Fields<OfferDataContainer>& OfferDataContainer::JsonFields() {
  using namespace Json;
  using C = OfferDataContainer;
  // The keys fill the row vectors, not the lookup maps. Maps such as Offers and Triggers get their
  // entries from AfterJsonRead, so a new table needs a vector, a key here and a loop there.
  static const auto fields =
      MakeFields<C>(Field("commonData", &C::CommonData), Field("colors", &C::colorRows),
                    Field("offers", &C::offerRows), Field("specialOffers", &C::specialOfferRows),
                    Field("conditions", &C::conditionRows), Field("triggers", &C::triggerRows));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Offer::Data

namespace TW::RH::CoreLogic::Offer {

const Json::Fields<Offer>& Offer::JsonFields() {
  using namespace Json;
  using S = Offer;
  // These keys name the stored progress of an offer, so renaming one leaves the value in existing
  // saves unmatched.
  static const auto fields =
      MakeFields<S>(Field("Id", &S::Id), Field("ShowTime", &S::ShowTime),
                    Field("NextActivationTime", &S::NextActivationTime),
                    Field("ShowingCount", &S::ShowingCount), Field("BuyCount", &S::BuyCount),
                    Field("DiscardCount", &S::DiscardCount), Field("IsShowing", &S::IsShowing));
  return fields;
}

const Json::Fields<SpecialIconOffer>& SpecialIconOffer::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<SpecialIconOffer>(Field("Id", &SpecialIconOffer::Id));
  return fields;
}

const Json::Fields<OfferManagerState>& OfferManagerState::JsonFields() {
  using namespace Json;
  using S = OfferManagerState;
  // The manager's index_ and withoutPack_ are not stored; OnStateLoaded rebuilds both.
  static const auto fields =
      MakeFields<S>(Field("LastOfferShowingTime", &S::LastOfferShowingTime), Field("Offers", &S::Offers),
                    Field("ActiveIconOffer", &S::ActiveIconOffer));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Offer

namespace TW::RH::CoreLogic::Offer::Data {

const Json::Fields<OfferPackData>& OfferPackData::JsonFields() {
  using namespace Json;
  // Only offerClass is given the by-name conversion, so its JSON value is the name of an
  // OfferStatus. The key fills Status, while offerType fills OfferInfoType.
  static const auto fields = Extend<OfferPackData>(
      Shop::Data::StoreEntityFields(), Field("name", &OfferPackData::Name),
      Field("price_multiplty", &OfferPackData::PriceMultiplty),
      Field("parameters", &OfferPackData::Parameters), Field("time", &OfferPackData::Time),
      Field("discount", &OfferPackData::Discount), Field("offerType", &OfferPackData::OfferInfoType),
      Field("offerClass", &OfferPackData::Status, EnumByName<CoreLogic::Offer::OfferStatus>()));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Offer::Data
