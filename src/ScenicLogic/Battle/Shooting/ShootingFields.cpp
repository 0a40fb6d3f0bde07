// The field lists of Shooting's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Shooting/AssetReferenceConverter.h"
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"
#include "ScenicLogic/Battle/Shooting/ProjectileAbilityEffects.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Battle/Shooting/TrailRendererController.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

// Being a static member lets this function take pointers to the private fields. The other
// component types below rely on the same access.
const Json::Fields<ExpandingProjectileController>& ExpandingProjectileController::JsonFields() {
  using namespace Json;
  // The list is a function-local static: it is built on the first call, the language makes that
  // first build thread-safe, and every later call returns the same object. The returned reference
  // therefore stays valid until the program shuts down. All the lists below follow this pattern.
  static const auto fields = MakeFields<ExpandingProjectileController>(
      Field("projectile1", &ExpandingProjectileController::projectile1_),
      Field("projectile2", &ExpandingProjectileController::projectile2_),
      Field("lineRenderer", &ExpandingProjectileController::lineRenderer_),
      Field("speed", &ExpandingProjectileController::speed_),
      Field("maxDistance", &ExpandingProjectileController::maxDistance_));
  return fields;
}

// A plain record whose members carry no trailing underscore, so key and member read alike here.
const Json::Fields<AbilityEffect>& AbilityEffect::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AbilityEffect>(Field("kind", &AbilityEffect::kind),
                                                       Field("effects", &AbilityEffect::effects));
  return fields;
}

const Json::Fields<ProjectileAbilityEffects>& ProjectileAbilityEffects::JsonFields() {
  using namespace Json;
  // The key is "effects" as in AbilityEffect, but it belongs to a different record. Keys need to
  // be unique only within one list.
  static const auto fields =
      MakeFields<ProjectileAbilityEffects>(Field("effects", &ProjectileAbilityEffects::effects_));
  return fields;
}

const Json::Fields<ProjectileController>& ProjectileController::JsonFields() {
  using namespace Json;
  // The strings are the content format and the member pointers are the code side. A member can be
  // renamed freely, but changing a string stops existing content from matching it. The order of
  // the calls is the order of the keys when written.
  static const auto fields = MakeFields<ProjectileController>(
      Field("hasCollider", &ProjectileController::hasCollider_),
      Field("projectileRadius", &ProjectileController::projectileRadius_),
      Field("spawnFx", &ProjectileController::spawnFx_), Field("flyFx", &ProjectileController::flyFx_),
      Field("trailRendererController", &ProjectileController::trailRendererController_),
      Field("projectileDespawnDelay", &ProjectileController::projectileDespawnDelay_),
      Field("colliderEnableDelay", &ProjectileController::colliderEnableDelay_));
  return fields;
}

const Json::Fields<ProjectileDespawnDelay>& ProjectileDespawnDelay::JsonFields() {
  using namespace Json;
  // The key is plain "time"; the member's trailing underscore does not appear in content.
  static const auto fields =
      MakeFields<ProjectileDespawnDelay>(Field("time", &ProjectileDespawnDelay::time_));
  return fields;
}

const Json::Fields<ProjectileEmitter>& ProjectileEmitter::JsonFields() {
  using namespace Json;
  // These keys begin with an underscore while the members end with one. Content spells them "_id"
  // and "_radius", so they must not be brought into line with the keys of the other components.
  static const auto fields = MakeFields<ProjectileEmitter>(Field("_id", &ProjectileEmitter::id_),
                                                           Field("_radius", &ProjectileEmitter::radius_));
  return fields;
}

const Json::Fields<TrailRendererController>& TrailRendererController::JsonFields() {
  using namespace Json;
  // Only the handle to the trail is listed. Clear() checks that handle before using it, so content
  // may leave it unset.
  static const auto fields =
      MakeFields<TrailRendererController>(Field("trailRenderer", &TrailRendererController::trailRenderer_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting

namespace TW::RH::ScenicLogic::Battle::Shooting {

const Json::Fields<Projectile>& Projectile::JsonFields() {
  using namespace Json;
  // The keys of this record start with a capital, unlike those of the components above. Trajectory
  // and RotationType take a third argument, EnumByName, so content holds enumerator names instead
  // of numbers: renaming an enumerator breaks content, while reordering the enumerators does not.
  static const auto fields = MakeFields<Projectile>(
      Field("Asset", &Projectile::Asset), Field("Speed", &Projectile::Speed),
      Field("Trajectory", &Projectile::Trajectory, EnumByName<ProjectileTrajectory>()),
      Field("BounceCount", &Projectile::BounceCount), Field("CanReturn", &Projectile::CanReturn),
      Field("DespawnEffect", &Projectile::DespawnEffect),
      Field("EnvironmentEffect", &Projectile::EnvironmentEffect),
      Field("ShootingEnvironmentEffect", &Projectile::ShootingEnvironmentEffect),
      Field("Lifetime", &Projectile::Lifetime), Field("IgnoreObstacle", &Projectile::IgnoreObstacle),
      Field("IgnoreFrame", &Projectile::IgnoreFrame), Field("IgnoreEnemy", &Projectile::IgnoreEnemy),
      Field("IgnoreShield", &Projectile::IgnoreShield), Field("IsSummonEnemy", &Projectile::IsSummonEnemy),
      Field("SinusoidalAmplitude", &Projectile::SinusoidalAmplitude),
      Field("SinusoidalFrequency", &Projectile::SinusoidalFrequency),
      Field("AutoAimingMovingDelay", &Projectile::AutoAimingMovingDelay),
      Field("AutoAimingDistanceToStop", &Projectile::AutoAimingDistanceToStop),
      Field("AutoAimingRotationSpeed", &Projectile::AutoAimingRotationSpeed),
      Field("MaxAmountSummonEnemy", &Projectile::MaxAmountSummonEnemy),
      Field("RotationType", &Projectile::RotationType, EnumByName<ProjectileRotation>()));
  return fields;
}

// The projectile member is an AssetReference, which content writes as a path. Reading this record
// therefore does not give a usable projectile yet; ShootingAssets::LoadShot fills in the pointer
// afterwards.
const Json::Fields<ProjectileSettings>& ProjectileSettings::JsonFields() {
  using namespace Json;
  // The spelling "_emmiterId" is part of the content format and has to stay as it is. It recurs in
  // FXProjectileSettings.
  static const auto fields = MakeFields<ProjectileSettings>(
      Field("projectile", &ProjectileSettings::projectile), Field("angle", &ProjectileSettings::angle),
      Field("_emmiterId", &ProjectileSettings::_emmiterId), Field("deltaX", &ProjectileSettings::deltaX),
      Field("deltaZ", &ProjectileSettings::deltaZ));
  return fields;
}

const Json::Fields<Shot>& Shot::JsonFields() {
  using namespace Json;
  // Inside Shot the name ProjectileSettings means the vector member, which hides the record type
  // of the same name. The pointer here is to that whole list.
  static const auto fields = MakeFields<Shot>(Field("ProjectileSettings", &Shot::ProjectileSettings));
  return fields;
}

const Json::Fields<ShotSettings>& ShotSettings::JsonFields() {
  using namespace Json;
  // Case matters in these keys: "startdelay" is all lower case while "fxDelay" has a capital D.
  static const auto fields = MakeFields<ShotSettings>(Field("shot", &ShotSettings::shot),
                                                      Field("startdelay", &ShotSettings::startdelay),
                                                      Field("fxDelay", &ShotSettings::fxDelay));
  return fields;
}

const Json::Fields<FXProjectileSettings>& FXProjectileSettings::JsonFields() {
  using namespace Json;
  // The effect is named by a plain string and not by an AssetReference, so LoadFXShot has nothing
  // to resolve after reading it.
  static const auto fields = MakeFields<FXProjectileSettings>(
      Field("effectName", &FXProjectileSettings::effectName), Field("angle", &FXProjectileSettings::angle),
      Field("_emmiterId", &FXProjectileSettings::_emmiterId),
      Field("_emmiterIsParentForEffect", &FXProjectileSettings::_emmiterIsParentForEffect));
  return fields;
}

const Json::Fields<FXShot>& FXShot::JsonFields() {
  using namespace Json;
  // The key and the vector start with a lower-case f. FXProjectileSettings with a capital is the
  // accessor function in the same struct, so the pointer must name the lower-case member.
  static const auto fields = MakeFields<FXShot>(Field("fXProjectileSettings", &FXShot::fXProjectileSettings));
  return fields;
}

const Json::Fields<FXShotSettings>& FXShotSettings::JsonFields() {
  using namespace Json;
  // As in FXShot, the lower-case fXShot is the stored reference and FXShot() is the accessor.
  // LoadShotSequence resolves the reference after reading.
  static const auto fields = MakeFields<FXShotSettings>(Field("fXShot", &FXShotSettings::fXShot),
                                                        Field("delay", &FXShotSettings::delay),
                                                        Field("duration", &FXShotSettings::duration));
  return fields;
}

const Json::Fields<ShotSequence>& ShotSequence::JsonFields() {
  using namespace Json;
  // The two step lists are independent of each other, and LoadShotSequence walks them separately:
  // ShotSettings steps lead to shots, FXShotSettings steps to visual shots.
  static const auto fields = MakeFields<ShotSequence>(Field("UseGlobalAngle", &ShotSequence::UseGlobalAngle),
                                                      Field("ShotSettings", &ShotSequence::ShotSettings),
                                                      Field("FXShotSettings", &ShotSequence::FXShotSettings));
  return fields;
}

// Only projectile is an asset reference here, and LoadWeapon resolves it. The asset key is a plain
// string naming an object template and is left as text.
const Json::Fields<Weapon>& Weapon::JsonFields() {
  using namespace Json;
  // The key "asset" is lower case here but "Asset" in Projectile, so the two are not
  // interchangeable. The weapon type is written by enumerator name.
  static const auto fields = MakeFields<Weapon>(
      Field("asset", &Weapon::asset),
      Field("weaponType", &Weapon::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
      Field("projectile", &Weapon::projectile), Field("activeEffects", &Weapon::activeEffects));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
