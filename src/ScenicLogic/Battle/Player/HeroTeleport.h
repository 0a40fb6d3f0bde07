// Moving the hero at once to a far place of the battle scene (a dungeon, the duel's arena), his pets
// with him, the camera jumping along rather than sweeping across the ground between.
#pragma once

#include "Common/Math/Vector.h"

namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::Battle::Player {

class PlayerController;

// Puts the hero at `position` and every object tagged "Pet" where he then stands.
void MoveHeroAndPets(Engine::World& world, PlayerController& hero, const TW::RH::Common::Vector3& position);

}  // namespace TW::RH::ScenicLogic::Battle::Player
