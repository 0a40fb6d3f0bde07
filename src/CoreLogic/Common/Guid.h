// Fresh random identifiers in the 36-character hyphenated form ("3f2504e0-4f89-41d3-9a0c-0305e82c3301"),
// as saved records name their entries.
#pragma once

#include <string>

namespace TW::RH::CoreLogic::Common {

struct Guid {
  // A version-4 identifier from the system's random source.
  [[nodiscard]] static std::string NewGuid();
};

}  // namespace TW::RH::CoreLogic::Common
