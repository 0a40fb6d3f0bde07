// The field lists of Mercenaries's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

const TW::RH::Common::Json::Fields<SpriteByCurrency>& SpriteByCurrency::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = SpriteByCurrency;
  static const auto fields = MakeFields<S>(
      Field("currencyType", &S::CurrencyType,
            EnumByNumber(TW::RH::Common::EnumNameTable<CoreLogic::Currency::CurrencyType>::kNames)),
      Field("sprite", &S::Sprite));
  return fields;
}

const TW::RH::Common::Json::Fields<MercenariesInfoController>& MercenariesInfoController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using M = MercenariesInfoController;
  static const auto fields =
      MakeFields<M>(Field("labelTemplate", &M::labelTemplate), Field("currencyImages", &M::currencyImages));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries
