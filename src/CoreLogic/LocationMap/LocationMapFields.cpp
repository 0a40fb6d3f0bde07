// The field lists of LocationMap's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"

namespace TW::RH::CoreLogic::LocationMap {

// The list is built once, on the first call, and callers get a reference that stays valid for the
// rest of the run.
const Json::Fields<MapCommonData>& MapCommonData::JsonFields() {
  using namespace Json;
  // This key starts with a capital while the container's own keys start in lower case, so the
  // string must keep its exact spelling.
  static const auto fields = MakeFields<MapCommonData>(Field("OpenAllMap", &MapCommonData::OpenAllMap));
  return fields;
}

const Json::Fields<HomewardBoneOfferInfo>& HomewardBoneOfferInfo::JsonFields() {
  using namespace Json;
  using O = HomewardBoneOfferInfo;
  // CostCurrency travels as the enum's number, so renumbering CurrencyType would change what
  // existing documents mean.
  static const auto fields =
      MakeFields<O>(Field("RewardValue", &O::RewardValue), Field("CostValue", &O::CostValue),
                    Field("CostCurrency", &O::CostCurrency, EnumByNumber<Currency::CurrencyType>()),
                    Field("RvRewardValue", &O::RvRewardValue));
  return fields;
}

const Json::Fields<ChaptersTeleportData>& ChaptersTeleportData::JsonFields() {
  using namespace Json;
  // Calling the base's function here makes sure that the Entity list exists before it is extended.
  static const auto fields = Extend<ChaptersTeleportData>(
      Common::Data::Entity::JsonFields(), Field("OpenFromLevel", &ChaptersTeleportData::OpenFromLevel));
  return fields;
}

const Json::Fields<TeleportCostData>& TeleportCostData::JsonFields() {
  using namespace Json;
  // Cost joins the keys every Entity row has, so each row keeps its id.
  static const auto fields =
      Extend<TeleportCostData>(Common::Data::Entity::JsonFields(), Field("Cost", &TeleportCostData::Cost));
  return fields;
}

const Json::Fields<LocationMapDataContainer>& LocationMapDataContainer::JsonFields() {
  using namespace Json;
  using C = LocationMapDataContainer;
  // Inside this member function C::MapCommonData names the data member, not the record type of the
  // same name.
  static const auto fields = MakeFields<C>(
      Field("mapCommonData", &C::MapCommonData), Field("offerInfo", &C::OfferInfo),
      Field("chaptersTeleportData", &C::chapterRows_), Field("teleportCostData", &C::costRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::LocationMap
