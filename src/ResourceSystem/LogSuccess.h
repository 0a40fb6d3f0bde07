// Content loading reports successes only in debug builds; failures go to the log in every build.
#pragma once

#include <string_view>

#include "Engine/Log.h"

namespace TW::RH::Packages::ResourceSystem {

inline void LogSuccess(Engine::Log& log, std::string_view text) {
#ifndef NDEBUG
  log.Info(text);
#else
  (void)log;
  (void)text;
#endif
}

}  // namespace TW::RH::Packages::ResourceSystem
