// The field lists of Battle's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/BattleController.h"

namespace TW::RH::ScenicLogic::Battle {

const Json::Fields<BattleController>& BattleController::JsonFields() {
  using namespace Json;
  using B = BattleController;
  static const auto fields =
      MakeFields<B>(Field("stageLoader", &B::stageLoader_), Field("_uiController", &B::uiController_),
                    Field("damageEffectMetaController", &B::damageEffectMetaController_),
                    Field("environmentEffectMetaController", &B::environmentEffectMetaController_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle
