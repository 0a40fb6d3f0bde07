// What the scene asks the renderer to draw in one frame: primitive meshes grouped by mesh and material
// (one instanced draw per group), lines, trails and particles. Built fresh every frame.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Rendering/Meshes.h"

namespace TW::RH::Engine::Rendering {

// How a surface is shaded. Per-object colours and values ride on the instance, so objects that differ
// only in colour still share a material and a draw.
struct Material {
  std::string name = "Default";
  bool lit = true;
  // Added to the lit colour (0 = none, 1 = full colour regardless of light).
  float emission = 0.0f;
  // Cuts each instance along its local x at its values.x (0 empty .. 1 full), as bars fill.
  bool fill = false;
};

using MaterialId = uint32_t;

struct MeshInstance {
  glm::mat4 model{1.0f};
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Per-object material values (fill amounts, dissolve and the like), x..w.
  Common::Vector4 values{0.0f};
};

struct MeshBatch {
  PrimitiveMesh mesh = PrimitiveMesh::Cube;
  MaterialId material = 0;
  std::vector<MeshInstance> instances;
};

struct Line {
  Common::Vector3 from{0.0f};
  Common::Vector3 to{0.0f};
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// A polyline whose colour fades from `head` (first point) to `tail` (last point).
struct Trail {
  std::vector<Common::Vector3> points;
  Common::Color head{1.0f, 1.0f, 1.0f, 1.0f};
  Common::Color tail{1.0f, 1.0f, 1.0f, 0.0f};
};

struct StaticMesh;

// A merged static mesh drawn this frame with one of this list's materials.
struct StaticMeshDraw {
  const StaticMesh* mesh = nullptr;
  MaterialId material = 0;
};

struct Particle {
  Common::Vector3 position{0.0f};
  float size = 0.1f;  // world units
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

class SceneDrawList {
 public:
  SceneDrawList();

  // Returns the id of the material with this name, adding it on first use.
  MaterialId AddMaterial(const Material& material);
  [[nodiscard]] const Material& GetMaterial(MaterialId id) const { return materials_.at(id); }
  [[nodiscard]] size_t MaterialCount() const { return materials_.size(); }

  void AddMesh(PrimitiveMesh mesh, MaterialId material, const glm::mat4& model, Common::Color color,
               Common::Vector4 values = Common::Vector4{0.0f});
  void AddLine(const Line& line) { lines_.push_back(line); }
  void AddTrail(Trail trail) { trails_.push_back(std::move(trail)); }
  void AddParticle(const Particle& particle) { particles_.push_back(particle); }
  // `mesh` must live until the frame is drawn.
  void AddStaticMesh(const StaticMesh& mesh, MaterialId material) { staticMeshes_.push_back({&mesh, material}); }

  // One batch per (mesh, material) pair used this frame, in first-use order.
  [[nodiscard]] const std::vector<MeshBatch>& Batches() const { return batches_; }
  [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }
  [[nodiscard]] const std::vector<Trail>& Trails() const { return trails_; }
  [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
  [[nodiscard]] const std::vector<StaticMeshDraw>& StaticMeshes() const { return staticMeshes_; }
  [[nodiscard]] size_t MeshCount() const;

  // Empties the frame's contents; materials and batch storage are kept for the next frame.
  void Clear();

 private:
  std::vector<Material> materials_;
  std::unordered_map<std::string, MaterialId> materialByName_;
  std::vector<MeshBatch> batches_;
  std::unordered_map<uint64_t, size_t> batchByKey_;
  std::vector<Line> lines_;
  std::vector<Trail> trails_;
  std::vector<Particle> particles_;
  std::vector<StaticMeshDraw> staticMeshes_;
};

}  // namespace TW::RH::Engine::Rendering
