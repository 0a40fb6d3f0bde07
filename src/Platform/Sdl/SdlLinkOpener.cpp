/*
 * Passes the address to SDL_OpenURL and turns its zero into true.
 */
#include "Platform/Sdl/SdlLinkOpener.h"

#include <SDL2/SDL.h>

namespace TW::RH::Platform::Sdl {

bool SdlLinkOpener::Open(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace TW::RH::Platform::Sdl
