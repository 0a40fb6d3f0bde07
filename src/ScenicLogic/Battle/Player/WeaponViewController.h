// The weapon in the hero's hands during animations: `WeaponController` sits on each weapon model and
// shows its muzzle effect; `WeaponViewController` on the hero shows, hides and fires the weapon copies
// of the current mount group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Player {

class WeaponController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.WeaponController";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponController>& JsonFields();

  // The muzzle effect at `fxParent`, from its pool, not awaited; nothing without a node or a name.
  void Shoot();

  Engine::Handle<Engine::Transform> fxParent;
  std::string fxName;
};

class WeaponViewController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Player.WeaponViewController";
  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<WeaponViewController>& JsonFields();

  // The shown weapon: its mount points (their nodes are shown and hidden) and the copy on the first one.
  void Initialize(WeaponController* weaponController, std::vector<Engine::Handle<Engine::Transform>> points);
  void ShowWeapon() { SetActivePoints(true); }
  void HideWeapon() { SetActivePoints(false); }
  void Shoot();

 private:
  void SetActivePoints(bool value);

  std::vector<Engine::Handle<Engine::Transform>> currentPoints_;
  Engine::Handle<WeaponController> currentWeaponController_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player
