// The field lists of Loot's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Loot/InventoryItemsLevelLockSettings.h"
#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"

namespace TW::RH::ScenicLogic::Battle::Loot {

// Each list here is built on its first call and shared from then on; a function-local static is
// initialised once even if several threads arrive together. The key strings are what content is
// matched by, so a member can be renamed freely but a key cannot.
const Json::Fields<LootSpawnController>& LootSpawnController::JsonFields() {
  using namespace Json;
  using L = LootSpawnController;
  // Services, pools and the random generator are absent because InjectServices and Init supply
  // them at run time.
  static const auto fields = MakeFields<L>(
      Field("spawnLootDelay", &L::spawnLootDelay), Field("audioController", &L::audioController_),
      Field("inventoryItemsLevelLockSettings", &L::inventoryItemsLevelLockSettings),
      Field("yPositionOfSpawnedLoot", &L::yPositionOfSpawnedLoot),
      Field("minRadiusFromCenter", &L::minRadiusFromCenter),
      Field("maxRadiusFromCenter", &L::maxRadiusFromCenter), Field("jumpPower", &L::jumpPower),
      Field("numJumps", &L::numJumps), Field("duration", &L::duration),
      Field("maxParticlesPerObject", &L::maxParticlesPerObject));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Loot

namespace TW::RH::ScenicLogic::Battle::Loot {

const Json::Fields<InventoryItemsLockSettings>& InventoryItemsLockSettings::JsonFields() {
  using namespace Json;
  using S = InventoryItemsLockSettings;
  // The equipment kind goes through EnumByNumber, so renumbering the enum would change the meaning
  // of existing content.
  static const auto fields = MakeFields<S>(
      Field("lockLevelKey", &S::lockLevelKey), Field("lootType", &S::lootType),
      Field("equipmentType", &S::equipmentType, EnumByNumber<CoreLogic::Equipment::EquipmentType>()));
  return fields;
}

const Json::Fields<InventoryItemsLevelLockSettings>& InventoryItemsLevelLockSettings::JsonFields() {
  using namespace Json;
  // The array order carries meaning: of two entries for the same kind and loot type, GetItem
  // returns the first.
  static const auto fields =
      MakeFields<InventoryItemsLevelLockSettings>(Field("items", &InventoryItemsLevelLockSettings::items));
  return fields;
}

const Json::Fields<ParticleColorByRarity::Glow>& ParticleColorByRarity::Glow::JsonFields() {
  using namespace Json;
  // Rarity is stored by number as well, so its enum values have to keep their numbers.
  static const auto fields =
      MakeFields<Glow>(Field("rarity", &Glow::rarity, EnumByNumber<CoreLogic::Equipment::Rarity>()),
                       Field("glow", &Glow::glow));
  return fields;
}

const Json::Fields<ParticleColorByRarity>& ParticleColorByRarity::JsonFields() {
  using namespace Json;
  // The currently lit glow is run-time state and has no key.
  static const auto fields = MakeFields<ParticleColorByRarity>(Field("glows", &ParticleColorByRarity::glows));
  return fields;
}

const Json::Fields<BaseLootController>& BaseLootController::JsonFields() {
  using namespace Json;
  using B = BaseLootController;
  // Both loot controllers extend this list, so a key added here reaches both. CollectWithoutDelay
  // has no key, since the item's SetupData sets it for each use.
  static const auto fields = Extend<B>(BattleAssetItem::JsonFields(),
                                       Field("autoCollectingAfterSpawn", &B::autoCollectingAfterSpawn),
                                       Field("delayBeforeAutoCollect", &B::delayBeforeAutoCollect));
  return fields;
}

const Json::Fields<LootView>& LootView::JsonFields() {
  using namespace Json;
  // The show time has no key: Awake derives it from these two, which therefore have to be filled
  // in before the view wakes.
  static const auto fields = MakeFields<LootView>(
      Field("_ps", &LootView::ps_), Field("_pauseTimeMultiplier", &LootView::pauseTimeMultiplier_));
  return fields;
}

const Json::Fields<ParticleLootController>& ParticleLootController::JsonFields() {
  using namespace Json;
  // The default pose is left out because Awake reads it from the view named here.
  static const auto fields = Extend<ParticleLootController>(
      BaseLootController::JsonFields(), Field("_lootView", &ParticleLootController::lootView_));
  return fields;
}

const Json::Fields<EquipmentLootController>& EquipmentLootController::JsonFields() {
  using namespace Json;
  using E = EquipmentLootController;
  // Item, icon and label text belong to a single use and come from SetupData; only what stays the
  // same between uses has a key.
  static const auto fields =
      Extend<E>(BaseLootController::JsonFields(), Field("moveSpeed", &E::moveSpeed),
                Field("label", &E::label_), Field("particleColorByRarity", &E::particleColorByRarity_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Loot
