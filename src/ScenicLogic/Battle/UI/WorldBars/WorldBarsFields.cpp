// The field lists of WorldBars's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldHealthBar.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldResistsInfoBar.h"

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

// As a member function this can list the private template_, whose key has no underscore. Services
// and pool state are left out. The count must be read before Initialize, which sizes the pool from
// it once.
const Json::Fields<DamageTextMetaController>& DamageTextMetaController::JsonFields() {
  using namespace Json;
  using D = DamageTextMetaController;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The nine colours share one type, so a key paired with the wrong colour would still
  // compile.
  static const auto fields = MakeFields<D>(
      Field("healColor", &D::healColor), Field("damageColor", &D::damageColor),
      Field("criticalColor", &D::criticalColor), Field("missColor", &D::missColor),
      Field("headshotColor", &D::headshotColor), Field("blazeColor", &D::blazeColor),
      Field("poisonColor", &D::poisonColor), Field("boltColor", &D::boltColor),
      Field("iceColor", &D::iceColor), Field("count", &D::count), Field("template", &D::template_));
  return fields;
}

const Json::Fields<WorldHealthBarController>& WorldHealthBarController::JsonFields() {
  using namespace Json;
  using C = WorldHealthBarController;
  // Keys drop the members' trailing underscore. They are separate strings, so renaming a member
  // leaves the JSON format alone, while changing a key breaks existing data.
  static const auto fields = MakeFields<C>(Field("playerHealthBar", &C::playerHealthBar_),
                                           Field("enemyHealthBar", &C::enemyHealthBar_),
                                           Field("damageTextMetaController", &C::damageTextMetaController_));
  return fields;
}

const Json::Fields<ResistIconSetting>& ResistIconSetting::JsonFields() {
  using namespace Json;
  using R = ResistIconSetting;
  // Here keys and member names match exactly.
  static const auto fields =
      MakeFields<R>(Field("resistName", &R::resistName), Field("resistSprite", &R::resistSprite),
                    Field("weaknessSprite", &R::weaknessSprite));
  return fields;
}

const Json::Fields<WorldResistsInfoBarFactory>& WorldResistsInfoBarFactory::JsonFields() {
  using namespace Json;
  using F = WorldResistsInfoBarFactory;
  // A new member stays out of the JSON until it is listed here.
  static const auto fields =
      MakeFields<F>(Field("template", &F::template_), Field("iconsSettings", &F::iconsSettings_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
