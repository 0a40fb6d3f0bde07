#include "Engine/Rendering/SceneCollector.h"

#include <vector>

#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/StaticBatchRoot.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Rendering {

void CollectScene(const World& world, SceneDrawList& list) {
  std::vector<MeshRenderer*> renderers;
  world.FindObjectsOfType(renderers);
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->Enabled() || renderer->IsBatched()) continue;
    const auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh() || !filter->SharedMesh()->Kind()) continue;
    list.AddMesh(*filter->SharedMesh()->Kind(), list.AddMaterial(renderer->material),
                 renderer->GetTransform().LocalToWorldMatrix(), renderer->color, renderer->values);
  }
  std::vector<StaticBatchRoot*> batches;
  world.FindObjectsOfType(batches);
  for (const StaticBatchRoot* batch : batches) {
    if (!batch->Enabled()) continue;
    for (const StaticMesh& mesh : batch->Meshes()) list.AddStaticMesh(mesh, list.AddMaterial(mesh.material));
  }
}

}  // namespace TW::RH::Engine::Rendering
