// The field lists of Roulette's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Roulette/RouletteCommonData.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/Roulette/RouletteRewardData.h"

namespace TW::RH::CoreLogic::Roulette {

const Json::Fields<RouletteCommonData>& RouletteCommonData::JsonFields() {
  using namespace Json;
  using D = RouletteCommonData;
  // Built once, on the first call; later calls return a reference to the same list, which lives
  // until the program ends.
  static const auto fields =
      MakeFields<D>(Field("BasePrice", &D::BasePrice), Field("PriceMultiplier", &D::PriceMultiplier),
                    Field("ResetHours", &D::ResetHours), Field("MaxAds", &D::MaxAds));
  return fields;
}

const Json::Fields<RouletteState>& RouletteState::JsonFields() {
  using namespace Json;
  // The reset time is stored as an absolute moment, not as hours left, so the wait goes on while
  // no manager is running.
  static const auto fields = MakeFields<RouletteState>(
      Field("SoftPrice", &RouletteState::SoftPrice), Field("AdsSpinCount", &RouletteState::AdsSpinCount),
      Field("ResetDayTimeStamp", &RouletteState::ResetDayTimeStamp));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Roulette

namespace TW::RH::CoreLogic::Roulette {

const Json::Fields<RouletteRewardData>& RouletteRewardData::JsonFields() {
  using namespace Json;
  using D = RouletteRewardData;
  // Rarity is converted as an enum number, not a name. The four table keys differ from their
  // members by a leading underscore and a lower-case letter, so renaming a member must leave its
  // key alone.
  static const auto fields = MakeFields<D>(Field("Rarity", &D::Rarity, EnumByNumber<Equipment::Rarity>()),
                                           Field("_weapon", &D::Weapon), Field("_armor", &D::Armor),
                                           Field("_ring", &D::Ring), Field("_pet", &D::Pet));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Roulette
