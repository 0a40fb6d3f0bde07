// The field lists of TopBar's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/TopBar/BattleTopBarController.h"

namespace TW::RH::ScenicLogic::Battle::UI::TopBar {

const Json::Fields<BattleTopBarController>& BattleTopBarController::JsonFields() {
  using namespace Json;
  using B = BattleTopBarController;
  static const auto fields =
      MakeFields<B>(Field("experienceProgression", &B::experiencePath_), Field("bossHealth", &B::bossPath_),
                    Field("fullFillTime", &B::fullFillTime_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::TopBar
