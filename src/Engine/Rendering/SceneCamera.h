// The camera as a component: its object's transform places it (looking along +z), its `lens` does the rest.
// The main camera is the first enabled one on an active object tagged "MainCamera". The game eases the
// field of view and the orthographic size by setting them each step.
//
// A camera may draw only some layers ("layers": names; none means every layer), and a camera with a
// "targetTexture" is a showcase: while it is live it draws into the offscreen texture of that name, at
// the size of the interface image that shows the texture, instead of onto the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Rendering/Camera.h"

namespace TW::RH::Engine {
class World;
}

namespace TW::RH::Engine::Rendering {

class SceneCamera final : public Component {
 public:
  static constexpr LiveList kLiveList = LiveList::Camera;
  static constexpr std::string_view kFullTypeName = "TW.RH.Engine.Rendering.SceneCamera";
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<SceneCamera>& JsonFields();

  // Its position and rotation are replaced by the transform's.
  Camera lens;
  // The names of the layers it draws; empty for all of them.
  std::vector<std::string> layers;
  // Empty for a camera that draws onto the screen.
  std::string targetTexture;

  // One bit per layer of `layers` in the world's layer table (unknown names add none); every bit when
  // `layers` is empty.
  [[nodiscard]] uint32_t CullingMask() const;

  // Of the enabled cameras, the one of the highest depth draws the frame.
  float depth = 0.0f;

  // None when the world has no main camera.
  [[nodiscard]] static SceneCamera* Main(const World& world);
  // The camera the frame is drawn with: the enabled one of the highest depth, the main camera among
  // equals (else the first to go live); none without cameras.
  [[nodiscard]] static SceneCamera* Drawn(const World& world);
  // The lens where the transform stands now.
  [[nodiscard]] Camera ToCamera() const;
  // Pixel position (origin top-left) on a screen of `screenPixels`; none behind the camera.
  [[nodiscard]] std::optional<Common::Vector2> WorldToScreenPoint(const Common::Vector3& world,
                                                                  Common::Vector2 screenPixels) const {
    return ToCamera().WorldToScreen(world, screenPixels);
  }
  // The ray from the near plane through the pixel `pixel` (origin top-left) of a screen of `screenPixels`:
  // its origin and its unit direction.
  [[nodiscard]] std::pair<Common::Vector3, Common::Vector3> ScreenPointToRay(
      Common::Vector2 pixel, Common::Vector2 screenPixels) const;
};

}  // namespace TW::RH::Engine::Rendering
