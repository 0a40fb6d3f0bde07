// Every window's title is a text of the game in the player's language: no template shows its own name,
// and the stand-ins of windows not built yet read their titles from the texts, in English and Russian.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::WindowTitles {
namespace {

namespace fs = std::filesystem;
using ScenicLogic::Localization::DeviceLanguage;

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

// The stand-in windows, opened in each language: the title is that language's text of its key.
TEST(WindowTemplates, StandInTitlesComeFromTheTextsInEveryLanguage) {
  const struct {
    DeviceLanguage language;
    const char* file;
  } languages[] = {{DeviceLanguage::English, "English"}, {DeviceLanguage::Russian, "Russian"}};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.file);
    const auto texts = ReadJson(ContentDir() / "Localization" / (std::string(language.file) + ".json"));
    ScenicTestWorld scenic(ContentDir());
    scenic.AddLocalization(language.language);
    scenic.Install();
    // Every window may be built for real: the walk is checked by the templates it read.
    int templates = 0;
    for (const auto& entry : fs::directory_iterator(ContentDir() / "Windows")) {
      if (entry.path().extension() != ".json") continue;
      ++templates;
      const auto window = ReadJson(entry.path());
      const std::string type = window.value("/window/type"_json_pointer, std::string());
      if (type.find(".PlaceholderWindow.") == std::string::npos) continue;
      const std::string name = entry.path().stem().string();
      SCOPED_TRACE(name);
      std::string key;
      for (const auto& widget : window["/children/1/children/0/widgets"_json_pointer])
        if (widget.value("type", std::string()) == "LocalizationText")
          key = widget.value("key", std::string());
      ASSERT_FALSE(key.empty()) << "the title has no text key";
      ASSERT_TRUE(texts.contains(key)) << key;

      auto& root = scenic.ui->AddRoot(
          Engine::Ui::LoadWindowTemplate(*scenic.resources, name, ScenicLogic::WidgetTypes()));
      scenic.loop.Step();
      const Engine::Ui::Element* title = root.Find("Panel/title");
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->Get<Engine::Ui::Text>()->Value(), texts[key].get<std::string>());
      root.Destroy();
      scenic.loop.Step();
    }
    EXPECT_GT(templates, 40) << "the walk found the window templates";
  }
}

}  // namespace
}  // namespace TW::RH::Tests::WindowTitles
