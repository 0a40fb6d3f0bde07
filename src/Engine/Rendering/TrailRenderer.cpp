/*
 * Drops expired trail points, then records the object's position at the front of the list.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "Engine/World.h"

namespace TW::RH::Engine::Rendering {

void TrailRenderer::LateUpdate() {
  const double now = GetWorld().GetTime().GameTime();
  std::erase_if(points_, [&](const Point& point) { return now - point.born > static_cast<double>(time); });
  if (!emitting) return;
  const Common::Vector3 position = GetTransform().Position();
  // With no points left there is no distance to measure, so the position is recorded.
  if (!points_.empty() && glm::distance(points_.front().position, position) < minVertexDistance) return;
  points_.insert(points_.begin(), {position, now});
}

}  // namespace TW::RH::Engine::Rendering
