// The field lists of ShopSpawn's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/ShopSpawn/Data/ShopSpawnCommonData.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"

namespace TW::RH::CoreLogic::ShopSpawn::Data {

// Lists the row vectors alone. ChestPacks, CrystalPacks and SpecialPacks are derived from them by
// AfterJsonRead, so they have no keys here.
const Json::Fields<SpecialPacksDataContainer>& SpecialPacksDataContainer::JsonFields() {
  using namespace Json;
  using C = SpecialPacksDataContainer;
  // A local static is built once, on the first call, and lives until the program ends, so the
  // returned reference can be kept.
  static const auto fields = MakeFields<C>(
      Field("crystalPacks", &C::crystalPackRows), Field("chestPacks", &C::chestPackRows),
      Field("specialPacks", &C::specialPackRows), Field("specialPacksCost", &C::specialPackCostRows),
      Field("specialBoxes", &C::specialBoxRows), Field("specialBoxPositions", &C::specialBoxPositionRows),
      Field("specialBoxItems", &C::specialBoxItemRows));
  return fields;
}

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data

namespace TW::RH::CoreLogic::ShopSpawn {

const Json::Fields<ShopSpawnState>& ShopSpawnState::JsonFields() {
  using namespace Json;
  using S = ShopSpawnState;
  // Saved games hold these exact keys; a key renamed here no longer matches what they contain.
  static const auto fields =
      MakeFields<S>(Field("ShopSpawnType", &S::ShopSpawnType), Field("IsBought", &S::IsBought));
  return fields;
}

const Json::Fields<ShopSpawnsState>& ShopSpawnsState::JsonFields() {
  using namespace Json;
  // The list holds whole ShopSpawnState records, whose own keys come from the field list above.
  static const auto fields =
      MakeFields<ShopSpawnsState>(Field("ShopSpawnList", &ShopSpawnsState::ShopSpawnList));
  return fields;
}

}  // namespace TW::RH::CoreLogic::ShopSpawn

namespace TW::RH::CoreLogic::ShopSpawn::Data {

const Json::Fields<ShopSpawnCommonData>& ShopSpawnCommonData::JsonFields() {
  using namespace Json;
  using D = ShopSpawnCommonData;
  // Extends the Entity fields instead of starting a new list, so that the inherited part of the
  // row is covered too. The keys mix several spellings and must stay as the definitions write
  // them. CurrencyCost names its converter: the map's keys are currency names rather than numbers,
  // and its amounts are 64-bit integers.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("shopSpawn_type", &D::_shopSpawnType),
                Field("title", &D::_title), Field("name", &D::_name), Field("description", &D::_description),
                Field("shopSpawn_icon_id", &D::_shopSpawnIconId),
                Field("CurrencyCost", &D::CurrencyCost,
                      MapOf(EnumByName<Currency::CurrencyType>(), Converter<int64_t>{})),
                Field("hero_level", &D::_heroLevel), Field("visibility_level", &D::_visibilityLevel));
  return fields;
}

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data
