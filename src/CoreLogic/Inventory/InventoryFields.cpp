// The field lists of Inventory's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Inventory/InventoryState.h"

namespace TW::RH::CoreLogic::Inventory {

const Json::Fields<MaterialState>& MaterialState::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<MaterialState>(Field("Quantity", &MaterialState::Quantity), Field("ID", &MaterialState::ID));
  return fields;
}

const Json::Fields<InventoryState>& InventoryState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<InventoryState>(Field("Materials", &InventoryState::Materials),
                                                        Field("Equipment", &InventoryState::Equipment));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Inventory
