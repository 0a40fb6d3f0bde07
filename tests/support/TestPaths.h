// Where test programs find the source tree's fixtures and packed content.
#pragma once

#include <filesystem>

namespace TW::RH::Tests {

inline std::filesystem::path FixturesDir() { return RH_FIXTURES_DIR; }
inline std::filesystem::path ContentDir() { return RH_CONTENT_DIR; }
inline std::filesystem::path SourceDir() { return RH_SOURCE_DIR; }

}  // namespace TW::RH::Tests
