// A hub button is open only while its window's template names a window class the scenes know: an unknown
// class, a missing or a broken template keeps it locked, and a template that comes to name a known class
// opens it with nothing else done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/ComponentRegistry.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
#include "ScenicLogic/ScenicComponents.h"
#include "TempDir.h"

namespace TW::RH::Tests::Hub {
namespace {

using TW::RH::ScenicLogic::Meta::ScreenType;
using TW::RH::ScenicLogic::Meta::Hub::HubWindowButton;

void WriteWindow(const std::filesystem::path& content, const std::string& name, const std::string& text) {
  std::filesystem::create_directories(content / "Windows");
  std::ofstream(content / "Windows" / (name + ".json"), std::ios::binary) << text;
}

std::string WindowOfType(const std::string& type) {
  return R"({"name": "W", "window": {"type": ")" + type + R"("}})";
}

TEST(HubWindowButton, IsOpenOnlyForAWindowTemplateOfItsOwnClass) {
  TempDir dir;
  WriteWindow(dir.Path(), "Real",
              WindowOfType("TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.TalentsScreen"));
  WriteWindow(dir.Path(), "Unknown",
              WindowOfType("TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.Unknown"));
  WriteWindow(dir.Path(), "NoClass", R"({"name": "W"})");
  WriteWindow(dir.Path(), "Broken", R"({"name": "W", "window": )");
  const TW::RH::Engine::Resources resources(dir.Path());
  TW::RH::Engine::ComponentRegistry components;
  TW::RH::ScenicLogic::RegisterComponents(components);
  const struct {
    const char* window;
    bool built;
  } cases[] = {{"Real", true},    {"Unknown", false}, {"NoClass", false},
               {"Broken", false}, {"Missing", false}, {"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(HubWindowButton::IsWindowBuilt(resources, components, c.window), c.built) << c.window;

  // The template comes to name a known window class: the same button opens.
  WriteWindow(dir.Path(), "Unknown",
              WindowOfType("TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.TalentsScreen"));
  EXPECT_TRUE(HubWindowButton::IsWindowBuilt(TW::RH::Engine::Resources(dir.Path()), components, "Unknown"));
}

TEST(HubWindowButton, ReadsItsWindowAndScreenAndRefusesAnUnknownScreen) {
  HubWindowButton button;
  Engine::Ui::ReadWidget(
      button,
      nlohmann::json{{"type", "HubWindowButton"}, {"window", "TalentsWindow"}, {"screen", "Talents"}});
  EXPECT_EQ(button.Window(), "TalentsWindow");
  EXPECT_EQ(button.Screen(), ScreenType::Talents);
  EXPECT_THROW(Engine::Ui::ReadWidget(button, nlohmann::json{{"screen", "Lobby"}}), std::runtime_error);
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
