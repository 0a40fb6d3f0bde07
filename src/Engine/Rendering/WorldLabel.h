// A text over an object in the world (a nickname, a respawn countdown, a loot name): drawn with the
// interface, centred on the screen point `offset` above the object, `fontSize` pixels high.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"

namespace TW::RH::Engine::Rendering {

class WorldLabel final : public Component {
 public:
  static constexpr LiveList kLiveList = LiveList::WorldLabel;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.WorldLabel";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<WorldLabel>& JsonFields();

  std::string text;
  std::string font = "DejaVuSans";
  float fontSize = 16.0f;
  Common::Color color{1.0f, 1.0f, 1.0f, 1.0f};
  Common::Vector3 offset{0.0f, 3.0f, 0.0f};
};

}  // namespace TW::RH::Engine::Rendering
