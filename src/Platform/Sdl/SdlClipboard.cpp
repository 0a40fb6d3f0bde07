/*
 * Hands text to SDL's clipboard and reports success as a bool.
 */
#include "Platform/Sdl/SdlClipboard.h"

#include <SDL2/SDL.h>

namespace TW::RH::Platform::Sdl {

bool SdlClipboard::SetText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace TW::RH::Platform::Sdl
