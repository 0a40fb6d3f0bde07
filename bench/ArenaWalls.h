// The walled square arena the battle benchmarks play in, built through the engine alone so that the
// physics-only benchmark shares it.
#pragma once

#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace BattleBench {

// Four walls on `layer` just outside a square arena of half size `half`, for shots to bounce off.
inline void AddArenaWalls(TW::RH::Engine::World& world, float half, int layer) {
  const float walls[4][4] = {{0, half + 0.5f, 2 * half + 2, 1},
                             {0, -half - 0.5f, 2 * half + 2, 1},
                             {half + 0.5f, 0, 1, 2 * half + 2},
                             {-half - 0.5f, 0, 1, 2 * half + 2}};
  for (const auto& w : walls) {
    auto& wall = world.CreateGameObject("Wall");
    wall.SetLayer(layer);
    wall.GetTransform().SetPosition({w[0], 1.0f, w[1]});
    wall.AddComponent<TW::RH::Engine::Physics::BoxCollider>().SetSize({w[2], 2.0f, w[3]});
  }
}

}  // namespace BattleBench
