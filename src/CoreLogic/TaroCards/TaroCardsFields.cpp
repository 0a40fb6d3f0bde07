// The field lists of TaroCards's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"

namespace TW::RH::ScenicLogic::TaroCards {

const Json::Fields<TaroUpgradeData>& TaroUpgradeData::JsonFields() {
  using namespace Json;
  using D = TaroUpgradeData;
  static const auto fields =
      MakeFields<D>(Field("rareness", &D::Rareness), Field("cards_to_upgrade", &D::CardsToUpgrade),
                    Field("cost", &D::Cost));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::TaroCards
