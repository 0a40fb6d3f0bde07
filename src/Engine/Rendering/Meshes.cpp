/*
 * Builds the vertex and index lists of the primitives. MakeMesh picks a builder: Cube and Plane
 * append flat quads through AddQuad, while Sphere, Capsule and Cylinder give Revolve a profile and
 * a normal function. Triangles are wound so that the cross product of their edges points outward.
 */
#include "Engine/Rendering/Meshes.h"

#include <cmath>
#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

namespace TW::RH::Engine::Rendering {

using Common::Vector3;

namespace {

// Shared by Revolve and AddCap, so that a cap's rim meets the wall's end row.
constexpr int kSegments = 24;
// Has to be even, because Capsule gives half of the rings to each hemisphere.
constexpr int kRings = 12;

void AddQuad(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
  // Indices count from the start of the whole mesh: with 4 vertices already present the quad uses
  // 4, 5, 6 and 4, 6, 7. The corners must therefore go round its edge in order.
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vector3& p : {a, b, c, d}) mesh.vertices.push_back({p, normal});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Cube() {
  MeshData mesh;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      Vector3 n{0.0f};
      n[axis] = sign;
      Vector3 u{0.0f}, v{0.0f};
      u[(axis + 1) % 3] = h;
      v[(axis + 2) % 3] = h;
      // On the negative side u cross v would still point along the positive axis; the swap turns
      // the winding together with the normal.
      if (sign < 0.0f) std::swap(u, v);
      const Vector3 c = n * h;
      AddQuad(mesh, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  }
  return mesh;
}

MeshData Plane() {
  MeshData mesh;
  const float h = 0.5f;
  AddQuad(mesh, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
  return mesh;
}

// A surface of revolution about y: `profile(t)` gives (radius, height) for t in 0..1 from bottom to top,
// with normals from `normalAt`.
template <class Profile, class Normal>
MeshData Revolve(int rings, Profile profile, Normal normalAt) {
  MeshData mesh;
  for (int r = 0; r <= rings; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rings);
    const auto [radius, y] = profile(t);
    // Runs to kSegments inclusive: each row has 25 vertices, the last one closing the circle on
    // the first, so the index loop can use i + 1 without wrapping.
    for (int s = 0; s <= kSegments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      const Vector3 dir{std::cos(a), 0.0f, std::sin(a)};
      mesh.vertices.push_back({dir * radius + Vector3{0, y, 0}, normalAt(t, dir)});
    }
  }
  const uint32_t row = kSegments + 1;
  for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
    for (uint32_t s = 0; s < kSegments; ++s) {
      const uint32_t i = r * row + s;
      mesh.indices.insert(mesh.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  return mesh;
}

MeshData Sphere() {
  return Revolve(
      kRings,
      [](float t) {
        // Latitude from -90 to 90 degrees; t = 0.5 is the equator, with radius 0.5 and height 0.
        const float phi = glm::pi<float>() * (t - 0.5f);
        return std::pair{0.5f * std::cos(phi), 0.5f * std::sin(phi)};
      },
      [](float t, Vector3 dir) {
        const float phi = glm::pi<float>() * (t - 0.5f);
        return glm::normalize(dir * std::cos(phi) + Vector3{0, std::sin(phi), 0});
      });
}

MeshData Capsule() {
  // Two hemispheres of radius 0.5 joined by a 1-unit cylinder: total height 2.
  constexpr int half = kRings / 2;
  auto angleAt = [](float t, float& yOffset) {
    // Turns t back into the row number, 0 to 13. Rows 6 and 7 both have angle 0, at heights -0.5
    // and 0.5, and the band between them is the cylinder wall.
    const float ring = t * static_cast<float>(2 * half + 1);
    if (ring <= static_cast<float>(half)) {
      yOffset = -0.5f;
      return glm::half_pi<float>() * (ring / static_cast<float>(half) - 1.0f);
    }
    yOffset = 0.5f;
    return glm::half_pi<float>() * ((ring - 1.0f) / static_cast<float>(half) - 1.0f);
  };
  return Revolve(
      2 * half + 1,
      [&](float t) {
        float offset = 0.0f;
        const float phi = angleAt(t, offset);
        return std::pair{0.5f * std::cos(phi), offset + 0.5f * std::sin(phi)};
      },
      [&](float t, Vector3 dir) {
        float offset = 0.0f;
        const float phi = angleAt(t, offset);
        return glm::normalize(dir * std::cos(phi) + Vector3{0, std::sin(phi), 0});
      });
}

// Adds its own rim vertices, since those of the wall have normals that point sideways.
void AddCap(MeshData& mesh, float y, float sign) {
  const auto center = static_cast<uint32_t>(mesh.vertices.size());
  const Vector3 n{0, sign, 0};
  mesh.vertices.push_back({{0, y, 0}, n});
  for (int s = 0; s <= kSegments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
    mesh.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, n});
  }
  for (uint32_t s = 0; s < kSegments; ++s) {
    // Rim angles run from +x towards +z, an order that faces down, so the upper cap swaps its last
    // two indices.
    if (sign > 0.0f) {
      mesh.indices.insert(mesh.indices.end(), {center, center + s + 2, center + s + 1});
    } else {
      mesh.indices.insert(mesh.indices.end(), {center, center + s + 1, center + s + 2});
    }
  }
}

MeshData Cylinder() {
  MeshData mesh = Revolve(
      1,
      [](float t) {
        return std::pair{0.5f, 2.0f * t - 1.0f};
      },
      [](float, Vector3 dir) { return dir; });
  AddCap(mesh, 1.0f, 1.0f);
  AddCap(mesh, -1.0f, -1.0f);
  return mesh;
}

}  // namespace

MeshData MakeMesh(PrimitiveMesh kind) {
  switch (kind) {
    case PrimitiveMesh::Cube:
      return Cube();
    case PrimitiveMesh::Sphere:
      return Sphere();
    case PrimitiveMesh::Plane:
      return Plane();
    case PrimitiveMesh::Capsule:
      return Capsule();
    case PrimitiveMesh::Cylinder:
      return Cylinder();
  }
  // Reached only by a value outside the enumerators; the mesh is then empty.
  return {};
}

}  // namespace TW::RH::Engine::Rendering
