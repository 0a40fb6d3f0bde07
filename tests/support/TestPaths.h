// Where test programs find the source tree's fixtures and packed content, and how they read a file.
#pragma once

#include <filesystem>
#include <string>

namespace TW::RH::Tests {

std::filesystem::path FixturesDir();
std::filesystem::path ContentDir();
std::filesystem::path SourceDir();

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Writes the packed start-up configuration with the tutorial switched off as the data folder's main.json, for
// played tests that do not play the tutorial a new player meets.
void SwitchTutorialOff(const std::filesystem::path& dataFolder);
// Puts the device's calendar `minutes` east of UTC in the data folder's main.json (written by
// SwitchTutorialOff), for played tests of the local-time rules in a zone of their own.
void SetLocalUtcOffset(const std::filesystem::path& dataFolder, int minutes);

}  // namespace TW::RH::Tests
