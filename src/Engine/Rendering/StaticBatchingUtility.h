// The engine's static batching: merges the meshes of static scene objects into one mesh per material,
// kept on the root object, and stops the merged objects from drawing on their own.
#pragma once

#include <span>

namespace TW::RH::Engine {
class GameObject;
}

namespace TW::RH::Engine::Rendering {

class StaticBatchingUtility {
 public:
  // Each object needs a MeshFilter with a readable mesh and a MeshRenderer without a fill material;
  // others are left out.
  // Objects already batched are left as they are. Vertices are merged in world space as they stand now.
  static void Combine(std::span<GameObject* const> objects, GameObject& root);
};

}  // namespace TW::RH::Engine::Rendering
