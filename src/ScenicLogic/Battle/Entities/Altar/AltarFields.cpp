// The field lists of Altar's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Altar {

const Json::Fields<MercenaryAltarController>& MercenaryAltarController::JsonFields() {
  using namespace Json;
  using A = MercenaryAltarController;
  static const auto fields = MakeFields<A>(Field("_statueSceneNode", &A::statueSceneNode_),
                                           Field("mercenaryPoints", &A::mercenaryPoints));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Altar
