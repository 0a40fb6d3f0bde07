// The presentation side's global shader values, as the rules layer may set them: a float by shader
// property name, and the real time since start-up that some of them carry.
#pragma once

#include <string_view>

namespace TW::RH::CoreLogic::TimeManagement {

class IShaderGlobals {
 public:
  virtual ~IShaderGlobals() = default;
  // Seconds of real time since start-up; the game's time scale does not slow it.
  [[nodiscard]] virtual float RealtimeSinceStartup() const = 0;
  virtual void SetGlobalFloat(std::string_view name, float value) = 0;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
