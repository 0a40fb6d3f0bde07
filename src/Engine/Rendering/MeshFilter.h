// Gives a scene object its mesh; a MeshRenderer on the same object draws it.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "Common/Json/Fields.h"
#include "Common/Json/JsonFields.h"
#include "Engine/Component.h"
#include "Engine/Rendering/Mesh.h"

namespace TW::RH::Engine::Rendering {

// Content names a primitive mesh by its kind ("Capsule"); a mesh of its own is written as none.
struct PrimitiveMeshConverter {
  void Write(Common::Json::JsonWriter& w, const std::shared_ptr<Mesh>& mesh) const {
    if (!mesh || !mesh->Kind()) return w.Null();
    Common::Json::EnumByName<PrimitiveMesh>().Write(w, *mesh->Kind());
  }
  template <class J>
  void Read(const J& j, std::shared_ptr<Mesh>& mesh, const Common::Json::ReadOptions& options) const {
    if (j.is_null()) {
      mesh.reset();
      return;
    }
    PrimitiveMesh kind = PrimitiveMesh::Cube;
    Common::Json::EnumByName<PrimitiveMesh>().Read(j, kind, options);
    mesh = std::make_shared<Mesh>(Mesh::Primitive(kind));
  }
};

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
