// A mesh a scene object shows: a primitive kind or a mesh of its own, with the CPU-side copy of its
// vertices that batching reads. Uploading frees the copy and leaves the mesh no longer readable.
#pragma once

#include <optional>
#include <utility>

#include "Engine/Rendering/Meshes.h"

namespace TW::RH::Engine::Rendering {

class Mesh {
 public:
  // The primitive, drawn by the renderer's shared copy of it.
  [[nodiscard]] static Mesh Primitive(PrimitiveMesh kind) { return Mesh(kind, MakeMesh(kind)); }
  // A mesh of its own; the renderer draws it only as part of a static batch.
  explicit Mesh(MeshData data) : data_(std::move(data)) {}

  [[nodiscard]] std::optional<PrimitiveMesh> Kind() const { return kind_; }
  // False once the CPU-side copy was freed.
  [[nodiscard]] bool IsReadable() const { return readable_; }
  // The vertices as read; empty once no longer readable.
  [[nodiscard]] const MeshData& Data() const { return data_; }
  // The vertex count, kept after the copy is freed.
  [[nodiscard]] size_t VertexCount() const { return vertexCount_; }

  // Hands the mesh to the graphics device; with `markNoLongerReadable` the CPU-side copy is freed.
  void UploadMeshData(bool markNoLongerReadable) {
    if (!markNoLongerReadable) return;
    data_ = MeshData{};
    readable_ = false;
  }

 private:
  Mesh(PrimitiveMesh kind, MeshData data) : kind_(kind), data_(std::move(data)) {}

  std::optional<PrimitiveMesh> kind_;
  MeshData data_;
  size_t vertexCount_ = data_.vertices.size();
  bool readable_ = true;
};

}  // namespace TW::RH::Engine::Rendering
