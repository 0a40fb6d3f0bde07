// The window templates: each reports its opening under a name of its own, no label shows its window's
// name, and each names a window class the scenes know.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/ScenicComponents.h"
#include "TestPaths.h"

namespace TW::RH::Tests::WindowTitles {
namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The literal texts of a template's labels, with the element that holds each.
void LiteralTexts(const nlohmann::json& element, const std::string& path,
                  std::vector<std::pair<std::string, std::string>>& out) {
  const std::string here = path + "/" + element.value("name", std::string("?"));
  for (const auto& widget : element.value("widgets", nlohmann::json::array()))
    if (widget.value("type", std::string()) == "Text" && widget.contains("text"))
      out.emplace_back(here, widget["text"].get<std::string>());
  for (const auto& child : element.value("children", nlohmann::json::array())) LiteralTexts(child, here, out);
}

// The analytics' window stack names the window the player looks at (the quit hint reads it): every
// battle window's template reports its opening, under a name of its own.
TEST(WindowTemplates, EveryBattleWindowReportsItsOpeningUnderANameOfItsOwn) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(ContentDir() / "Windows")) {
    if (entry.path().extension() != ".json") continue;
    const auto window = ReadJson(entry.path());
    if (!window.contains("window")) continue;
    const std::string name = entry.path().stem().string();
    int reports = 0;
    for (const auto& widget : window.value("widgets", nlohmann::json::array()))
      if (widget.value("type", std::string()) == "AnalyticsWindow") {
        ++reports;
        const std::string reported = widget.value("windowName", std::string());
        EXPECT_FALSE(reported.empty()) << name;
        EXPECT_TRUE(names.insert(reported).second) << name << " reports as another window: " << reported;
      }
    EXPECT_EQ(reports, 1) << name;
  }
}

TEST(WindowTemplates, NoLabelShowsItsWindowsName) {
  int templates = 0;
  for (const auto& entry : fs::directory_iterator(ContentDir() / "Windows")) {
    if (entry.path().extension() != ".json") continue;
    const auto window = ReadJson(entry.path());
    const std::string name = entry.path().stem().string();
    std::vector<std::pair<std::string, std::string>> texts;
    LiteralTexts(window, "", texts);
    for (const auto& [where, text] : texts) {
      EXPECT_EQ(text.find(name), std::string::npos) << where << " shows \"" << text << "\"";
      EXPECT_EQ(text.find("Window"), std::string::npos) << where << " shows \"" << text << "\"";
    }
    ++templates;
  }
  EXPECT_GT(templates, 40);
}

// Every window a template opens is a class of the game's own: no template names a window type the scenes
// do not know, which would open nothing.
TEST(WindowTemplates, EveryWindowTemplateNamesAWindowClassTheScenesKnow) {
  Engine::ComponentRegistry components;
  ScenicLogic::RegisterComponents(components);
  int windows = 0;
  for (const auto& entry : fs::directory_iterator(ContentDir() / "Windows")) {
    if (entry.path().extension() != ".json") continue;
    const auto window = ReadJson(entry.path());
    if (!window.contains("window")) continue;
    ++windows;
    const std::string type = window.value("/window/type"_json_pointer, std::string());
    EXPECT_NE(components.Find(type), nullptr) << entry.path().stem().string() << " names \"" << type << "\"";
  }
  EXPECT_GT(windows, 0) << "the walk found no window template at all";
}

}  // namespace
}  // namespace TW::RH::Tests::WindowTitles
