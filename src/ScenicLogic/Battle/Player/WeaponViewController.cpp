/*
 * Plays the muzzle effect of the weapon in hand and switches its mount points, passing over
 * handles whose object is gone.
 */
#include "ScenicLogic/Battle/Player/WeaponViewController.h"

#include "Engine/GameObject.h"
#include "Engine/Tasks/Task.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"

namespace TW::RH::ScenicLogic::Battle::Player {

void WeaponController::Shoot() {
  Engine::Transform* parent = fxParent.Get();
  if (parent == nullptr || fxName.empty()) return;
  // Looked up at each shot, so no reference to the effects object is held between shots; a scene
  // without one simply shows no effect.
  auto* effects = GetWorld().FindObjectOfType<EnvironmentEffect::IEnvironmentEffectMetaController>();
  if (effects == nullptr) return;
  Engine::Tasks::Forget(
      effects->SpawnParticleAsync(fxName, parent->Position(), parent->Rotation(), 0.0f, true));
}

void WeaponViewController::Initialize(WeaponController* weaponController,
                                      std::vector<Engine::Handle<Engine::Transform>> points) {
  // Replaces the previous weapon and points without hiding them, so a caller who wants the old
  // ones hidden calls `HideWeapon` first.
  currentWeaponController_ = weaponController;
  currentPoints_ = std::move(points);
}

void WeaponViewController::Shoot() {
  if (WeaponController* weapon = currentWeaponController_.Get()) weapon->Shoot();
}

void WeaponViewController::SetActivePoints(bool value) {
  for (const auto& point : currentPoints_)
    if (Engine::Transform* transform = point.Get()) transform->GetGameObject().SetActive(value);
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
