// A mesh merged from the static parts of a scene that share one material: world-space vertices with
// the colour of the part each came from, drawn in one call.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Rendering/SceneDrawList.h"

namespace TW::RH::Engine::Rendering {

struct StaticVertex {
  Common::Vector3 position;
  // Rotated and scaled as the part's transform does, not renormalised (as unmerged parts are drawn).
  Common::Vector3 normal;
  Common::Color color;
};

struct StaticMesh {
  // Unique in the process; the renderer keeps its upload under it.
  uint64_t id = 0;
  Material material;
  std::vector<StaticVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
};

}  // namespace TW::RH::Engine::Rendering
