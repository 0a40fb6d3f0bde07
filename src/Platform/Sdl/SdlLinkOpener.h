// Opens web addresses in the system's browser through SDL.
#pragma once

#include "Engine/LinkOpener.h"

namespace TW::RH::Platform::Sdl {

class SdlLinkOpener final : public Engine::ILinkOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace TW::RH::Platform::Sdl
