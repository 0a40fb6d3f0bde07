// The field lists of UI's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"

namespace TW::RH::ScenicLogic::Battle::UI {

const Json::Fields<BattleUIController>& BattleUIController::JsonFields() {
  using namespace Json;
  using B = BattleUIController;
  static const auto fields = MakeFields<B>(Field("hud", &B::hud_), Field("joystick", &B::joystickPath_),
                                           Field("debugBattleInfoPrefab", &B::debugBattleInfoPrefab_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI

namespace TW::RH::ScenicLogic::Battle::UI {

const Json::Fields<LevelsToUnlockIconsItem>& LevelsToUnlockIconsItem::JsonFields() {
  using namespace Json;
  using I = LevelsToUnlockIconsItem;
  static const auto fields =
      MakeFields<I>(Field("battleWindowType", &I::battleWindowType,
                          EnumByName<Controllers::BattleWindowButtons::BattleWindowType>()),
                    Field("key", &I::key));
  return fields;
}

const Json::Fields<LevelsToUnlockIcons>& LevelsToUnlockIcons::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LevelsToUnlockIcons>(Field("items", &LevelsToUnlockIcons::items));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

const Json::Fields<SpriteByCurrency>& SpriteByCurrency::JsonFields() {
  using namespace Json;
  using S = SpriteByCurrency;
  static const auto fields = MakeFields<S>(
      Field("currencyType", &S::CurrencyType, EnumByNumber<CoreLogic::Currency::CurrencyType>()),
      Field("sprite", &S::Sprite));
  return fields;
}

const Json::Fields<MercenariesInfoController>& MercenariesInfoController::JsonFields() {
  using namespace Json;
  using M = MercenariesInfoController;
  static const auto fields =
      MakeFields<M>(Field("labelTemplate", &M::labelTemplate), Field("currencyImages", &M::currencyImages));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

const Json::Fields<BattlePassWindow>& BattlePassWindow::JsonFields() {
  using namespace Json;
  using W = BattlePassWindow;
  static const auto fields = MakeFields<W>(
      Field("separator", &W::separatorSettings_), Field("notice", &W::noticeSettings_),
      Field("titleLocalizationKey", &W::titleLocalizationKey_),
      Field("battlePassIcons", &W::battlePassIconsPath_), Field("inventoryIcons", &W::inventoryIconsPath_),
      Field("promoAssets", &W::promoAssetsPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

const Json::Fields<TalentsScreen::SlotColorSetting>& TalentsScreen::SlotColorSetting::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<SlotColorSetting>(Field("type", &SlotColorSetting::type, EnumByName<SlotColorType>()),
                                   Field("backgroundSmall", &SlotColorSetting::backgroundSmall),
                                   Field("background", &SlotColorSetting::background));
  return fields;
}

const Json::Fields<TalentsScreen::SlotColorSettings>& TalentsScreen::SlotColorSettings::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<SlotColorSettings>(Field("settings", &SlotColorSettings::settings));
  return fields;
}

const Json::Fields<TalentsScreen>& TalentsScreen::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<TalentsScreen>(
      Field("spritesResource", &TalentsScreen::spritesResource_),
      Field("talentsView", &TalentsScreen::talentsView_), Field("upgradeView", &TalentsScreen::upgradeView_),
      Field("colorSettings", &TalentsScreen::colorSettings_),
      Field("closeButton", &TalentsScreen::closeButton_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
