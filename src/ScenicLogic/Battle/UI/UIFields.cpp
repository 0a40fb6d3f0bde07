// The field lists of UI's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"

namespace TW::RH::ScenicLogic::Battle::UI {

const TW::RH::Common::Json::Fields<BattleUIController>& BattleUIController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using B = BattleUIController;
  static const auto fields = MakeFields<B>(Field("hud", &B::hud_), Field("joystick", &B::joystickPath_),
                                           Field("debugBattleInfoPrefab", &B::debugBattleInfoPrefab_));
  return fields;
}

const TW::RH::Common::Json::Fields<LevelsToUnlockIconsItem>& LevelsToUnlockIconsItem::JsonFields() {
  using namespace TW::RH::Common::Json;
  using I = LevelsToUnlockIconsItem;
  static const auto fields = MakeFields<I>(
      Field("battleWindowType", &I::battleWindowType,
            EnumByName(
                TW::RH::Common::EnumNameTable<Controllers::BattleWindowButtons::BattleWindowType>::kNames)),
      Field("key", &I::key));
  return fields;
}

const TW::RH::Common::Json::Fields<LevelsToUnlockIcons>& LevelsToUnlockIcons::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<LevelsToUnlockIcons>(Field("items", &LevelsToUnlockIcons::items));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
