/*
 * Picks the objects below this one whose meshes can be merged, hands them to the static batching
 * utility, and starts a detached task that uploads the meshes a frame later. The choice of objects
 * narrows only the batching: the upload covers every mesh filter found. Combining must come first,
 * because it takes readable meshes only and the upload gives up the CPU-side copies.
 */
#include "ScenicLogic/TamberRender/Runtime/Batching/RealTimeStaticBatching.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/StaticBatchingUtility.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TamberRender::Runtime::Batching {

using TW::RH::Engine::GameObject;
using TW::RH::Engine::Handle;
using TW::RH::Engine::Rendering::MeshFilter;
using TW::RH::Engine::Rendering::MeshRenderer;
using TW::RH::Engine::Rendering::SkinnedMeshRenderer;

void RealTimeStaticBatching::CombineInternal() {
  const std::vector<MeshFilter*> filters = GetAllChild<MeshFilter>(GetGameObject());
  std::vector<GameObject*> selected;
  for (MeshFilter* filter : filters) {
    const auto& mesh = filter->SharedMesh();
    if (!mesh || !mesh->IsReadable()) continue;
    GameObject& object = filter->GetGameObject();
    if (object.GetComponent<MeshRenderer>() == nullptr) continue;
    if (object.GetComponent<SkinnedMeshRenderer>() != nullptr) continue;
    // Our meshes have one vertex array, so its entries and the vertex count are the same number.
    if (skipMeshesWhichCanBeBatchedByDynamicBatching &&
        mesh->VertexCount() < kDynamicBatchingVertexArrayLimit &&
        mesh->VertexCount() < kDynamicBatchingVertexLimit)
      continue;
    // With the skip flag set, a mesh of 299 vertices is left out and one of 300 gets here: the
    // same count is tested against 300 and 900, so the lower limit decides.
    selected.push_back(&object);
  }
  if (log_) log_->Info(fmt::format("RealStatic batching now batch {} objects", selected.size()));
  TW::RH::Engine::Rendering::StaticBatchingUtility::Combine(selected, GetGameObject());

  if (!scheduler_) return;
  // Handles instead of raw pointers, because a filter may be destroyed during the frame's wait;
  // Get then gives null.
  std::vector<Handle<MeshFilter>> handles(filters.begin(), filters.end());
  TW::RH::Engine::Tasks::Forget(WaitAndUnload(std::move(handles), log_, *scheduler_));
}

// Static, so the task does not depend on this component surviving the wait. It does use `log` and
// `scheduler` directly, and both must outlive it.
TW::RH::Engine::Tasks::Task<> RealTimeStaticBatching::WaitAndUnload(
    std::vector<Handle<MeshFilter>> filters, TW::RH::Engine::Log* log,
    TW::RH::Engine::Tasks::TaskScheduler& scheduler) {
  co_await scheduler.NextFrame();
  for (const auto& handle : filters) {
    // The try block is inside the loop so that one destroyed or empty filter is logged and the
    // rest are still uploaded.
    try {
      MeshFilter* filter = handle.Get();
      if (filter == nullptr) throw std::runtime_error("The mesh filter has been destroyed");
      if (!filter->SharedMesh())
        throw std::runtime_error(
            fmt::format("The mesh filter of {} has no mesh", filter->GetGameObject().Name()));
      filter->SharedMesh()->UploadMeshData(true);
    } catch (const std::exception& error) {
      if (log) log->Error(error.what());
    }
  }
}

}  // namespace TamberRender::Runtime::Batching
