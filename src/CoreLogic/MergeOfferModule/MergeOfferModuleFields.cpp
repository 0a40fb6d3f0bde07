// The field lists of MergeOfferModule's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferDataContainer.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

// The static list is built on the first call and shared by later ones, so the returned reference
// stays valid after the call.
const Json::Fields<MergeOfferCommonData>& MergeOfferCommonData::JsonFields() {
  using namespace Json;
  using D = MergeOfferCommonData;
  static const auto fields =
      MakeFields<D>(Field("Cooldown", &D::Cooldown), Field("EquipmentTypes", &D::EquipmentTypes),
                    Field("Rarities", &D::Rarities));
  return fields;
}

// Only CommonData has a key. The enum lists are derived from its names, so AfterJsonRead has to
// run after a read to fill them.
const Json::Fields<MergeOfferDataContainer>& MergeOfferDataContainer::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<MergeOfferDataContainer>(Field("commonData", &MergeOfferDataContainer::CommonData));
  return fields;
}

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data

namespace TW::RH::CoreLogic::MergeOfferModule {

// This key belongs to the saved state: under another name, the stamp in an existing save would no
// longer be found.
const Json::Fields<MergeOfferManagerState>& MergeOfferManagerState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<MergeOfferManagerState>(
      Field("LastOfferShowTime", &MergeOfferManagerState::LastOfferShowTime));
  return fields;
}

}  // namespace TW::RH::CoreLogic::MergeOfferModule

namespace TW::RH::CoreLogic::MergeOfferModule::Data {

const Json::Fields<MergeOfferStoreEntity>& MergeOfferStoreEntity::JsonFields() {
  using namespace Json;
  // Extend puts the shared store fields before the three added here. Rarity goes through
  // EnumByName, so its JSON value depends on the enumerator's name, not on its number.
  static const auto fields = Extend<MergeOfferStoreEntity>(
      Shop::Data::StoreEntityFields(), Field("price_multiplty", &MergeOfferStoreEntity::PriceMultiplty),
      Field("discount", &MergeOfferStoreEntity::Discount),
      Field("rarity", &MergeOfferStoreEntity::Rarity, EnumByName<Equipment::Rarity>()));
  return fields;
}

}  // namespace TW::RH::CoreLogic::MergeOfferModule::Data
