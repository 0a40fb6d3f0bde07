// The base of components that draw their object in the scene: a material of their own (a copy, so that
// changing it changes this renderer only) and a property block whose floats override the material's.
#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Rendering/SceneDrawList.h"

namespace TW::RH::Engine::Rendering {

class SceneRenderer : public Component {
 public:
  Material material;

  // Replaces the block (an empty one drops the overrides); GetPropertyBlock copies it out.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  [[nodiscard]] bool HasPropertyBlock() const { return !block_.IsEmpty(); }
  // The value drawn with: the block's, else the material's (0 when neither holds it).
  [[nodiscard]] float GetFloat(std::string_view property) const {
    return block_.HasFloat(property) ? block_.GetFloat(property) : material.GetFloat(property);
  }

 private:
  MaterialPropertyBlock block_;
};

}  // namespace TW::RH::Engine::Rendering
