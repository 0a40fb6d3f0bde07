// The authors' icon sheet script (scripts/make-icon-atlases), run on the game's definitions in a folder of
// its own: every sheet and icon table it draws is the one the game ships, so running it loses no icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::World {
namespace {

TEST(IconAtlasScript, DrawsExactlyTheSheetsAndIconTablesTheGameShips) {
  TempDir dir;
  const auto definitions = std::filesystem::path("content") / "Definitions" / "Definitions.json";
  std::filesystem::create_directories((dir.Path() / definitions).parent_path());
  std::filesystem::create_directories(dir.Path() / "content" / "Settings");
  std::filesystem::copy_file(SourceDir() / definitions, dir.Path() / definitions);
  const std::string command = "cd \"" + dir.Path().string() + "\" && python3 \"" +
                              (SourceDir() / "scripts" / "make-icon-atlases").string() + "\" 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int drawn = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path() / "content")) {
    if (!entry.is_regular_file()) continue;
    const auto file = std::filesystem::relative(entry.path(), dir.Path());
    if (file == definitions) continue;
    ++drawn;
    EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(SourceDir() / file))
        << file << " differs from the shipped one";
  }
  EXPECT_GT(drawn, 10);
}

}  // namespace
}  // namespace TW::RH::Tests::World
