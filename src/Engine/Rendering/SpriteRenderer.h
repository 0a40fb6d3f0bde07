// Draws a textured rectangle `size` world units large centred on its object: in the object's x-y plane, or
// turned to face the camera when `billboard` is on. The texture is a content path (empty: plain colour).
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Rendering/SceneRenderer.h"

namespace TW::RH::Engine::Rendering {

class SpriteRenderer final : public SceneRenderer {
 public:
  static constexpr LiveList kLiveList = LiveList::Sprite;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.SpriteRenderer";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<SpriteRenderer>& JsonFields();

  std::string texture;
  Common::Vector2 size{1.0f, 1.0f};
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool billboard = false;
};

}  // namespace TW::RH::Engine::Rendering
