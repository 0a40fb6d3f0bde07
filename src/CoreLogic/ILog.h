// The rules layer's logging interface; the presentation side implements it and every manager gets it
// through its base. Rules-layer code logs here or through `Debug`; presentation code logs to the
// `Engine::Log` it is given; both end in that one engine log (Debug.h has the whole path).
#pragma once

#include <string_view>

namespace TW::RH::CoreLogic {

class ILog {
 public:
  virtual ~ILog() = default;
  // Turns the file log on from the next start of the app.
  virtual void ActivateLogMode() = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void LogWarning(std::string_view message) = 0;
  virtual void LogError(std::string_view message) = 0;
};

}  // namespace TW::RH::CoreLogic
