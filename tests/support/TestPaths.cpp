/*
 * Locates test data through folders fixed when the program is compiled and edits main.json, the
 * configuration in a test's data folder. Its editors parse the whole text, set one key and write
 * everything back, so the other settings and the key order stay. SwitchTutorialOff starts from the
 * packed file and discards earlier edits, so it goes first.
 */
#include "TestPaths.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace TW::RH::Tests {

std::filesystem::path FixturesDir() {
  return RH_FIXTURES_DIR;
}
std::filesystem::path ContentDir() {
  return RH_CONTENT_DIR;
}
std::filesystem::path SourceDir() {
  return RH_SOURCE_DIR;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void SwitchTutorialOff(const std::filesystem::path& dataFolder) {
  auto config = nlohmann::ordered_json::parse(ReadFile(ContentDir() / "Config" / "Main.GoogleFree.json"));
  config["EnableTutorial"] = false;
  std::filesystem::create_directories(dataFolder);
  std::ofstream(dataFolder / "main.json") << config.dump(2);
}

void SetLocalUtcOffset(const std::filesystem::path& dataFolder, int minutes) {
  // Needs an existing main.json: for a missing one ReadFile gives empty text, on which parse
  // throws.
  auto config = nlohmann::ordered_json::parse(ReadFile(dataFolder / "main.json"));
  config["LocalUtcOffsetMinutes"] = minutes;
  std::ofstream(dataFolder / "main.json") << config.dump(2);
}

void SwitchCheats(const std::filesystem::path& dataFolder, bool on) {
  const auto path = dataFolder / "main.json";
  auto config = nlohmann::ordered_json::parse(
      ReadFile(std::filesystem::exists(path) ? path : ContentDir() / "Config" / "Main.GoogleFree.json"));
  config["EnableCheats"] = on;
  std::filesystem::create_directories(dataFolder);
  std::ofstream(path) << config.dump(2);
}

}  // namespace TW::RH::Tests
