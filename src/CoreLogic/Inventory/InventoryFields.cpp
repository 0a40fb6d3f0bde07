// The field lists of Inventory's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Inventory/InventoryState.h"

namespace TW::RH::CoreLogic::Inventory {

const TW::RH::Common::Json::Fields<MaterialState>& MaterialState::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<MaterialState>(Field("Quantity", &MaterialState::Quantity), Field("ID", &MaterialState::ID));
  return fields;
}

const TW::RH::Common::Json::Fields<InventoryState>& InventoryState::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<InventoryState>(Field("Materials", &InventoryState::Materials),
                                                        Field("Equipment", &InventoryState::Equipment));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Inventory
