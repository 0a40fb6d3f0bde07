// The JSON converters of the item tables of the definitions (equipment, fusion, materials, random items, shop
// spawns, currencies, cards), compiled here once instead of in every file that reads the definitions
// (FieldApart in the containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::Common::Json {

template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::equipmentRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::EquipmentUpgrade)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::EquipmentProgression)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::Fusion)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::materialRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::randomItemRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::shopSpawnRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::CurrencyData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::TaroUpgradeData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::StageColor)>;

}  // namespace TW::RH::Common::Json
