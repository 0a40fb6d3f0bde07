// The field lists of SpecialItemSale's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/SpecialItemSale/Data/SpecialItemSaleData.h"
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"

namespace TW::RH::CoreLogic::SpecialItemSale {

// An empty TransactionId is a meaningful value: the purchase is not yet tied to a store
// transaction.
const Json::Fields<PendingSaleItem>& PendingSaleItem::JsonFields() {
  using namespace Json;
  using P = PendingSaleItem;
  static const auto fields =
      MakeFields<P>(Field("ItemId", &P::ItemId), Field("TransactionId", &P::TransactionId));
  return fields;
}

// Older saves wrote a pending purchase as its bare item id.
struct PendingSaleItemConverter {
  // Writes the object form whatever form was read, so an older save is converted the next time it
  // is written.
  void Write(Json::JsonWriter& w, const PendingSaleItem& v) const {
    Json::Converter<PendingSaleItem>{}.Write(w, v);
  }
  template <class J>
  void Read(const J& j, PendingSaleItem& out, const Json::ReadOptions& options) const {
    // Anything but a string goes to the ordinary converter, which handles the object form.
    if (!j.is_string()) return Json::Converter<PendingSaleItem>{}.Read(j, out, options);
    // Resets the whole record first, so no transaction id left in the target survives. A saved
    // "sword" becomes ItemId "sword" with an empty TransactionId, which PostponedRewardApplying
    // can still match by rarity.
    out = PendingSaleItem{};
    Json::Converter<std::string>{}.Read(j, out.ItemId, options);
  }
};

const Json::Fields<SpecialItemSaleManagerState>& SpecialItemSaleManagerState::JsonFields() {
  using namespace Json;
  using S = SpecialItemSaleManagerState;
  // The first four keys describe the one current sale. PurchasingItems is separate from it and
  // needs its own element converter, because a list may hold bare ids.
  static const auto fields =
      MakeFields<S>(Field("SaleEndTime", &S::SaleEndTime), Field("ItemId", &S::ItemId),
                    Field("Rarity", &S::Rarity), Field("IsShown", &S::IsShown),
                    Field("PurchasingItems", &S::PurchasingItems, ListOf(PendingSaleItemConverter{})));
  return fields;
}

}  // namespace TW::RH::CoreLogic::SpecialItemSale

namespace TW::RH::CoreLogic::SpecialItemSale::Data {

const Json::Fields<SpecialItemSaleData>& SpecialItemSaleData::JsonFields() {
  using namespace Json;
  // The duration is in seconds; StartSale multiplies it by 1000.
  static const auto fields =
      MakeFields<SpecialItemSaleData>(Field("probability", &SpecialItemSaleData::Probability),
                                      Field("duration", &SpecialItemSaleData::Duration),
                                      Field("excludedItems", &SpecialItemSaleData::ExcludedItems));
  return fields;
}

const Json::Fields<SpecialItemSaleItemData>& SpecialItemSaleItemData::JsonFields() {
  using namespace Json;
  // The store entity's fields come first, then the two of the sale. Rarity is read by its name,
  // not its number.
  static const auto fields = Extend<SpecialItemSaleItemData>(
      Shop::Data::StoreEntityFields(),
      Field("rarity", &SpecialItemSaleItemData::Rarity, EnumByName<Equipment::Rarity>()),
      Field("multiplier", &SpecialItemSaleItemData::Multiplier));
  return fields;
}

}  // namespace TW::RH::CoreLogic::SpecialItemSale::Data
