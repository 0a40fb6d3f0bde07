// The renderer interface the frame loop draws through: one scene view and the interface per frame.
// The window back-end draws with OpenGL; the headless back-end only counts frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugWindows.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"

namespace TW::RH::Engine::Rendering {

struct QualityLevel;

// What a showcase camera sees, drawn into the offscreen texture named `texture` before the frame.
struct ShowcaseView {
  std::string texture;
  Camera camera;
  SceneDrawList scene;
};

struct FrameView {
  const Camera* camera = nullptr;  // no scene when null
  const SceneDrawList* scene = nullptr;
  const UiDrawList* ui = nullptr;
  // Drawn first, each at the pixel size of the interface images that show its texture; one no image
  // shows is not drawn.
  const std::vector<ShowcaseView>* showcases = nullptr;
  // Drawn over the interface; none when null.
  const DebugWindows* debugWindows = nullptr;
  // How the scene is drawn (its multisampling, resolution scale and share of particles); none draws it in
  // full at the window's resolution. The interface is always drawn in full.
  const QualityLevel* quality = nullptr;
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Draws one frame (clearing to the camera's background, or black without a camera) and presents it.
  virtual void Render(const FrameView& view) = 0;
  // The drawable size in pixels.
  [[nodiscard]] virtual Common::Vector2 ScreenPixels() const = 0;
  [[nodiscard]] virtual int64_t FramesRendered() const = 0;
};

}  // namespace TW::RH::Engine::Rendering
