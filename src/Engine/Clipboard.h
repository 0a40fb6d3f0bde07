// The system clipboard. Back-ends implement it; a build without one copies nothing.
#pragma once

#include <string>

namespace TW::RH::Engine {

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // Returns false when the system refused the text.
  virtual bool SetText(const std::string& text) = 0;
};

}  // namespace TW::RH::Engine
