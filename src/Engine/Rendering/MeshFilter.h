// Gives a scene object its mesh; a MeshRenderer on the same object draws it.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/Rendering/Mesh.h"

namespace TW::RH::Engine::Rendering {

class MeshFilter : public Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.MeshFilter";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<MeshFilter>& JsonFields();

  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

  // Shared between the filters showing the same mesh; may be none.
  [[nodiscard]] const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace TW::RH::Engine::Rendering
