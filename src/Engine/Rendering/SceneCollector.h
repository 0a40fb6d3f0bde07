// Fills a frame's scene draw list from the world: every active mesh renderer that is not part of a
// static batch, and the merged meshes of the active batch roots.
#pragma once

namespace TW::RH::Engine {
class World;
}

namespace TW::RH::Engine::Rendering {

class SceneDrawList;

// Adds to `list` (which the caller clears each frame). Renderers whose mesh is not a primitive draw
// only as part of a batch.
void CollectScene(const World& world, SceneDrawList& list);

}  // namespace TW::RH::Engine::Rendering
