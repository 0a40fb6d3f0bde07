/*
 * Supplies the default sink, which writes one line per message to std::clog and tags Debug like
 * Info.
 */
#include "ResourceSystem/ResourceLog.h"

#include <iostream>

namespace TW::RH::Packages::ResourceSystem {

ResourceLog::ResourceLog()
    : sink_([](LogLevel level, std::string_view message) {
        std::clog << (level == LogLevel::Error ? "[error] " : "[info] ") << message << '\n';
      }) {}

}  // namespace TW::RH::Packages::ResourceSystem
