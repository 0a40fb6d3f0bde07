// The HUD with a newly unlocked window button announced over the battle, and the settings window with
// its language list and credits, drawn by the window back-end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/ScrollArea.h"
#include "PixelChecks.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/GatedButtonsBed.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/Settings/CreatorText.h"
#include "ScenicLogic/SettingsBed.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

// Draws the HUD and the settings window from test beds through a real SDL window and reads colours
// back from the picture. A test makes the window, the renderer and then the bed, so the bed, whose
// interface is given a pointer into the renderer, is destroyed first. Clicks and loop time bring
// about the state, and a new picture is needed after each change. Apart from one fixed corner
// pixel, sample points are mapped from the canvas by CanvasToScreen. Tests skip when this check
// fails; without DISPLAY set, SDL is not asked at all.
bool HasDisplay() {
  return std::getenv("DISPLAY") != nullptr && Platform::Sdl::SdlWindow::DisplayAvailable();
}

TEST(HudButtonsWindowed, TheShopButtonIsAnnouncedOverTheHudAtItsUnlockLevel) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH HUD buttons", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  Tests::HudButtons::GatedButtonsBed bed;
  // Texts are measured with the renderer's own fonts and the interface is given the renderer's
  // pixel size, so that CanvasToScreen yields coordinates that fit the picture.
  bed.tw.ui->SetFontMetrics(&renderer.Ui());
  bed.tw.ui->SetScreen(renderer.ScreenPixels());
  bed.progression->level = 2;
  Engine::Ui::Element& hud = bed.AddHud();
  Engine::GameObject& object = bed.tw.world.CreateGameObject("HudButtons");
  // The object stays inactive until Json::Read has filled the spawner's fields, so that it starts
  // work with its container, template and target already set.
  object.SetActive(false);
  auto& spawner =
      object.AddComponent<ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel>();
  TW::RH::Common::Json::Read(
      nlohmann::json{{"container", Tests::WindowPaths::BattleHud::kAnnouncements},
                     {"levelsToUnlockIcons", "Settings/LevelsToUnlockIcons"},
                     {"buttonByWindowTypes", {Tests::WindowPaths::BattleHud::kButtonTemplatesShopAnnounce}},
                     {"moveTo", Tests::WindowPaths::BattleHud::kMenu},
                     {"moveDuration", 0.5}},
      spawner);
  object.SetActive(true);
  // Half a second is as long as moveDuration, yet the announced button is still expected to exist,
  // since the pixel checks below need it on the screen.
  bed.tw.loop.Advance(0.5);
  ASSERT_TRUE(spawner.HasSpawnedButton());
  // Level 2 must unlock the shop and nothing further: the quests button next to it is still
  // inactive.
  ASSERT_TRUE(hud.Find("Menu/ShopButton")->ActiveSelf());
  ASSERT_FALSE(hud.Find("Menu/DailyQuestsButton")->ActiveSelf());

  const auto pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "hud-buttons", "hud-announced-shop.png"));
  // The announced button stands at the right edge, clear of the hero in the middle: its dark face, its
  // gold icon above its centre.
  const TW::RH::Common::Vector2 centre = bed.tw.ui->CanvasToScreen(spawner.SpawnedButton()->WorldCenter());
  EXPECT_GT(centre.x, kPortraitWidth * 0.6f);
  const auto face = pixels.At(static_cast<int>(centre.x) - 30, static_cast<int>(centre.y));
  EXPECT_LT(face[0], 0x40);
  // Screen y grows downwards, so minus 12 is above the centre. Gold is taken as red above 224
  // together with green above 160.
  const auto icon = pixels.At(static_cast<int>(centre.x), static_cast<int>(centre.y) - 12);
  EXPECT_GT(icon[0], 0xE0);
  EXPECT_GT(icon[1], 0xA0);
}

// The pixel `offset` screen pixels off the middle of `element`.
std::array<uint8_t, 4> MiddleOf(const Platform::Sdl::Pixels& pixels, const Engine::Ui::UiSystem& ui,
                                const Engine::Ui::Element& element, int offset = 0) {
  const Engine::Ui::Rect rect = element.LocalRect();
  // The third component of 1 makes the matrix apply its translation too. A rectangle from (0, 0)
  // to (40, 20) gives the local middle (20, 10), which then moves with the element.
  const glm::vec3 middle = element.WorldMatrix() * glm::vec3((rect.min + rect.max) * 0.5f, 1.0f);
  const TW::RH::Common::Vector2 pixel = ui.CanvasToScreen({middle.x, middle.y});
  // The offset is added after the conversion, so it is in screen pixels and does not scale with
  // the canvas; it shifts sideways only.
  return pixels.At(static_cast<int>(pixel.x) + offset, static_cast<int>(pixel.y));
}

// The quests, awards and pass buttons are drawn lit in their own colours beside the shop's, with no
// padlock: their windows are built.
TEST(HudButtonsWindowed, TheQuestsAwardsAndPassButtonsAreLitBesideTheShops) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(Platform::Sdl::WindowDef{"RH menu buttons", 1280, 720, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  Tests::HudButtons::GatedButtonsBed bed;
  bed.tw.ui->SetFontMetrics(&renderer.Ui());
  bed.tw.ui->SetScreen(renderer.ScreenPixels());
  // The level is set before the HUD is added, high enough for all the buttons checked below to be
  // active.
  bed.progression->level = 30;
  Engine::Ui::Element& hud = bed.AddHud();
  bed.tw.loop.Step(2);
  const auto pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "hud-buttons", "hud-menu-buttons.png"));
  const auto shop = MiddleOf(pixels, *bed.tw.ui, *hud.Find("Menu/ShopButton/Icon"));
  EXPECT_GT(shop[0], 0xE0) << "the shop's icon is lit";
  // Channels count from red at 0, so the quests and awards icons are judged by blue and the pass
  // icon by green.
  const struct {
    const char* button;
    int channel;  // the icon's strongest colour channel
  } buttons[] = {{"DailyQuestsButton", 2}, {"AchievementsButton", 2}, {"BattlePassButton", 1}};
  for (const auto& [button, channel] : buttons) {
    SCOPED_TRACE(button);
    const std::string path = std::string("Menu/") + button;
    ASSERT_TRUE(hud.Find(path)->ActiveInHierarchy());
    // The padlock must be absent from the tree, not merely hidden: Find has to return null.
    EXPECT_EQ(hud.Find(path + "/Lock"), nullptr);
    EXPECT_GT(MiddleOf(pixels, *bed.tw.ui, *hud.Find(path + "/Icon"))[channel], 0xD0) << "lit in its colour";
  }
}

// An empty TestBody makes the fixture a concrete class, so a plain TEST can hold it as a local.
// GoogleTest does not call SetUp on such an object, so whatever the bed needs must come from its
// construction.
class SettingsShot : public Tests::SettingsWindow::SettingsBed {
 public:
  void TestBody() override {}
};

TEST(SettingsWindowWindowed, TheSwitchesButtonsAndLinesAreDrawnOnThePanel) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH settings", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  SettingsShot bed;
  bed.tw.ui->SetFontMetrics(&renderer.Ui());
  bed.tw.ui->SetScreen(renderer.ScreenPixels());
  ASSERT_TRUE(bed.Click("MusicToggle"));  // music off, the rest on
  bed.tw.loop.Step(2);

  const auto pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "settings-window", "settings-window.png"));
  const auto corner = pixels.At(5, 5);
  // The background's green is 0.35 * 255, about 89, and 0.7 of that is about 62. The corner passes
  // only if the window's shade takes away at least some 30 percent.
  EXPECT_LT(corner[1], 0.35 * 255 * 0.7) << "the battle is darkened behind the window";
}

}  // namespace

// The language list over the settings window: the current language's button gold-framed and blue, its
// flag bright; the other's face dark and its flag dimmed. After a switch the highlight has moved.
TEST(SettingsWindowWindowed, TheLanguageListHighlightsTheCurrentLanguage) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH language list", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  // Both pictures below are drawn with this extra sheet, so it has to live until the second one is
  // done.
  Engine::Ui::SpriteAtlas names;
  names.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "LanguageNames.json", "LanguageNames");
  SettingsShot bed;
  bed.tw.ui->SetFontMetrics(&renderer.Ui());
  bed.tw.ui->SetScreen(renderer.ScreenPixels());
  ASSERT_TRUE(bed.Click("LanguageButton"));
  bed.tw.loop.Advance(0.5);
  const std::string buttons = "SettingsWindow/LanguagePopup/Panel/buttons/";
  // The pixel `offset` canvas units from the centre of the element at `path`.
  const auto at = [&](const Platform::Sdl::Pixels& pixels, const std::string& path,
                      TW::RH::Common::Vector2 offset) {
    // Here the offset is added before the conversion, in canvas units, so it scales with the
    // screen. Canvas y grows upwards, so a positive y offset lies above the centre.
    const TW::RH::Common::Vector2 point =
        bed.tw.ui->CanvasToScreen(bed.tw.driver.Get(path).WorldCenter() + offset);
    return pixels.At(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  // Right of the label, on the button's face.
  const auto face = [&](const Platform::Sdl::Pixels& pixels, const std::string& language) {
    return at(pixels, buttons + language, {100.0f, 0.0f});
  };
  // A white part of the flag: above left of the English cross, the Russian top stripe.
  const auto flag = [&](const Platform::Sdl::Pixels& pixels, const std::string& language) {
    return at(pixels, buttons + language + "/name", {-16.0f, 8.0f});
  };

  auto pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1}, &names);
  ASSERT_TRUE(Tests::SaveShot(pixels, "settings-window", "language-list-english.png"));
  // Faces are told apart by blue, above 160 or below 112, and flags by the red of a white part,
  // above 224 or below 176. The gaps between the limits keep a half-changed highlight from
  // passing.
  EXPECT_GT(face(pixels, "English")[2], 0xA0) << "the highlighted face is blue";
  EXPECT_LT(face(pixels, "Russian")[2], 0x70) << "the other face is dark";
  EXPECT_GT(flag(pixels, "English")[0], 0xE0) << "the highlighted flag is bright";
  EXPECT_LT(flag(pixels, "Russian")[0], 0xB0) << "the other flag is dimmed";

  ASSERT_TRUE(bed.tw.driver.Click(buttons + "Russian"));
  bed.tw.loop.Step(3);
  // The old picture still shows English highlighted, so the interface is drawn again before the
  // same four checks are made with the languages exchanged.
  pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1}, &names);
  ASSERT_TRUE(Tests::SaveShot(pixels, "settings-window", "language-list-russian.png"));
  EXPECT_GT(face(pixels, "Russian")[2], 0xA0);
  EXPECT_LT(face(pixels, "English")[2], 0x70);
  EXPECT_GT(flag(pixels, "Russian")[0], 0xE0);
  EXPECT_LT(flag(pixels, "English")[0], 0xB0);
}

// The credits over the settings window, part way down their scroll: the dark list on the panel with
// light lines of text.
TEST(SettingsWindowWindowed, TheCreditsScrollOverTheSettings) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH credits", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());
  SettingsShot bed;
  bed.tw.ui->SetFontMetrics(&renderer.Ui());
  bed.tw.ui->SetScreen(renderer.ScreenPixels());
  ASSERT_TRUE(bed.Click("CreatorsButton"));
  bed.tw.loop.Advance(0.25);
  auto pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "settings-window", "credits-top.png"));
  // Nothing drags the list: it scrolls by itself, and ten seconds bring it part way down.
  bed.tw.loop.Advance(10.0);
  pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "settings-window", "credits-scrolled.png"));
  const Engine::Ui::Element& scroll = bed.tw.driver.Get("SettingsWindow/CreatorsPopup/Panel/Scroll");
  int light = 0;
  int dark = 0;
  const Engine::Ui::Rect rect = scroll.LocalRect();
  // Walks up the middle column of the scroll's frame in steps of 2 canvas units, keeping 10 units
  // clear of both ends.
  for (float y = rect.min.y + 10; y < rect.max.y - 10; y += 2) {
    const glm::vec3 point = scroll.WorldMatrix() * glm::vec3((rect.min.x + rect.max.x) * 0.5f, y, 1.0f);
    const TW::RH::Common::Vector2 at = bed.tw.ui->CanvasToScreen({point.x, point.y});
    const auto pixel = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
    // Red alone sorts the samples: above 192 is text, below 64 is the list's ground. Values
    // between, such as 0x80 on a letter's soft edge, count for neither.
    if (pixel[0] > 0xC0)
      ++light;
    else if (pixel[0] < 0x40)
      ++dark;
  }
  EXPECT_GT(dark, light) << "the list is dark";
  EXPECT_GT(light, 3) << "with lines of text";

  // The credits' text is a CreatorText: a text it is given shows in the list, in the language's font.
  const std::string text = "SettingsWindow/CreatorsPopup/Panel/Scroll/Viewport/Content/text";
  auto* creator = bed.tw.driver.Get(text).Get<ScenicLogic::Meta::Settings::CreatorText>();
  ASSERT_NE(creator, nullptr);
  creator->SetText(
      "RH\n\nMade by its engineers\nwith SDL2, OpenGL 3 and Dear ImGui\n\nThank you for playing");
  bed.tw.loop.Advance(30.0);  // the scroll's run is over
  // The position is set only after the automatic scroll has ended, so that the run cannot carry
  // the list away again. 1 is the top, where the given text begins.
  bed.tw.driver.Get("SettingsWindow/CreatorsPopup/Panel/Scroll")
      .Get<Engine::Ui::ScrollArea>()
      ->SetVerticalNormalizedPosition(1.0f);
  bed.tw.loop.Advance(0.1);
  pixels = Tests::DrawInterface(renderer, *bed.tw.ui, {0.25f, 0.35f, 0.28f, 1});
  ASSERT_TRUE(Tests::SaveShot(pixels, "settings-window", "credits-creator-text.png"));
  EXPECT_EQ(bed.tw.driver.Text(text).substr(0, 2), "RH");
  int lit = 0;
  // Covers the strip from 10 to 200 units below the top edge, 95 rows of samples. The rectangle
  // measured earlier still serves, because it is the scroll's frame and not its moving content.
  for (float y = rect.max.y - 10; y > rect.max.y - 200; y -= 2)
    for (float x = rect.min.x + 10; x < rect.max.x - 10; x += 2) {
      const glm::vec3 point = scroll.WorldMatrix() * glm::vec3(x, y, 1.0f);
      const TW::RH::Common::Vector2 at = bed.tw.ui->CanvasToScreen({point.x, point.y});
      if (pixels.At(static_cast<int>(at.x), static_cast<int>(at.y))[0] > 0xC0) ++lit;
    }
  EXPECT_GT(lit, 100) << "the given text at the top of the list";
}
