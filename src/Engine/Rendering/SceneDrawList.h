// What the scene asks the renderer to draw in one frame: primitive meshes grouped by mesh and material
// (one instanced draw per group), lines, trails, particles grouped by texture, and flat quads (sprites,
// bars, wide lines). Built fresh every frame.
#pragma once

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Rendering/Meshes.h"

namespace TW::RH::Engine::Rendering {

// A named float a material declares ("_DisolveValue", "_Move"): shader inputs the game animates.
struct MaterialFloat {
  std::string name;
  float value = 0.0f;

  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<MaterialFloat>& JsonFields();
};

// How a surface is shaded. Per-object colours and values ride on the instance, so objects that differ
// only in colour still share a material and a draw.
struct Material {
  std::string name = "Default";
  bool lit = true;
  // Added to the lit colour (0 = none, 1 = full colour regardless of light).
  float emission = 0.0f;
  // Cuts each instance along its local x at its values.x (0 empty .. 1 full), as bars fill.
  bool fill = false;
  // The floats it declares, with their values.
  std::vector<MaterialFloat> floats{};

  [[nodiscard]] bool HasProperty(std::string_view property) const;
  // 0 for a float it does not declare.
  [[nodiscard]] float GetFloat(std::string_view property) const;
  // Declares the float when it does not yet.
  void SetFloat(std::string_view property, float value);

  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<Material>& JsonFields();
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

// A line one pixel wide.
struct Line {
  Common::Vector3 from{0.0f};
  Common::Vector3 to{0.0f};
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// A polyline one pixel wide whose colour fades from `head` (first point) to `tail` (last point).
struct Trail {
  std::vector<Common::Vector3> points;
  Common::Color head{1.0f, 1.0f, 1.0f, 1.0f};
  Common::Color tail{1.0f, 1.0f, 1.0f, 0.0f};
};

// A flat four-cornered shape in world space, corners in order bottom-left, bottom-right, top-right, top-left
// (the texture's corners, when it has one).
struct Quad {
  std::array<Common::Vector3, 4> corners{};
  std::array<Common::Color, 4> colors{};
  // A content path; empty for plain colour.
  std::string texture;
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

// Particles drawn as squares facing the screen with one texture (empty: soft dots).
struct ParticleBatch {
  std::string texture;
  std::vector<Particle> particles;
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
  void AddParticle(const Particle& particle, std::string_view texture = {});
  void AddQuad(Quad quad) { quads_.push_back(std::move(quad)); }
  // `mesh` must live until the frame is drawn.
  void AddStaticMesh(const StaticMesh& mesh, MaterialId material) {
    staticMeshes_.push_back({&mesh, material});
  }

  // One batch per (mesh, material) pair used this frame, in first-use order.
  [[nodiscard]] const std::vector<MeshBatch>& Batches() const { return batches_; }
  [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }
  [[nodiscard]] const std::vector<Trail>& Trails() const { return trails_; }
  // One batch per texture used this frame, in first-use order; empty batches are left from earlier frames.
  [[nodiscard]] const std::vector<ParticleBatch>& ParticleBatches() const { return particleBatches_; }
  [[nodiscard]] size_t ParticleCount() const;
  [[nodiscard]] const std::vector<Quad>& Quads() const { return quads_; }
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
  std::vector<ParticleBatch> particleBatches_;
  std::vector<Quad> quads_;
  std::vector<StaticMeshDraw> staticMeshes_;
};

}  // namespace TW::RH::Engine::Rendering
