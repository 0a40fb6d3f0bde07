// Where test programs find the source tree's fixtures and packed content.
#pragma once

#include <filesystem>

namespace TW::RH::Tests {

std::filesystem::path FixturesDir();
std::filesystem::path ContentDir();
std::filesystem::path SourceDir();

}  // namespace TW::RH::Tests
