// The JSON converters of the store catalogue of the definitions (products, offers, subscriptions, the special
// item sale), compiled here once instead of in every file that reads the definitions (FieldApart in the
// containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"

namespace TW::RH::Common::Json {

// decltype of a member named through its class yields the declared type without needing an object,
// so this line follows the field if its type changes. Extra parentheses around the name would
// yield a reference type and so a different specialization.
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::coinPackRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::premiumChestPackRows_)>;
// Access checks do not apply to names in an explicit instantiation, so a field can be named here
// even if it is private.
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::offerPackRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::battlePassRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::saleRow_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::saleItemRows_)>;
// Only the type of the field counts. Two fields of one type need a single line between them, since
// a second would repeat the same instantiation.
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::packRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::subscriptionRows_)>;
// Capitalised like a type, but decltype takes an expression, so this names a data member of the
// container.
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::SubscriptionCommonData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::noAdsRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::NoAdsCommonData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::IapDataContainer::mergeOfferRows_)>;

}  // namespace TW::RH::Common::Json

#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"

namespace TW::RH::Common::Json {

// These lines need the complete container class, so they must stay below the include just above.
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::crystalPackRows)>;
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::chestPackRows)>;
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::specialPackRows)>;
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::specialPackCostRows)>;
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::specialBoxRows)>;
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::specialBoxPositionRows)>;
// A new field here needs its own line only if its type is not already instantiated.
template struct CompiledApartConverter<
    decltype(CoreLogic::ShopSpawn::Data::SpecialPacksDataContainer::specialBoxItemRows)>;

}  // namespace TW::RH::Common::Json
