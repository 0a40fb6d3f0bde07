// What the rules layer reads of the analytics manager: the number of sessions started on this install.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::Analytics {

class IAnalyticsManager {
 public:
  virtual ~IAnalyticsManager() = default;
  // Sessions started before this one: 0 during the first run of an install (read after start-up).
  [[nodiscard]] virtual int32_t RunNumber() const = 0;
};

}  // namespace TW::RH::CoreLogic::Analytics
