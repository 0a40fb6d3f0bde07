/*
 * Moves the hero first, then copies his resulting position to the tagged pets and retargets the
 * camera.
 */
#include "ScenicLogic/Battle/Player/HeroTeleport.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"

namespace TW::RH::ScenicLogic::Battle::Player {

void MoveHeroAndPets(Engine::World& world, PlayerController& hero, const TW::RH::Common::Vector3& position) {
  Engine::Transform& transform = hero.GetTransform();
  transform.SetPosition(position);
  std::vector<Engine::GameObject*> pets;
  world.FindGameObjectsWithTag(PlayerController::kPetTag, pets);
  for (Engine::GameObject* pet : pets) pet->GetTransform().SetPosition(transform.Position());
  // Must follow the hero's move: CameraMovingController::SetTarget places the rig from his current
  // position and resets its previous target position, so the jump is not eased as walking.
  if (auto* camera = world.FindObjectOfType<ICameraMovingController>(true)) camera->SetTarget(hero.GetGameObject());
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
