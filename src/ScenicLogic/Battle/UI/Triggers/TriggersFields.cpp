// The field lists of Triggers's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

// PlayerTrigger declares no field list, so the zone starts its own with MakeFields instead of
// extending one.
const Json::Fields<LootBoxWindowTrigger>& LootBoxWindowTrigger::JsonFields() {
  using namespace Json;
  // Built on the first call and shared by later ones.
  static const auto fields =
      MakeFields<LootBoxWindowTrigger>(Field("shopType", &LootBoxWindowTrigger::shopType));
  return fields;
}

const Json::Fields<ShopController>& ShopController::JsonFields() {
  using namespace Json;
  // The key fills the vector that OnPlayerInTrigger hands to the window data, so its order in the
  // JSON carries through.
  static const auto fields = MakeFields<ShopController>(Field("upgradeTypes", &ShopController::upgradeTypes));
  return fields;
}

const Json::Fields<ShopSpawnWindowTrigger>& ShopSpawnWindowTrigger::JsonFields() {
  using namespace Json;
  // A plain string: a mistyped spot type is not caught here and goes into the window request as it
  // is.
  static const auto fields =
      MakeFields<ShopSpawnWindowTrigger>(Field("shopSpawnType", &ShopSpawnWindowTrigger::shopSpawnType));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
