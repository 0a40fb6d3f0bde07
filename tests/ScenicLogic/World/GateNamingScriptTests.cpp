// The authors' gate-naming script (scripts/name-gates), run on a small scene of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::World {
namespace {

TEST(GateNamingScript, NamesEveryGateRootOfTheSceneByTheChapterIndexAndItsListingOrder) {
  TempDir dir;
  const auto scene = dir.Path() / "Scene.json";
  // Three roots, one of them under another object, and an object that is no gate root.
  std::ofstream(scene) << R"({"objects": [
    {"name": "North", "components": [{"type": "TW.RH.ScenicLogic.GateRoot", "fields": {"_chapterIndex": 2}}]},
    {"name": "Field", "children": [
      {"name": "Middle", "components": [{"type": "TW.RH.ScenicLogic.GateRoot"}]},
      {"name": "Rock", "components": [{"type": "TW.RH.Engine.Physics.BoxCollider"}]}]},
    {"name": "South", "components": [{"type": "TW.RH.ScenicLogic.GateRoot"}]}]})";
  const std::string command = "python3 \"" + (SourceDir() / "scripts" / "name-gates").string() +
                              "\" --chapter-index 2 \"" + scene.string() + "\" 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto named = nlohmann::json::parse(ReadFile(scene));
  const auto& objects = named["objects"];
  EXPECT_EQ(objects[0]["name"], "GateRoot_2_1");
  EXPECT_EQ(objects[1]["name"], "Field");
  EXPECT_EQ(objects[1]["children"][0]["name"], "GateRoot_2_2");
  EXPECT_EQ(objects[1]["children"][1]["name"], "Rock");
  EXPECT_EQ(objects[2]["name"], "GateRoot_2_3");
}

}  // namespace
}  // namespace TW::RH::Tests::World
