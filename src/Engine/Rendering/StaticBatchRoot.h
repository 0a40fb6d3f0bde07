// Holds the merged meshes of the static parts combined under one root object; they draw while the
// root is active and alive.
#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Engine/Rendering/StaticMesh.h"

namespace TW::RH::Engine::Rendering {

class StaticBatchRoot : public Component {
 public:
  static constexpr LiveList kLiveList = LiveList::StaticBatch;
  [[nodiscard]] const std::vector<StaticMesh>& Meshes() const { return meshes_; }
  void Add(StaticMesh mesh) { meshes_.push_back(std::move(mesh)); }

 private:
  std::vector<StaticMesh> meshes_;
};

}  // namespace TW::RH::Engine::Rendering
