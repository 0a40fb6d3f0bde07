// The common tables' first keys, listed apart from the rest (CommonData.cpp) to compile beside it.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Assembly/CommonDataTables.h"

namespace TW::RH::CoreLogic::Defaults::Data {

// Ties each key to its member through a pointer to member, so the key keeps the document's
// spelling whatever the member is called: "shopSpawnsData" fills the row list shopSpawnRows_,
// while "lootData" fills LootData itself.
const Json::Fields<CommonTablesFront>& CommonTablesFront::JsonFields() {
  using namespace Json;
  using C = CommonTablesFront;
  // Made on the first call and kept for the life of the program, which is what makes returning it
  // by reference valid. The language guards the initialisation of a function-local static, so
  // concurrent first calls build it once.
  static const auto fields = MakeFields<C>(
      Field("commonAbilities", &C::abilityRows_), Field("effects", &C::effectRows_),
      Field("stats", &C::statRows_), Field("advertisingData", &C::AdvertisingData),
      Field("stageColor", &C::StageColor), Field("proVersion", &C::ProVersion),
      Field("returnRewardData", &C::ReturnRewardData), Field("restorablePacksData", &C::RestorablePacksData),
      Field("engineerData", &C::EngineerData), Field("lootData", &C::LootData),
      Field("shopSpawnsData", &C::shopSpawnRows_), Field("battleRewardsData", &C::BattleRewardsData),
      Field("enemies", &C::enemyRows_), Field("accountProgression", &C::AccountProgression),
      Field("activeEffects", &C::activeEffectRows_), Field("equipment", &C::equipmentRows_),
      Field("equipmentUpgrade", &C::EquipmentUpgrade),
      Field("equipmentProgression", &C::EquipmentProgression), Field("fusion", &C::Fusion),
      Field("materials", &C::materialRows_), Field("resurrectionData", &C::ResurrectionData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Defaults::Data
