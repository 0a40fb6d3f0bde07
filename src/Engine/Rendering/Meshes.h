// The primitive meshes scenes are built from, as triangle lists with normals. Sizes: cube 1 on each side,
// sphere diameter 1, plane 1 x 1 in x-z facing +y, capsule and cylinder 2 tall with diameter 1, all
// centred on the origin.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Math/Vector.h"

namespace TW::RH::Engine::Rendering {

enum class PrimitiveMesh : uint8_t { Cube, Sphere, Plane, Capsule, Cylinder };
inline constexpr int kPrimitiveMeshCount = 5;

struct MeshVertex {
  Common::Vector3 position;
  Common::Vector3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles; the renderer draws both faces
};

[[nodiscard]] MeshData MakeMesh(PrimitiveMesh kind);

}  // namespace TW::RH::Engine::Rendering
