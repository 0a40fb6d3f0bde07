// The field lists of Player's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Player/AnimationEvents.h"
#include "ScenicLogic/Battle/Player/DamageCooldownController.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentPetController.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentWeaponController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetBattleController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetPlacement.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraShakeController.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"
#include "ScenicLogic/Battle/Player/PlayerAbilitiesController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"
#include "ScenicLogic/Battle/Player/PlayerFxController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"

namespace TW::RH::ScenicLogic::Battle::Player {

// The list is a function-local static: it is built on the first call, once even if several threads
// race, and the returned reference stays valid until static destruction. Being a static member,
// the function may name private members such as animation_. The other JsonFields functions here
// are built the same way.
const Json::Fields<AnimationEvents>& AnimationEvents::JsonFields() {
  using namespace Json;
  using A = AnimationEvents;
  // Key text and member name are independent: _playerShootingController belongs to shooting_.
  // Renaming the member leaves the JSON untouched, while editing the string means data stored
  // under the old key no longer matches.
  static const auto fields = MakeFields<A>(
      Field("_playerAnimationController", &A::animation_), Field("_playerShootingController", &A::shooting_),
      Field("_playerAudioController", &A::audio_), Field("_weaponView", &A::weaponView_));
  return fields;
}

const Json::Fields<DamageCooldownController>& DamageCooldownController::JsonFields() {
  using namespace Json;
  // The trailing underscore belongs to the member only and is not part of the key.
  static const auto fields =
      MakeFields<DamageCooldownController>(Field("duration", &DamageCooldownController::duration_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

const Json::Fields<EquipmentPetController>& EquipmentPetController::JsonFields() {
  using namespace Json;
  using E = EquipmentPetController;
  // These keys have no leading underscore, while others such as _leftParent do. Neither style can
  // be derived from the member name, so a key has to be copied exactly as the data spells it.
  static const auto fields = MakeFields<E>(Field("battleCommonResources", &E::battleCommonResources_),
                                           Field("positionController", &E::positionController_));
  return fields;
}

const Json::Fields<PetBattleController>& PetBattleController::JsonFields() {
  using namespace Json;
  // Without arguments MakeFields gives a list with no fields, so this type adds no keys of its
  // own, yet callers still get a valid reference to a list.
  static const auto fields = MakeFields<PetBattleController>();
  return fields;
}

const Json::Fields<PetPositionController>& PetPositionController::JsonFields() {
  using namespace Json;
  using P = PetPositionController;
  // Each key must stay paired with the member of its own side. The compiler checks that the
  // pointer belongs to the class, not that the string fits it.
  static const auto fields =
      MakeFields<P>(Field("_leftParent", &P::leftParent_), Field("_rightParent", &P::rightParent_));
  return fields;
}

const Json::Fields<PetScaleController>& PetScaleController::JsonFields() {
  using namespace Json;
  using P = PetScaleController;
  // Key and member share their text here, but they are still separate: a renamed member needs its
  // pointer changed and the string kept.
  static const auto fields = MakeFields<P>(Field("meta", &P::meta), Field("battle", &P::battle));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

const Json::Fields<CameraMovingController>& CameraMovingController::JsonFields() {
  using namespace Json;
  using C = CameraMovingController;
  // Four of these keys form default and ultimate pairs, one for the camera delta and one for the
  // field of view. Crossing the two members of a pair would still compile where their types agree,
  // so check both halves of a line when editing it.
  static const auto fields =
      MakeFields<C>(Field("defaultCameraDelta", &C::defaultCameraDelta_),
                    Field("ultimateCameraDelta", &C::ultimateCameraDelta_),
                    Field("defaultFieldOfView", &C::defaultFieldOfView_),
                    Field("ultimateFieldOfView", &C::ultimateFieldOfView_),
                    Field("changeStateSpeed", &C::changeStateSpeed_),
                    Field("changeFieldOfViewSpeed", &C::changeFieldOfViewSpeed_),
                    Field("_camera", &C::camera_), Field("_transform", &C::transform_),
                    Field("_offsetSpeed", &C::offsetSpeed_), Field("_cameraOffset", &C::cameraOffset_));
  return fields;
}

const Json::Fields<CameraShakeController>& CameraShakeController::JsonFields() {
  using namespace Json;
  // The member offsets has no trailing underscore, so here the key and the member read alike.
  static const auto fields =
      MakeFields<CameraShakeController>(Field("offsets", &CameraShakeController::offsets));
  return fields;
}

const Json::Fields<PlayerMovingController>& PlayerMovingController::JsonFields() {
  using namespace Json;
  using P = PlayerMovingController;
  // The text speedRotation is also the start of speedRotationToStop, so a search and replace on
  // the shorter key would damage the longer one. The two are separate values with separate
  // members.
  static const auto fields = MakeFields<P>(
      Field("speedMultiplier", &P::speedMultiplier_), Field("speedRotation", &P::speedRotation_),
      Field("speedRotationToStop", &P::speedRotationToStop_), Field("rigidity", &P::rigidity_),
      Field("_rigidbody", &P::rigidbody_), Field("_player", &P::player_),
      Field("_movingCollider", &P::movingCollider_), Field("_pointerController", &P::pointerController_));
  return fields;
}

const Json::Fields<PointerController>& PointerController::JsonFields() {
  using namespace Json;
  // Keys need to be unique only within one type's list, so a name as general as speed does not
  // collide with the keys of other components.
  static const auto fields = MakeFields<PointerController>(
      Field("maxDistance", &PointerController::maxDistance_), Field("speed", &PointerController::speed_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving

namespace TW::RH::ScenicLogic::Battle::Player {

const Json::Fields<PlayerAbilitiesController>& PlayerAbilitiesController::JsonFields() {
  using namespace Json;
  using P = PlayerAbilitiesController;
  // A member added to the class stays out of this list until a Field for it is added here; nothing
  // collects members automatically.
  static const auto fields =
      MakeFields<P>(Field("containers", &P::containers_), Field("effectParents", &P::effectParents_));
  return fields;
}

const Json::Fields<PlayerAnimationController>& PlayerAnimationController::JsonFields() {
  using namespace Json;
  // This list is empty too: whatever members the class holds, none of them is bound to a JSON key
  // by this function.
  static const auto fields = MakeFields<PlayerAnimationController>();
  return fields;
}

const Json::Fields<PlayerController>& PlayerController::JsonFields() {
  using namespace Json;
  using P = PlayerController;
  // Extend starts from the list of CharacterController, so the keys shared by characters are kept
  // in one place and only the hero's own are named here. The spelling hpBartTarget is part of the
  // data format; correcting the string would break the match with data that uses it.
  static const auto fields =
      Extend<P>(CharacterController::JsonFields(), Field("moving", &P::moving_), Field("audio", &P::audio_),
                Field("_damageCooldownController", &P::damageCooldownController_),
                Field("hpBartTarget", &P::hpBartTarget_));
  return fields;
}

const Json::Fields<PlayerFxController>& PlayerFxController::JsonFields() {
  using namespace Json;
  using P = PlayerFxController;
  // The spellings resurectionEffect and getCrystallEffect are keys as well and have to match the
  // data letter for letter. highlightDelay and highlightDuration time the rim flash in
  // OnDamageReceived, starting from 0 and 0.3 in a new object. Despite its name, rimMaterial
  // refers to a MeshRenderer, whose material is then changed.
  static const auto fields = Extend<P>(
      CharacterFxController::JsonFields(), Field("levelUp", &P::levelUp_),
      Field("healEffect", &P::healEffect_), Field("resurectionEffect", &P::resurectionEffect_),
      Field("getCrystallEffect", &P::getCrystallEffect_), Field("stepsDustEffect", &P::stepsDustEffect_),
      Field("ultimateEffect", &P::ultimateEffect_), Field("highlightDelay", &P::highlightDelay_),
      Field("highlightDuration", &P::highlightDuration_), Field("rimMaterial", &P::rimMaterial_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player

namespace TW::RH::ScenicLogic::Battle::Player::Shooting {

const Json::Fields<PlayerShootingController>& PlayerShootingController::JsonFields() {
  using namespace Json;
  using P = PlayerShootingController;
  // speedRotation is a key of PlayerMovingController as well; the two lists are separate, so
  // changing one value leaves the other alone. Members without a trailing underscore, such as
  // shootAngle, sit beside ones that have it, and the keys follow neither form consistently.
  static const auto fields = MakeFields<P>(
      Field("speedRotation", &P::speedRotation), Field("shootAngle", &P::shootAngle),
      Field("sqrDistanceToIgnoreRotation", &P::sqrDistanceToIgnoreRotation),
      Field("_transform", &P::transform_), Field("playerEmitterController", &P::playerEmitterController_),
      Field("_weaponView", &P::weaponView_), Field("_playerAnimationController", &P::animation_),
      Field("heroShootingZone", &P::heroShootingZone_),
      Field("shootingZoneBaseColor", &P::shootingZoneBaseColor),
      Field("shootingZoneActiveColor", &P::shootingZoneActiveColor));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Shooting

namespace TW::RH::ScenicLogic::Battle::Player {

const Json::Fields<WeaponController>& WeaponController::JsonFields() {
  using namespace Json;
  // Both values belong to the weapon's own record, not to WeaponViewController, whose list below
  // is empty.
  static const auto fields = MakeFields<WeaponController>(Field("fxParent", &WeaponController::fxParent),
                                                          Field("fxName", &WeaponController::fxName));
  return fields;
}

const Json::Fields<WeaponViewController>& WeaponViewController::JsonFields() {
  using namespace Json;
  // No fields are bound here, so a value meant to be authored for this class needs a Field first.
  static const auto fields = MakeFields<WeaponViewController>();
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

const Json::Fields<WeaponPoints>& WeaponPoints::JsonFields() {
  using namespace Json;
  // weaponType passes EnumByName as a third argument, which the plain fields lack. The other
  // records here that hold a weapon type pass the same one, so that the type takes the same form
  // in all of them.
  static const auto fields = MakeFields<WeaponPoints>(
      Field("weaponType", &WeaponPoints::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
      Field("points", &WeaponPoints::points), Field("worldPositionStays", &WeaponPoints::worldPositionStays));
  return fields;
}

const Json::Fields<WeaponTemplates>& WeaponTemplates::JsonFields() {
  using namespace Json;
  // The key is template, but the member is called weaponTemplate because template is a reserved
  // word in C++ and cannot name a member.
  static const auto fields = MakeFields<WeaponTemplates>(
      Field("weaponType", &WeaponTemplates::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
      Field("template", &WeaponTemplates::weaponTemplate));
  return fields;
}

const Json::Fields<WeaponAnimator>& WeaponAnimator::JsonFields() {
  using namespace Json;
  // The record pairs one weapon type with one animatorController; EnumByName has to be given the
  // same enum type as the member it converts.
  static const auto fields = MakeFields<WeaponAnimator>(
      Field("weaponType", &WeaponAnimator::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
      Field("animatorController", &WeaponAnimator::animatorController));
  return fields;
}

const Json::Fields<WeaponSetting>& WeaponSetting::JsonFields() {
  using namespace Json;
  // weapon and weaponType are two distinct keys although one begins with the other, so match whole
  // keys when editing data.
  static const auto fields = MakeFields<WeaponSetting>(
      Field("weaponType", &WeaponSetting::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
      Field("weapon", &WeaponSetting::weapon));
  return fields;
}

const Json::Fields<EquipmentWeaponController>& EquipmentWeaponController::JsonFields() {
  using namespace Json;
  using B = EquipmentWeaponController;
  // Of the four plural keys, templates alone has no leading underscore. Adding a key here also
  // extends the two lists below that are built from this one.
  static const auto fields =
      MakeFields<B>(Field("_weaponViewController", &B::weaponViewController_),
                    Field("shooting", &B::shooting_), Field("_animationController", &B::animationController_),
                    Field("_weapons", &B::weapons_), Field("templates", &B::templates_),
                    Field("_animators", &B::animators_), Field("_weaponSettings", &B::weaponSettings_));
  return fields;
}

const Json::Fields<BattleEquipmentWeaponController>& BattleEquipmentWeaponController::JsonFields() {
  using namespace Json;
  // Extend without further fields takes over the base's keys unchanged, but in a list typed for
  // this class. Calling the base function inside the initializer finishes the base list first, so
  // it is also destroyed later than this one.
  static const auto fields = Extend<BattleEquipmentWeaponController>(EquipmentWeaponController::JsonFields());
  return fields;
}

const Json::Fields<PatrolmanBattleEquipmentWeaponController>&
PatrolmanBattleEquipmentWeaponController::JsonFields() {
  using namespace Json;
  // The base is EquipmentWeaponController, not BattleEquipmentWeaponController, so a key added
  // only to the latter's list would not appear here.
  static const auto fields =
      Extend<PatrolmanBattleEquipmentWeaponController>(EquipmentWeaponController::JsonFields());
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment

namespace TW::RH::ScenicLogic::Battle::Player {

const Json::Fields<EmittersController>& EmittersController::JsonFields() {
  using namespace Json;
  // The order of emmiters in the data matters, because GetEmitter picks by index: a wave of 3
  // begins at element 0, a wave of 2 at element 1. The doubled m is part of the key.
  static const auto fields = MakeFields<EmittersController>(Field("angle", &EmittersController::angle),
                                                            Field("emmiters", &EmittersController::emmiters));
  return fields;
}

const Json::Fields<DiagonalEmitter>& DiagonalEmitter::JsonFields() {
  using namespace Json;
  // The key is the singular emmiter, unlike the group's emmiters. isRight becomes the factor from
  // Sign: true gives 1, false gives -1, and a new record starts as true.
  static const auto fields = MakeFields<DiagonalEmitter>(Field("emmiter", &DiagonalEmitter::emmiter),
                                                         Field("isRight", &DiagonalEmitter::isRight));
  return fields;
}

const Json::Fields<WeaponEmitters>& WeaponEmitters::JsonFields() {
  using namespace Json;
  using W = WeaponEmitters;
  // front and back each refer to a single group, while side is a list of groups and diagonal a
  // list of records with their own field list, each holding one emitter and its direction.
  static const auto fields = MakeFields<W>(Field("front", &W::front), Field("diagonal", &W::diagonal),
                                           Field("back", &W::back), Field("side", &W::side));
  return fields;
}

const Json::Fields<PlayerEmitterController::PlayerWeaponEmitter>&
PlayerEmitterController::PlayerWeaponEmitter::JsonFields() {
  using namespace Json;
  using E = PlayerWeaponEmitter;
  // A new record starts with Dual_Revolvers as its type, so that value alone does not show that
  // the data named a weapon.
  static const auto fields =
      MakeFields<E>(Field("weaponType", &E::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
                    Field("emitter", &E::emitter));
  return fields;
}

const Json::Fields<PlayerEmitterController>& PlayerEmitterController::JsonFields() {
  using namespace Json;
  using P = PlayerEmitterController;
  // The order of emitters matters when a weapon type occurs twice: GetEmitters returns the first
  // match, so of entries for types A, B and A the third is not reached.
  static const auto fields =
      MakeFields<P>(Field("emitters", &P::emitters), Field("baseEmitter", &P::baseEmitter));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
