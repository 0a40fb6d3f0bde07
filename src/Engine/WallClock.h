// The calendar clock (UTC milliseconds since 1970), behind an interface so that tests can set it.
#pragma once

#include <cstdint>

namespace TW::RH::Engine {

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  [[nodiscard]] virtual int64_t NowMilliseconds() const = 0;
};

}  // namespace TW::RH::Engine
