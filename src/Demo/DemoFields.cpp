// The field lists of Demo's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Demo/AngelTestFX.h"
#include "Demo/Flythrough.h"
#include "Demo/FuriousWerewolf_Death.h"
#include "Demo/MenuButton.h"
#include "Demo/ObjectFogController.h"
#include "Demo/TestDieSpawn.h"
#include "Engine/Ui/WidgetFields.h"

namespace TW::RH {

// The timings are constants of the class and have no keys here, so scene data can change what is
// shown but not when.
const TW::RH::Common::Json::Fields<AngelTestFX>& AngelTestFX::JsonFields() {
  using namespace TW::RH::Common::Json;
  using A = AngelTestFX;
  // Built once, on the first call, and kept for the rest of the program, so the returned reference
  // stays valid. The other lists here work the same way.
  static const auto fields =
      MakeFields<A>(Field("SkinMeshRend", &A::SkinMeshRend), Field("AngelStartPS", &A::AngelStartPS),
                    Field("AngelIdlePS", &A::AngelIdlePS), Field("AngelEndPS", &A::AngelEndPS));
  return fields;
}

// baseSunTransform has no key because Start takes it from the sun. moveSpeed has one, but Update
// overwrites it each frame with the walking or running speed, so an authored value does not last.
const TW::RH::Common::Json::Fields<Flythrough>& Flythrough::JsonFields() {
  using namespace TW::RH::Common::Json;
  using F = Flythrough;
  static const auto fields =
      MakeFields<F>(Field("lookSpeed", &F::lookSpeed), Field("moveSpeed", &F::moveSpeed),
                    Field("rotationX", &F::rotationX), Field("rotationY", &F::rotationY),
                    Field("sun", &F::sun), Field("mycamera", &F::mycamera), Field("sunX", &F::sunX),
                    Field("sunY", &F::sunY), Field("sunZ", &F::sunZ), Field("defaultFov", &F::defaultFov));
  return fields;
}

// The key is "renderer" although the member is renderer_ and holds a list. The member is private,
// which a static member function may still name.
const TW::RH::Common::Json::Fields<FuriousWerewolf_Death>& FuriousWerewolf_Death::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<FuriousWerewolf_Death>(Field("renderer", &FuriousWerewolf_Death::renderer_));
  return fields;
}

const TW::RH::Common::Json::Fields<GlobalObjectFogController>& GlobalObjectFogController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using G = GlobalObjectFogController;
  static const auto fields = MakeFields<G>(Field("cam", &G::cam));
  return fields;
}

// Scene data has to use the spelling "overridedFromGlobalController" exactly, since the key is
// matched as text and not derived from the member.
const TW::RH::Common::Json::Fields<ObjectFogController>& ObjectFogController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using O = ObjectFogController;
  static const auto fields =
      MakeFields<O>(Field("renderer", &O::renderer),
                    Field("overridedFromGlobalController", &O::overridedFromGlobalController));
  return fields;
}

const TW::RH::Common::Json::Fields<DestroyPS>& DestroyPS::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<DestroyPS>(Field("isEndDie", &DestroyPS::isEndDie));
  return fields;
}

// As with the werewolf's renderers, the key "animationSet" drops the member's trailing underscore;
// renaming the member leaves existing data readable as long as the key stays.
const TW::RH::Common::Json::Fields<MobAnimateStateManager>& MobAnimateStateManager::JsonFields() {
  using namespace TW::RH::Common::Json;
  using M = MobAnimateStateManager;
  static const auto fields =
      MakeFields<M>(Field("PSCount", &M::PSCount), Field("animationSet", &M::animationSet_));
  return fields;
}

const TW::RH::Common::Json::Fields<TestDieSpawn>& TestDieSpawn::JsonFields() {
  using namespace TW::RH::Common::Json;
  using T = TestDieSpawn;
  static const auto fields =
      MakeFields<T>(Field("PlayerPref", &T::PlayerPref), Field("MobTemplate", &T::MobTemplate),
                    Field("SpawnPoints", &T::SpawnPoints));
  return fields;
}

// Starts from the base widget's list and adds five keys of its own, so a button template can also
// set whatever a plain widget accepts. The text, the button and the base colour have no keys
// because Bind finds them at run time.
const Common::Json::Fields<MenuButton>& MenuButton::JsonFields() {
  using Engine::Ui::TemplateField;
  static const auto fields = Common::Json::Extend<MenuButton>(
      Engine::Ui::Widget::JsonFields(), TemplateField("normalColor", &MenuButton::normalColor_),
      TemplateField("highlightedColor", &MenuButton::highlightedColor_),
      TemplateField("pressedColor", &MenuButton::pressedColor_),
      TemplateField("disabledColor", &MenuButton::disabledColor_),
      TemplateField("colorMultiplier", &MenuButton::colorMultiplier_));
  return fields;
}

}  // namespace TW::RH
