/*
 * Merges parts into one world-space mesh per material name and hands the result to a
 * StaticBatchRoot on the root object. Combine first gathers the meshes and the renderers that fed
 * them, and marks those renderers as batched once the batch component exists.
 */
#include "Engine/Rendering/StaticBatchingUtility.h"

#include <atomic>
#include <glm/mat3x3.hpp>
#include <string>
#include <unordered_map>

#include "Engine/GameObject.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/StaticBatchRoot.h"
#include "Engine/Transform.h"

namespace TW::RH::Engine::Rendering {
namespace {

uint64_t NextStaticMeshId() {
  // Starts at 1, so 0, the default StaticMesh id, is not handed out.
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

void MeshRenderer::SetStaticBatch(StaticBatchRoot* batch) {
  batch_ = Handle<Component>(batch);
}

void StaticBatchingUtility::Combine(std::span<GameObject* const> objects, GameObject& root) {
  std::vector<StaticMesh> merged;
  std::unordered_map<std::string, size_t> byMaterial;
  std::vector<MeshRenderer*> combined;
  for (GameObject* object : objects) {
    if (object == nullptr || object->IsDestroyed()) continue;
    auto* filter = object->GetComponent<MeshFilter>();
    auto* renderer = object->GetComponent<MeshRenderer>();
    // A fill material cuts each part along its own x: merged, the parts would lose their cut.
    if (filter == nullptr || renderer == nullptr || renderer->IsBatched() || renderer->material.fill)
      continue;
    const auto& mesh = filter->SharedMesh();
    if (!mesh || !mesh->IsReadable()) continue;

    // Parts are grouped by material name; the first part's material stands for the group.
    auto [slot, added] = byMaterial.try_emplace(renderer->material.name, merged.size());
    if (added) merged.push_back(StaticMesh{NextStaticMeshId(), renderer->material, {}, {}});
    // Taken after the push, which may move the elements of `merged`.
    StaticMesh& target = merged[slot->second];
    const glm::mat4 model = object->GetTransform().LocalToWorldMatrix();
    // The 3x3 part drops the translation, which must not shift normals.
    const glm::mat3 normalMatrix(model);
    // Indices count from the part's own first vertex: after a part of 24 vertices, the next part's
    // index 2 becomes 26.
    const auto base = static_cast<uint32_t>(target.vertices.size());
    for (const MeshVertex& vertex : mesh->Data().vertices) {
      const Common::Vector4 position = model * Common::Vector4(vertex.position, 1.0f);
      target.vertices.push_back({Common::Vector3(position), normalMatrix * vertex.normal, renderer->color});
    }
    for (const uint32_t index : mesh->Data().indices) target.indices.push_back(base + index);
    combined.push_back(renderer);
  }
  // Returns before touching `root`, so it gains no empty component.
  if (merged.empty()) return;
  auto* batch = root.GetComponent<StaticBatchRoot>();
  if (batch == nullptr) batch = &root.AddComponent<StaticBatchRoot>();
  for (auto& mesh : merged) batch->Add(std::move(mesh));
  for (MeshRenderer* renderer : combined) renderer->SetStaticBatch(batch);
}

}  // namespace TW::RH::Engine::Rendering
