// Draws its object's mesh with a material and a colour. Once part of a static batch it no longer
// draws on its own: the batch draws it.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SceneRenderer.h"

namespace TW::RH::Engine::Rendering {

class StaticBatchRoot;

class MeshRenderer : public SceneRenderer {
 public:
  static constexpr LiveList kLiveList = LiveList::MeshRenderer;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.MeshRenderer";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<MeshRenderer>& JsonFields();

  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // Per-object material values (fill amount and the like); merged parts draw with zeros.
  Common::Vector4 values{0.0f};

  // The batch that draws this renderer, while it lives.
  [[nodiscard]] bool IsBatched() const { return batch_.IsAlive(); }
  void SetStaticBatch(StaticBatchRoot* batch);

 private:
  Handle<Component> batch_;
};

// A renderer whose mesh is deformed by bones every frame; never combined into static batches.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.SkinnedMeshRenderer";
};

}  // namespace TW::RH::Engine::Rendering
