// Combines the static meshes below its object into static batches when it starts, then, one frame
// later, uploads every mesh it found and frees their CPU-side copies.
#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"

namespace TW::RH::Engine {
class Log;
namespace Tasks {
class TaskScheduler;
}
}  // namespace TW::RH::Engine

namespace TamberRender::Runtime::Batching {

class RealTimeStaticBatching : public TW::RH::Engine::Component {
 public:
  // Meshes below these sizes (vertex array entries, vertex count) are left out when
  // `skipMeshesWhichCanBeBatchedByDynamicBatching` is set.
  static constexpr size_t kDynamicBatchingVertexArrayLimit = 300;
  static constexpr size_t kDynamicBatchingVertexLimit = 900;

  bool skipMeshesWhichCanBeBatchedByDynamicBatching = false;
  bool disableAutoFix = false;

  // The log receives the batching line and upload failures; the scheduler times the upload a frame
  // later. Without a scheduler the meshes stay readable.
  void Inject(TW::RH::Engine::Log* log, TW::RH::Engine::Tasks::TaskScheduler* scheduler) {
    log_ = log;
    scheduler_ = scheduler;
  }

  void Start() override { CombineInternal(); }

  void CombineInternal();

  // Every component of type T in the subtree of `node`, inactive objects included, in depth-first
  // pre-order: the first T of each object, then its children in order.
  template <class T>
  [[nodiscard]] static std::vector<T*> GetAllChild(const TW::RH::Engine::GameObject& node) {
    std::vector<T*> found;
    ProcessChild(node, found);
    return found;
  }

 private:
  template <class T>
  static void ProcessChild(const TW::RH::Engine::GameObject& node, std::vector<T*>& list) {
    if (node.IsDestroyed()) return;
    if (T* component = node.GetComponent<T>()) list.push_back(component);
    for (const auto& child : node.GetTransform().Children()) ProcessChild(*child, list);
  }

  static TW::RH::Engine::Tasks::Task<> WaitAndUnload(
      std::vector<TW::RH::Engine::Handle<TW::RH::Engine::Rendering::MeshFilter>> filters,
      TW::RH::Engine::Log* log, TW::RH::Engine::Tasks::TaskScheduler& scheduler);

  TW::RH::Engine::Log* log_ = nullptr;
  TW::RH::Engine::Tasks::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace TamberRender::Runtime::Batching
