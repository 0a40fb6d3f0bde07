// The field lists of DamageEffect's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightning.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ShieldEffects.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

const Json::Fields<FX_ChainLightning>& FX_ChainLightning::JsonFields() {
  using namespace Json;
  using F = FX_ChainLightning;
  // Built once, on the first call, and alive until the program ends, so callers may keep the
  // returned reference. The other lists below work the same way.
  static const auto fields =
      MakeFields<F>(Field("line", &F::line_), Field("flash", &F::flash_), Field("damageFX", &F::damageFX_),
                    Field("strikeTimeout", &F::strikeTimeout_));
  return fields;
}

const Json::Fields<FX_Freeze_Controller>& FX_Freeze_Controller::JsonFields() {
  using namespace Json;
  using F = FX_Freeze_Controller;
  // The quoted keys are what the JSON holds; a member can be renamed freely, but changing a key
  // cuts off existing data.
  static const auto fields =
      MakeFields<F>(Field("mainParticle", &F::mainParticle_), Field("subParticles", &F::subParticles_));
  return fields;
}

const Json::Fields<ShieldDown>& ShieldDown::JsonFields() {
  using namespace Json;
  // As a static member of the class, this function may name the private `ps_`.
  static const auto fields = MakeFields<ShieldDown>(Field("ps", &ShieldDown::ps_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

const Json::Fields<DamageEffectParent>& DamageEffectParent::JsonFields() {
  using namespace Json;
  // The kind is stored by its enumerator's name, so reordering `ActiveEffectKind` leaves data
  // valid while renaming an enumerator does not.
  static const auto fields =
      MakeFields<DamageEffectParent>(Field("kind", &DamageEffectParent::kind, EnumByName<ActiveEffectKind>()),
                                     Field("parent", &DamageEffectParent::parent));
  return fields;
}

const Json::Fields<DamageEffectController>& DamageEffectController::JsonFields() {
  using namespace Json;
  // Only the configured places are listed. The running effects and the departed ones are runtime
  // state and take no part in reading or writing.
  static const auto fields =
      MakeFields<DamageEffectController>(Field("effectParents", &DamageEffectController::effectParents_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
