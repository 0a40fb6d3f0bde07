#include "TestPaths.h"

#include <fstream>
#include <sstream>

namespace TW::RH::Tests {

std::filesystem::path FixturesDir() { return RH_FIXTURES_DIR; }
std::filesystem::path ContentDir() { return RH_CONTENT_DIR; }
std::filesystem::path SourceDir() { return RH_SOURCE_DIR; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace TW::RH::Tests
