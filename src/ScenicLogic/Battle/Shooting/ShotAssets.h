// The shot patterns of enemies, pets and patrolmen and the hero's weapon settings: authoring assets that
// name the projectiles they fire. A reference to another asset is written in content as its path
// ("Shooting/Projectiles/EnemyBullet") and resolved by ShootingAssets when the asset is loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

// Another authoring asset by content path; `asset` is none until resolved, or when the path names nothing.
template <class T>
struct AssetReference {
  std::string path;
  std::shared_ptr<const T> asset;

  [[nodiscard]] const T* Get() const { return asset.get(); }
};

// One projectile of a shot.
struct ProjectileSettings {
  AssetReference<Shooting::Projectile> projectile;
  // Degrees added to the aim direction about the vertical axis.
  float angle = 0.0f;
  // The emitter it leaves from.
  std::string _emmiterId;
  // Random spread of the aim point, drawn from [-delta, +delta] on each axis.
  float deltaX = 0.0f;
  float deltaZ = 0.0f;

  [[nodiscard]] const Shooting::Projectile* Projectile() const { return projectile.Get(); }
  [[nodiscard]] float Angle() const { return angle; }
  [[nodiscard]] const std::string& EmmiterID() const { return _emmiterId; }
  [[nodiscard]] float DeltaX() const { return deltaX; }
  [[nodiscard]] float DeltaZ() const { return deltaZ; }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ProjectileSettings>& JsonFields();
};

// The projectiles fired together.
struct Shot {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.Shot";
  std::vector<Shooting::ProjectileSettings> ProjectileSettings;

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<Shot>& JsonFields();
};

// One step of a sequence.
struct ShotSettings {
  AssetReference<Shooting::Shot> shot;
  // Seconds before this step's shot.
  float startdelay = 0.0f;
  // Seconds the shooter's muzzle particles wait for this step.
  float fxDelay = 0.0f;

  [[nodiscard]] const Shooting::Shot* Shot() const { return shot.Get(); }
  [[nodiscard]] float StartDelay() const { return startdelay; }
  [[nodiscard]] float FXDelay() const { return fxDelay; }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ShotSettings>& JsonFields();
};

// One visual shot without damage.
struct FXProjectileSettings {
  std::string effectName;
  // Degrees from the aim direction.
  float angle = 0.0f;
  std::string _emmiterId;
  // The effect hangs under the emitter and moves with it.
  bool _emmiterIsParentForEffect = false;

  [[nodiscard]] const std::string& EffectName() const { return effectName; }
  [[nodiscard]] float Angle() const { return angle; }
  [[nodiscard]] const std::string& EmmiterID() const { return _emmiterId; }
  [[nodiscard]] bool EmmiterIsParent() const { return _emmiterIsParentForEffect; }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<FXProjectileSettings>& JsonFields();
};

struct FXShot {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.FXShot";
  std::vector<Shooting::FXProjectileSettings> fXProjectileSettings;

  [[nodiscard]] const std::vector<Shooting::FXProjectileSettings>& FXProjectileSettings() const {
    return fXProjectileSettings;
  }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<FXShot>& JsonFields();
};

struct FXShotSettings {
  AssetReference<Shooting::FXShot> fXShot;
  float delay = 0.0f;
  // Seconds the effects stay.
  float duration = 0.0f;

  [[nodiscard]] const Shooting::FXShot* FXShot() const { return fXShot.Get(); }
  [[nodiscard]] float Delay() const { return delay; }
  [[nodiscard]] float Duration() const { return duration; }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<FXShotSettings>& JsonFields();
};

// An ordered list of steps, each firing one shot, with purely visual shots alongside.
struct ShotSequence {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.ShotSequence";
  // Aim one unit along world +z instead of at the target, so that the angles are world yaws.
  bool UseGlobalAngle = false;
  std::vector<Shooting::ShotSettings> ShotSettings;
  std::vector<Shooting::FXShotSettings> FXShotSettings;

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ShotSequence>& JsonFields();
};

// The hero's weapon setting.
struct Weapon {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.Weapon";
  // The weapon's object template.
  std::string asset;
  CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::Dual_Revolvers;
  AssetReference<Shooting::Projectile> projectile;
  // Ability ids granted while the weapon is equipped.
  std::vector<std::string> activeEffects;

  [[nodiscard]] const std::string& Asset() const { return asset; }
  [[nodiscard]] CoreLogic::Equipment::WeaponType WeaponType() const { return weaponType; }
  [[nodiscard]] const Shooting::Projectile* Projectile() const { return projectile.Get(); }
  [[nodiscard]] const std::vector<std::string>& ActiveEffects() const { return activeEffects; }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<Weapon>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
