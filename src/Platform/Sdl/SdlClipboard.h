// Puts text on the system clipboard through SDL (the video subsystem must be up).
#pragma once

#include "Engine/Clipboard.h"

namespace TW::RH::Platform::Sdl {

class SdlClipboard final : public Engine::IClipboard {
 public:
  bool SetText(const std::string& text) override;
};

}  // namespace TW::RH::Platform::Sdl
