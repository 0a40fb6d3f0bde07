// Hides the weapon or gear an enemy carries at its attack clip's throw and shows it again when the next
// aim starts or the thrown projectile comes back.
#pragma once

#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyEquipmentController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.EnemyEquipmentController";

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<EnemyEquipmentController>& JsonFields();

  // Subscribes to the animation's aim and throw and to the shooting's returned projectiles (the
  // shooting controller on the same object, when there is one).
  void Start() override;
  void OnDestroy() override;

  void ShowObjects() { EnableObjects(true); }
  void HideObjects() { EnableObjects(false); }

 private:
  void EnableObjects(bool value);

  std::vector<Engine::Handle<Engine::GameObject>> objects_;
  Engine::Handle<EnemyAnimationController> enemyAnimationController_;
  Connection aim_;
  Connection attack_;
  Connection projectileReturned_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
