// The weapon on the hero's model: per weapon type its mount points, its model template, the hero's
// animation set while holding it and, in battle, the weapon asset that gives his projectile and the
// abilities it grants. The battle view rebuilds itself from the equipped weapon when it starts and on
// every change of the worn items; a bare hand is the `Knife`.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Object.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerAnimationController;
class WeaponController;
class WeaponViewController;
namespace Shooting {
class PlayerShootingController;
}
}  // namespace TW::RH::ScenicLogic::Battle::Player

namespace TW::RH::ScenicLogic::Battle::Player::Equipment {

// The mount points of one weapon type, in order (the two hands of dual weapons).
struct WeaponPoints {
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponPoints>& JsonFields();

  // A copy of the template on every point, at the point's origin; nothing without a template.
  void CreateWeapon(Engine::SceneLoader& loader, const Engine::Template* weaponTemplate) const;
  // Destroys everything hanging on the points.
  void RemoveWeapon() const;
  void SetActivePoints(bool value) const;
  // The weapon controller under point `index`, inactive ones included; none past the last point.
  [[nodiscard]] WeaponController* GetWeaponController(size_t index) const;

  CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::Dual_Revolvers;
  std::vector<Engine::Handle<Engine::Transform>> points;
  bool worldPositionStays = true;
};

struct WeaponTemplates {
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponTemplates>& JsonFields();
  CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::Dual_Revolvers;
  // A template path under "Templates/".
  std::string weaponTemplate;
};

struct WeaponAnimator {
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponAnimator>& JsonFields();
  CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::Dual_Revolvers;
  // An animation set's content path.
  std::string animatorController;
};

struct WeaponSetting {
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponSetting>& JsonFields();
  CoreLogic::Equipment::WeaponType weaponType = CoreLogic::Equipment::WeaponType::Dual_Revolvers;
  // A weapon asset's content path.
  std::string weapon;
};

// What every weapon view shares: the lookup lists and the rebuild. The variants differ in when they
// rebuild and for which weapon type.
class EquipmentWeaponController : public Injection::InjectableSceneBehaviour {
 public:
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<EquipmentWeaponController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Rebuilds the weapon view for `type` (see the .cpp).
  void EquipWeapon(CoreLogic::Equipment::WeaponType type);

  [[nodiscard]] const WeaponPoints* CurrentPoints() const { return currentPoints_; }
  [[nodiscard]] WeaponController* CurrentWeaponController() const;
  [[nodiscard]] const std::shared_ptr<const Battle::Shooting::Weapon>& CurrentWeapon() const {
    return weaponSetting_;
  }

 protected:
  EquipmentWeaponController() = default;

  [[nodiscard]] bool HasWeaponSetting(CoreLogic::Equipment::WeaponType type) const;
  [[nodiscard]] const std::vector<WeaponPoints>& Weapons() const { return weapons_; }
  [[nodiscard]] CoreLogic::Equipment::IEquipmentManager* EquipmentManager() const {
    return equipmentManager_.get();
  }

 private:
  Engine::Handle<WeaponViewController> weaponViewController_;
  Engine::Handle<Shooting::PlayerShootingController> shooting_;
  Engine::Handle<PlayerAnimationController> animationController_;
  std::vector<WeaponPoints> weapons_;
  std::vector<WeaponTemplates> templates_;
  std::vector<WeaponAnimator> animators_;
  std::vector<WeaponSetting> weaponSettings_;

  std::shared_ptr<CoreLogic::Equipment::IEquipmentManager> equipmentManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  std::shared_ptr<Engine::Animation::AnimationSetLibrary> animationSets_;
  std::shared_ptr<Battle::Shooting::ShootingAssets> shootingAssets_;
  const WeaponPoints* currentPoints_ = nullptr;
  Engine::Handle<WeaponController> currentWeaponController_;
  std::shared_ptr<const Battle::Shooting::Weapon> weaponSetting_;
  // The abilities this view has had selected in this battle: a swap back and forth selects none twice.
  std::set<std::string> selectedAbilities_;
};

// The hero in battle: follows the worn weapon from its start, and gives its shooting the weapon's
// projectile and its abilities.
class BattleEquipmentWeaponController final : public EquipmentWeaponController,
                                              public IEquipmentWeaponController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.BattleEquipmentWeaponController";
  // Pooled names the weapon's projectile needs are asked for this many times over.
  static constexpr int kPoolItemRepeats = 10;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<BattleEquipmentWeaponController>& JsonFields();
  // Every weapon type the model can hold (the knife and every type with mount points) needs a
  // weapon setting; a missing one is refused by name (Common::Json::JsonReadError).
  void AfterJsonRead() const;

  void Start() override;
  void OnDestroy() override;

  // The equipped weapon type, the knife when none is worn.
  void UpdateEquippedWeapon();
  [[nodiscard]] std::vector<std::string> GetPoolItems() const override;

 protected:
  void OnAwake() override;

 private:
  void Subscribe();
  void UnSubscribe();

  Connection itemChanged_;
};

// A mercenary's patrolman: always the dual revolvers, whatever the hero wears.
class PatrolmanBattleEquipmentWeaponController final : public EquipmentWeaponController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Equipment.PatrolmanBattleEquipmentWeaponController";
  static constexpr CoreLogic::Equipment::WeaponType kWeaponType =
      CoreLogic::Equipment::WeaponType::Dual_Revolvers;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PatrolmanBattleEquipmentWeaponController>& JsonFields();

  void Start() override { EquipWeapon(kWeaponType); }
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Equipment
