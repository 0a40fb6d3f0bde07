/*
 * Gives a line's points in world space, in order: a plain copy if they already are, otherwise each
 * passed through the object's transform.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Transform.h"

namespace TW::RH::Engine::Rendering {

std::vector<Common::Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Common::Vector3> world;
  world.reserve(positions_.size());
  const Transform& transform = GetTransform();
  for (const auto& local : positions_) world.push_back(transform.TransformPoint(local));
  return world;
}

}  // namespace TW::RH::Engine::Rendering
