// A bar over an actor in the world (health, resists): a background rectangle and a fill from its left
// edge to `fill` of its width, `offset` above the object, facing the camera. Sizes in world units.
#pragma once

#include <algorithm>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"

namespace TW::RH::Engine::Rendering {

class WorldBar final : public Component {
 public:
  static constexpr LiveList kLiveList = LiveList::WorldBar;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.WorldBar";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<WorldBar>& JsonFields();

  Common::Vector2 size{1.2f, 0.15f};
  Common::Vector3 offset{0.0f, 2.5f, 0.0f};
  Common::Color fillColor{0.2f, 0.85f, 0.2f, 1.0f};
  Common::Color backColor{0.1f, 0.1f, 0.1f, 0.8f};

  // 0 (empty) .. 1 (full); clamped.
  [[nodiscard]] float Fill() const { return fill_; }
  void SetFill(float fill) { fill_ = std::clamp(fill, 0.0f, 1.0f); }

 private:
  float fill_ = 1.0f;
};

}  // namespace TW::RH::Engine::Rendering
