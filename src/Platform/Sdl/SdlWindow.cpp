/*
 * Brings up SDL's subsystems, then a window, then its GL context, and takes them down in reverse.
 * A failed step undoes the earlier ones itself, because no destructor runs for an object whose
 * constructor throws.
 */
#include "Platform/Sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace TW::RH::Platform::Sdl {

SdlWindow::SdlWindow(const WindowDef& def) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    throw SdlError(std::string("SDL video: ") + SDL_GetError());
  // Set before the window is created, since SDL applies these to windows and contexts made
  // afterwards.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                             def.height, flags);
  if (!window_) {
    // Copied first, as the clean-up calls may overwrite SDL's error text.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw SdlError("SDL window: " + error);
  }
  context_ = SDL_GL_CreateContext(window_);
  // epoxy_gl_version needs a current context, which SDL_GL_CreateContext has just provided. It
  // returns 10 * major + minor, so 3.3 is 33.
  if (!context_ || epoxy_gl_version() < 33) {
    const std::string error = context_ ? "OpenGL 3.3 is not available" : SDL_GetError();
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw SdlError("OpenGL context: " + error);
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  // The last user also releases SDL's own state (its D-Bus connection among it).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Common::Vector2Int SdlWindow::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void SdlWindow::Present() const {
  SDL_GL_SwapWindow(window_);
}

bool SdlWindow::DisplayAvailable() {
  const bool available = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // SDL counts subsystem starts, so this probe does not close the video of a window already open.
  if (available) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
  return available;
}

}  // namespace TW::RH::Platform::Sdl
