// Fresh random identifiers in the 36-character hyphenated form ("3f2504e0-4f89-41d3-9a0c-0305e82c3301"),
// as saved records name their entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace TW::RH::CoreLogic::Common {

struct Guid {
  // A version-4 identifier from `RandomWords`.
  [[nodiscard]] static std::string NewGuid();
  // The source of its random bits: the system's random device, unless a seeded run replaces it (an
  // empty function restores the device).
  static std::function<uint32_t()> RandomWords;
};

}  // namespace TW::RH::CoreLogic::Common
