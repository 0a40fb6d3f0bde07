// The renderer of headless runs: draws nothing, counts frames, reports a fixed screen size.
#pragma once

#include "Engine/Rendering/Renderer.h"

namespace TW::RH::Platform::Headless {

class NullRenderer : public Engine::Rendering::IRenderer {
 public:
  explicit NullRenderer(Common::Vector2 screenPixels = {1280.0f, 720.0f}) : screen_(screenPixels) {}

  void Render(const Engine::Rendering::FrameView&) override { ++frames_; }
  [[nodiscard]] Common::Vector2 ScreenPixels() const override { return screen_; }
  [[nodiscard]] int64_t FramesRendered() const override { return frames_; }

 private:
  Common::Vector2 screen_;
  int64_t frames_ = 0;
};

}  // namespace TW::RH::Platform::Headless
