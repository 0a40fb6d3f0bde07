// Gives a scene object its mesh; a MeshRenderer on the same object draws it.
#pragma once

#include <memory>
#include <utility>

#include "Engine/Component.h"
#include "Engine/Rendering/Mesh.h"

namespace TW::RH::Engine::Rendering {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

  // Shared between the filters showing the same mesh; may be none.
  [[nodiscard]] const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace TW::RH::Engine::Rendering
