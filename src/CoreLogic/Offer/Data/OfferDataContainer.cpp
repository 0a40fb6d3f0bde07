#include "CoreLogic/Offer/Data/OfferDataContainer.h"

namespace TW::RH::CoreLogic::Offer::Data {

void OfferDataContainer::AfterJsonRead() {
  for (const auto& row : colorRows) {
    const auto status = TW::RH::Common::EnumFromString<OfferStatus>(row.ID());
    // A record that names no status is skipped; of two for one status the first stays.
    if (!status || TitleColors.contains(*status)) continue;
    TitleColors[*status] = {static_cast<float>(row.R) / 255.0f, static_cast<float>(row.G) / 255.0f,
                            static_cast<float>(row.B) / 255.0f, 1.0f};
  }
  for (const auto& row : offerRows) Offers[row.ID()] = row;
  for (const auto& row : specialOfferRows) SpecialOffers[row.ID()] = row;
  for (const auto& row : conditionRows) Conditions[row.OfferId].push_back(row);
  for (const auto& row : triggerRows) Triggers[row.ID()] = row;
}

}  // namespace TW::RH::CoreLogic::Offer::Data
