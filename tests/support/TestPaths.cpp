#include "TestPaths.h"

namespace TW::RH::Tests {

std::filesystem::path FixturesDir() { return RH_FIXTURES_DIR; }
std::filesystem::path ContentDir() { return RH_CONTENT_DIR; }
std::filesystem::path SourceDir() { return RH_SOURCE_DIR; }

}  // namespace TW::RH::Tests
