// Hands a web address to the operating system to open (the browser). Back-ends implement it; a build
// without one opens nothing.
#pragma once

#include <string>

namespace TW::RH::Engine {

class ILinkOpener {
 public:
  virtual ~ILinkOpener() = default;
  // `url` has been checked by the caller; returns false when the system could not open it.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace TW::RH::Engine
