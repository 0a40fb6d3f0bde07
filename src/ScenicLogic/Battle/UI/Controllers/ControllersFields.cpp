// The field lists of Controllers's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/Battle/UI/Controllers/OpenInventoryController.h"
#include "ScenicLogic/Battle/UI/Controllers/RedirectButton.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateButtonController.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateCooldown.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateVignette.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

// Each entry ties a JSON key to the member it stands for, and the two names need not agree:
// "levelsToUnlockIcons" goes with levelsToUnlockIconsPath_. A member can be renamed without
// touching the data, but changing a key string cuts off JSON that still uses the old one.
const Json::Fields<SpawnButtonByLevel>& SpawnButtonByLevel::JsonFields() {
  using namespace Json;
  using S = SpawnButtonByLevel;
  // The function-local static is built on the first call and then kept, so the returned reference
  // stays valid and later calls build nothing.
  static const auto fields = MakeFields<S>(
      Field("container", &S::container_), Field("levelsToUnlockIcons", &S::levelsToUnlockIconsPath_),
      Field("buttonByWindowTypes", &S::buttonByWindowTypes_), Field("moveTo", &S::moveTo_),
      Field("moveDuration", &S::moveDuration_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

// "ultimateCooldown" and "cooldown" are separate keys with separate members, so setting one does
// not set the other.
const Json::Fields<UltimateButtonController>& UltimateButtonController::JsonFields() {
  using namespace Json;
  using U = UltimateButtonController;
  static const auto fields = MakeFields<U>(
      Field("ultimateButton", &U::buttonPath_), Field("ultimateCooldown", &U::ultimateCooldown_),
      Field("ultimateAbility", &U::ultimateAbility_), Field("ultimateDuration", &U::ultimateDuration_),
      Field("cooldown", &U::cooldown_));
  return fields;
}

const Json::Fields<UltimateCooldown>& UltimateCooldown::JsonFields() {
  using namespace Json;
  using U = UltimateCooldown;
  // MakeFields gets these four keys alone; no other type's list is joined in, unlike the lists
  // below that extend Widget's.
  static const auto fields =
      MakeFields<U>(Field("root", &U::rootPath_), Field("image", &U::imagePath_),
                    Field("text", &U::textPath_), Field("updateDelaySec", &U::updateDelaySec_));
  return fields;
}

const Json::Fields<UltimateVignette>& UltimateVignette::JsonFields() {
  using namespace Json;
  using U = UltimateVignette;
  static const auto fields =
      MakeFields<U>(Field("vignette", &U::vignettePath_), Field("activeAlpha", &U::activeAlpha_),
                    Field("duration", &U::duration_));
  return fields;
}

// Extend starts from Widget's list, so this type keeps the base widget's keys beside its own four.
// Built without that list, it would lose them.
const Json::Fields<AnimatedSlider>& AnimatedSlider::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Json::Extend<AnimatedSlider>(
      Engine::Ui::Widget::JsonFields(), TemplateField("format", &AnimatedSlider::format),
      TemplateField("animationDuration", &AnimatedSlider::animationDuration),
      TemplateField("slider", &AnimatedSlider::slider_),
      TemplateField("progress", &AnimatedSlider::progress_));
  return fields;
}

const Json::Fields<OpenInventoryController>& OpenInventoryController::JsonFields() {
  using Engine::Ui::TemplateField;
  // Calling Widget::JsonFields() inside the initializer builds the base list before this one,
  // whichever type is asked for first.
  static const auto fields = Json::Extend<OpenInventoryController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("open", &OpenInventoryController::open_));
  return fields;
}

const Json::Fields<RedirectButton>& RedirectButton::JsonFields() {
  using Engine::Ui::TemplateField;
  // A key added to Widget's list reaches this type with no change here; only "urlKey" is its own.
  static const auto fields = Json::Extend<RedirectButton>(Engine::Ui::Widget::JsonFields(),
                                                          TemplateField("urlKey", &RedirectButton::urlKey_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
