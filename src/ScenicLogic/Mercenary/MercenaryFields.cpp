// The field lists of Mercenary's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Mercenary/MercenariesController.h"

namespace TW::RH::ScenicLogic::Mercenary {

const Json::Fields<MercenariesController>& MercenariesController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<MercenariesController>(Field("mercenaries", &MercenariesController::mercenaries));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Mercenary
