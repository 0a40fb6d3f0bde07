// A hub button is open only while its window's template is the real window's: a stand-in, a missing or a
// broken template keeps it locked, and replacing the stand-in's template opens it with nothing else done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Resources.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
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
  WriteWindow(dir.Path(), "Real", WindowOfType("TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.TalentsScreen"));
  WriteWindow(dir.Path(), "StandIn",
              WindowOfType("TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.PlaceholderWindow.StandIn"));
  WriteWindow(dir.Path(), "NoClass", R"({"name": "W"})");
  WriteWindow(dir.Path(), "Broken", R"({"name": "W", "window": )");
  const TW::RH::Engine::Resources resources(dir.Path());
  const struct {
    const char* window;
    bool built;
  } cases[] = {{"Real", true}, {"StandIn", false}, {"NoClass", false}, {"Broken", false}, {"Missing", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(HubWindowButton::IsWindowBuilt(resources, c.window), c.built) << c.window;

  // The real window's template replaces the stand-in's: the same button opens.
  WriteWindow(dir.Path(), "StandIn", WindowOfType("TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.TalentsScreen"));
  EXPECT_TRUE(HubWindowButton::IsWindowBuilt(TW::RH::Engine::Resources(dir.Path()), "StandIn"));
}

TEST(HubWindowButton, ReadsItsWindowAndScreenAndRefusesAnUnknownScreen) {
  HubWindowButton button;
  button.Read(nlohmann::json{{"type", "HubWindowButton"}, {"window", "TalentsWindow"}, {"screen", "Talents"}});
  EXPECT_EQ(button.Window(), "TalentsWindow");
  EXPECT_EQ(button.Screen(), ScreenType::Talents);
  EXPECT_THROW(button.Read(nlohmann::json{{"screen", "Lobby"}}), std::runtime_error);
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
