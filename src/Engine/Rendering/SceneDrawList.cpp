/*
 * Collects a frame's draw items into batches so that like items can be drawn together. Meshes find
 * their batch through a map keyed by mesh and material id, particles by a scan over textures.
 * Clear empties the batches but leaves them in place, so the indexes held in the map stay valid
 * across frames.
 */
#include "Engine/Rendering/SceneDrawList.h"

namespace TW::RH::Engine::Rendering {

bool Material::HasProperty(std::string_view property) const {
  for (const auto& entry : floats) {
    if (entry.name == property) return true;
  }
  return false;
}

float Material::GetFloat(std::string_view property) const {
  for (const auto& entry : floats) {
    if (entry.name == property) return entry.value;
  }
  // HasProperty tells a declared 0 from a missing float.
  return 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
  for (auto& entry : floats) {
    if (entry.name == property) {
      entry.value = value;
      return;
    }
  }
  floats.push_back({std::string(property), value});
}

SceneDrawList::SceneDrawList() {
  // Takes id 0, which is also the default material of MeshBatch and StaticMeshDraw.
  AddMaterial(Material{});
}

MaterialId SceneDrawList::AddMaterial(const Material& material) {
  const auto it = materialByName_.find(material.name);
  // The name alone decides: with a known name the other fields given are ignored.
  if (it != materialByName_.end()) return it->second;
  const auto id = static_cast<MaterialId>(materials_.size());
  materials_.push_back(material);
  materialByName_.emplace(material.name, id);
  return id;
}

void SceneDrawList::AddMesh(PrimitiveMesh mesh, MaterialId material, const glm::mat4& model,
                            Common::Color color, Common::Vector4 values) {
  // The mesh sits above the 32-bit material id, so pairs cannot collide: mesh 1 with material 3
  // gives 4294967299.
  const uint64_t key = (static_cast<uint64_t>(mesh) << 32) | material;
  // The size before the push is the index the new batch will get.
  auto [it, added] = batchByKey_.try_emplace(key, batches_.size());
  if (added) batches_.push_back({mesh, material, {}});
  batches_[it->second].instances.push_back({model, color, values});
}

void SceneDrawList::AddParticle(const Particle& particle, std::string_view texture) {
  for (auto& batch : particleBatches_) {
    if (batch.texture == texture) {
      batch.particles.push_back(particle);
      return;
    }
  }
  particleBatches_.push_back({std::string(texture), {particle}});
}

size_t SceneDrawList::ParticleCount() const {
  size_t count = 0;
  // Batches left empty by Clear add 0.
  for (const auto& batch : particleBatches_) count += batch.particles.size();
  return count;
}

size_t SceneDrawList::MeshCount() const {
  size_t count = 0;
  for (const auto& batch : batches_) count += batch.instances.size();
  return count;
}

void SceneDrawList::Clear() {
  // Keep the batches' storage: a steady scene reuses it every frame without allocating.
  for (auto& batch : batches_) batch.instances.clear();
  lines_.clear();
  trails_.clear();
  for (auto& batch : particleBatches_) batch.particles.clear();
  quads_.clear();
  staticMeshes_.clear();
}

}  // namespace TW::RH::Engine::Rendering
