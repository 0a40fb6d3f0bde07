// The JSON converters of the item tables of the definitions (equipment, fusion, materials, random items, shop
// spawns, currencies, cards), compiled here once instead of in every file that reads the definitions
// (FieldApart in the containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/Currency/CurrencyData.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentProgressionData.h"
#include "CoreLogic/Equipment/EquipmentUpgradeData.h"
#include "CoreLogic/Fusion/FusionData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Items/RandomItemsData.h"
#include "CoreLogic/ShopSpawn/Data/ShopSpawnCommonData.h"
#include "CoreLogic/StageColor/Data/StageColorData.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"

namespace TW::RH::Common::Json {

template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::Equipment::EquipmentData>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::Equipment::EquipmentUpgradeData>>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::Equipment::EquipmentProgressionData>>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::Fusion::FusionData>>>;
template struct CompiledApartConverter<CoreLogic::Defaults::Data::RowList<CoreLogic::Items::MaterialData>>;
template struct CompiledApartConverter<CoreLogic::Defaults::Data::RowList<CoreLogic::Items::RandomItemsData>>;
template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::ShopSpawn::Data::ShopSpawnCommonData>>;
template struct CompiledApartConverter<std::optional<CoreLogic::Currency::CurrencyData>>;
template struct CompiledApartConverter<std::optional<std::vector<ScenicLogic::TaroCards::TaroUpgradeData>>>;
template struct CompiledApartConverter<
    std::optional<std::vector<CoreLogic::StageColor::Data::StageColorData>>>;

}  // namespace TW::RH::Common::Json
