// The field lists of Abilities's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"
#include "ScenicLogic/Battle/Abilities/HolyEffectController.h"
#include "ScenicLogic/Battle/Abilities/PetEffectContainer.h"
#include "ScenicLogic/Battle/Abilities/UltimateAbility.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

const Json::Fields<EmitterInfo>& EmitterInfo::JsonFields() {
  using namespace Json;
  // The key "emmiter" is spelled like the member; changing the string would stop existing content
  // from reaching the field.
  static const auto fields = MakeFields<EmitterInfo>(
      Field("emmiter", &EmitterInfo::emmiter), Field("projectileSettings", &EmitterInfo::projectileSettings));
  return fields;
}

const Json::Fields<HolyEffectController>& HolyEffectController::JsonFields() {
  using namespace Json;
  using H = HolyEffectController;
  // The key strings, not the member names, tie these fields to the content, so a member can be
  // renamed as long as its string stays.
  static const auto fields = MakeFields<H>(Field("holyTouchEmmiters", &H::holyTouchEmmiters_),
                                           Field("deathNovaEmmiters", &H::deathNovaEmmiters_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Abilities

namespace TW::RH::ScenicLogic::Battle::Abilities {

const Json::Fields<EffectContainer>& EffectContainer::JsonFields() {
  using namespace Json;
  using E = EffectContainer;
  // Both kinds are given by enumerator name, and "_containerKind" has a leading underscore that
  // "effectKind" lacks. Together they identify an area: ContainersByKinds::Build throws
  // std::invalid_argument when two live areas in its list share the pair.
  static const auto fields = MakeFields<E>(
      Field("elements", &E::elements_), Field("effectKind", &E::effectKind_, EnumByName<ActiveEffectKind>()),
      Field("_containerKind", &E::containerKind_, EnumByName<ActiveEffectContainerKind>()));
  return fields;
}

const Json::Fields<PetEffectContainer>& PetEffectContainer::JsonFields() {
  using namespace Json;
  using P = PetEffectContainer;
  // These are the same two kind keys as in EffectContainer, without "elements"; a change to either
  // key has to be made in both lists to keep the formats alike.
  static const auto fields =
      MakeFields<P>(Field("effectKind", &P::effectKind_, EnumByName<ActiveEffectKind>()),
                    Field("_containerKind", &P::containerKind_, EnumByName<ActiveEffectContainerKind>()));
  return fields;
}

const Json::Fields<UltimateStatValue>& UltimateStatValue::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<UltimateStatValue>(
      Field("upgradeType", &UltimateStatValue::upgradeType, EnumByName<UpgradeType>()),
      Field("multiplier", &UltimateStatValue::multiplier));
  return fields;
}

const Json::Fields<UltimateAbility>& UltimateAbility::JsonFields() {
  using namespace Json;
  // ListOf applies the by-name conversion to each element, so "effectKinds" is an array of names.
  // They are names of EffectKind, not of the ActiveEffectKind that the effect containers use.
  static const auto fields = MakeFields<UltimateAbility>(
      Field("ultimateStatValues", &UltimateAbility::ultimateStatValues),
      Field("effectKinds", &UltimateAbility::effectKinds, ListOf(EnumByName<EffectKind>())));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
