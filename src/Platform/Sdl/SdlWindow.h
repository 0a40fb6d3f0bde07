// The game window: SDL2 with an OpenGL 3.3 core context (functions loaded through epoxy).
#pragma once

#include <stdexcept>
#include <string>

#include "Common/Math/Vector.h"

struct SDL_Window;

namespace TW::RH::Platform::Sdl {

class SdlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowDef {
  std::string title = "RH";
  int width = 1280;
  int height = 720;
  // A hidden window still renders (tests read its framebuffer back).
  bool hidden = false;
  bool vsync = true;
};

class SdlWindow {
 public:
  // Throws SdlError when there is no display or no OpenGL 3.3 context.
  explicit SdlWindow(const WindowDef& def);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  [[nodiscard]] SDL_Window* Handle() const { return window_; }
  [[nodiscard]] void* GlContext() const { return context_; }
  // The drawable size in pixels.
  [[nodiscard]] Common::Vector2Int DrawableSize() const;
  void Present() const;

  // True when a display is reachable (SDL's video subsystem starts).
  [[nodiscard]] static bool DisplayAvailable();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace TW::RH::Platform::Sdl
