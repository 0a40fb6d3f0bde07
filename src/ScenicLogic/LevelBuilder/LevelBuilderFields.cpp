// The field lists of LevelBuilder's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"
#include "ScenicLogic/LevelBuilder/FallbackSpawnsConfig.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

// The list is built on the first call and shared afterwards. Being a member, this function may
// name the private fields.
const Json::Fields<AssetItem>& AssetItem::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AssetItem>(Field("actualName", &AssetItem::actualName_),
                                                   Field("fallbackId", &AssetItem::fallbackId_));
  return fields;
}

const Json::Fields<BattleAssetItem>& BattleAssetItem::JsonFields() {
  using namespace Json;
  // The use count is not listed, so it is neither read nor written and starts at zero.
  static const auto fields = MakeFields<BattleAssetItem>(Field("id", &BattleAssetItem::id_));
  return fields;
}

const Json::Fields<FallbackSpawnAssetInfo>& FallbackSpawnAssetInfo::JsonFields() {
  using namespace Json;
  // Keys start in lower case although the members do not, as in {"bundledSpawnId": "wolf",
  // "fallbackPrefab": "Prefabs/Spawns/rat"}.
  static const auto fields =
      MakeFields<FallbackSpawnAssetInfo>(Field("bundledSpawnId", &FallbackSpawnAssetInfo::BundledSpawnId),
                                         Field("fallbackPrefab", &FallbackSpawnAssetInfo::FallbackPrefab));
  return fields;
}

const Json::Fields<FallbackSpawnsConfig>& FallbackSpawnsConfig::JsonFields() {
  using namespace Json;
  // Entry order matters: with two entries for one id, GetFallbackPrefabById returns the first.
  static const auto fields =
      MakeFields<FallbackSpawnsConfig>(Field("fallbackSpawns", &FallbackSpawnsConfig::fallbackSpawns));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::LevelBuilder
