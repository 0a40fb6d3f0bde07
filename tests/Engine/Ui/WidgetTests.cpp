/*
 * Checks how UI elements become draw commands and how controls answer the pointer. The painting
 * tests build a small element tree on an 800 x 600 screen, run PaintUi into a fresh draw list and
 * compare polygon corners, texture coordinates and textures with fixed figures. The control test
 * paints nothing: it sends presses and drags to the UI system and collects the reported values
 * through subscriptions. Font choice is tested without a UI. Screen y grows downwards, so a
 * smaller y is higher up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;
using TW::RH::Engine::Rendering::UiPolygon;

struct ImageCase {
  const char* name;
  std::string sprite;
  bool preserveAspect;
  bool filled;
  FillMethod method;
  float fill;
  int points;
  Vector2 topLeft, bottomRight;  // pixels (the third corner for quads)
  // A fraction of the whole sheet, not of the sprite: Gold ends at u 0.5, Gem at 0.75.
  Vector2 uvBottomRight;
  std::string texture;
};

// A 100 x 100 image centred at (400, 300) on an 800 x 600 screen.
TEST(ImagePainting, SpritesFillsAndPreservedAspect) {
  SpriteAtlas atlas;
  atlas.LoadSheet(TW::RH::Tests::FixturesDir() / "Ui" / "Icons.json", "Icons");
  ASSERT_NE(atlas.Find("Icons/Gold"), nullptr);
  // The 2:1 shape drives the letterbox case: fitted into 100 x 100 it becomes 100 x 50, leaving 25
  // above and below, so y runs from 275 to 325.
  EXPECT_EQ(atlas.Find("Icons/Gold")->size, Vector2(200, 100));
  // A fill cuts the quad and its texture coordinates by the same share, so the picture is cropped,
  // not squeezed. At 0.25 across, the right edge is 350 + 0.25 * 100 = 375 and u is 0.25 * 0.5 =
  // 0.125. A vertical fill keeps the bottom edge: at 0.5, y 300 to 350 remains.
  const ImageCase cases[] = {
      {"plain colour", "", false, false, FillMethod::Horizontal, 1, 4, {350, 250}, {450, 350}, {1, 1}, ""},
      {"sprite uvs",
       "Icons/Gem",
       false,
       false,
       FillMethod::Horizontal,
       1,
       4,
       {350, 250},
       {450, 350},
       {0.75f, 0.5f},
       "Ui/Icons.png"},
      {"preserve aspect letterboxes",
       "Icons/Gold",
       true,
       false,
       FillMethod::Horizontal,
       1,
       4,
       {350, 275},
       {450, 325},
       {0.5f, 0.5f},
       "Ui/Icons.png"},
      {"horizontal fill",
       "Icons/Gold",
       false,
       true,
       FillMethod::Horizontal,
       0.25f,
       4,
       {350, 250},
       {375, 350},
       {0.125f, 0.5f},
       "Ui/Icons.png"},
      {"vertical fill grows up",
       "",
       false,
       true,
       FillMethod::Vertical,
       0.5f,
       4,
       {350, 300},
       {450, 350},
       {1, 1},
       ""},
      {"missing sprite draws plain",
       "Icons/Nope",
       false,
       false,
       FillMethod::Horizontal,
       1,
       4,
       {350, 250},
       {450, 350},
       {1, 1},
       ""},
  };
  for (const auto& c : cases) {
    UiSystem ui;
    ui.SetScreen({800, 600});
    Element& e = ui.CreateRoot("Hud").AddChild("icon");
    auto& image = e.Add<Image>();
    image.SetSprite(c.sprite);
    image.SetPreserveAspect(c.preserveAspect);
    image.SetFilled(c.filled);
    image.SetFillMethod(c.method);
    image.SetFillAmount(c.fill);
    TW::RH::Engine::Rendering::UiDrawList list;
    PaintUi(ui, &atlas, list);
    // Has to end the test on failure, because the next line indexes the first command.
    ASSERT_EQ(list.commands.size(), 1u) << c.name;
    const auto& quad = std::get<UiPolygon>(list.commands[0]);
    EXPECT_EQ(quad.count, c.points) << c.name;
    EXPECT_EQ(quad.points[0], c.topLeft) << c.name;
    EXPECT_EQ(quad.points[2], c.bottomRight) << c.name;
    EXPECT_EQ(quad.uvs[2], c.uvBottomRight) << c.name;
    EXPECT_EQ(quad.texture, c.texture) << c.name;
  }
}

// Inline sprites of a label: the tag's sheet, else the label's, else the atlas's default sheet, else the
// bare name; one that is found nowhere keeps its place and draws nothing.
TEST(TextPainting, InlineSpritesComeFromTheirSheetAndUnknownOnesDrawNothing) {
  SpriteAtlas atlas;
  atlas.LoadSheet(TW::RH::Tests::FixturesDir() / "Ui" / "Icons.json", "Icons");
  const struct {
    const char* name;
    const char* defaultSheet;
    const char* labelSheet;
    const char* text;
    // The lower right texture coordinate tells the sprites apart, as both come from one texture.
    // An empty list demands that no sprite is drawn.
    std::vector<Vector2> uvMaxima;  // one per sprite drawn, in order
  } cases[] = {
      {"default sheet", "Icons", "", "<sprite name=Gold> 5 <sprite name=Gem>", {{0.5f, 0.5f}, {0.75f, 0.5f}}},
      {"the label's sheet first", "Other", "Icons", "<sprite name=Gem>", {{0.75f, 0.5f}}},
      {"the tag's sheet first", "Other", "Other", "<sprite=\"Icons\" name=\"Gold\">", {{0.5f, 0.5f}}},
      {"unknown in its sheet", "Icons", "", "<sprite name=Nope> 5", {}},
      {"no sheet: the bare name", "", "", "<sprite name=Gold>", {}},
  };
  for (const auto& c : cases) {
    // The atlas outlives the rounds, so each case sets the default sheet anew instead of
    // inheriting the previous one.
    atlas.SetDefaultInlineAsset(c.defaultSheet);
    UiSystem ui;
    ui.SetScreen({800, 600});
    Element& e = ui.CreateRoot("Hud").AddChild("label");
    e.SetSizeDelta({400, 60});
    auto& text = e.Add<Text>();
    text.SetSpriteAsset(c.labelSheet);
    text.SetValue(c.text);
    TW::RH::Engine::Rendering::UiDrawList list;
    PaintUi(ui, &atlas, list);
    std::vector<Vector2> drawn;
    // Only polygons count as sprites here; the "5" in the first case must not add an entry.
    for (const auto& command : list.commands)
      if (const auto* quad = std::get_if<UiPolygon>(&command)) {
        EXPECT_EQ(quad->texture, "Ui/Icons.png") << c.name;
        drawn.push_back(quad->uvs[2]);
      }
    EXPECT_EQ(drawn, c.uvMaxima) << c.name;
  }
}

// The corners lie at 45, 135, 225 and 315 degrees, and each one passed adds a point to the centre,
// start and end. A fill of 0.1 is 36 degrees and passes none, giving 3 points; 0.3 is 108 and
// gives 4; 0.8 is 288 and gives 6; a full turn gives 7.
TEST(ImagePainting, RadialFillFansFromTwelveOClock) {
  struct Case {
    float fill;
    int points;
  };
  // Centre, start, the corners passed, end.
  for (const Case c : {Case{0.1f, 3}, Case{0.3f, 4}, Case{0.8f, 6}, Case{1.0f, 7}}) {
    UiSystem ui;
    ui.SetScreen({800, 600});
    auto& image = ui.CreateRoot("Hud").AddChild("timer").Add<Image>();
    image.SetFilled(true);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillAmount(c.fill);
    TW::RH::Engine::Rendering::UiDrawList list;
    PaintUi(ui, nullptr, list);
    const auto& fan = std::get<UiPolygon>(list.commands.at(0));
    EXPECT_EQ(fan.count, c.points) << c.fill;
    EXPECT_EQ(fan.points[0], Vector2(400, 300)) << "centre";
    EXPECT_NEAR(fan.points[1].x, 400, 1e-3f) << "starts straight up";
    EXPECT_NEAR(fan.points[1].y, 250, 1e-3f);
  }
}

TEST(Controls, TogglesAndSlidersAnswerPressesAndDrags) {
  UiSystem ui;
  ui.SetScreen({800, 600});
  Element& root = ui.CreateRoot("Hud");
  Element& toggle = root.AddChild("toggle");
  toggle.SetAnchoredPosition({-200, 0});
  toggle.Add<Image>();
  auto& t = toggle.Add<Toggle>();
  std::vector<bool> values;
  auto s1 = t.OnValueChanged().Subscribe([&](const bool& v) { values.push_back(v); });

  Element& slider = root.AddChild("slider");
  slider.SetSizeDelta({200, 20});  // x from 300 to 500
  slider.Add<Image>();
  auto& s = slider.Add<Slider>();
  s.SetRange(0, 10);
  s.SetWholeNumbers(true);
  Element& fill = slider.AddChild("fill");
  // The right anchor starts at 0, so the 1.0 and 0.5 expected later must come from the slider
  // moving this child.
  fill.SetAnchors({0, 0}, {0, 1});
  s.SetFillPath("fill");
  std::vector<float> slid;
  auto s2 = s.OnValueChanged().Subscribe([&](const float& v) { slid.push_back(v); });

  UiTestDriver driver(ui);
  driver.Click("Hud/toggle");
  driver.Click("Hud/toggle");
  t.SetIsOn(false);  // unchanged: no value
  t.SetInteractable(false);
  driver.Click("Hud/toggle");
  // The two clicks report on and off; setting an equal value and clicking while not interactable
  // report nothing.
  EXPECT_EQ(values, (std::vector<bool>{true, false}));

  ui.Events().PointerDown({350, 300});  // a quarter along: 2.5 goes to the even 2
  EXPECT_FLOAT_EQ(s.Value(), 2);
  // 480 is nine tenths along, so 9. At 900 the pointer is past the end, yet the drag continues and
  // the value stops at 10.
  ui.Events().PointerMove({480, 300});
  ui.Events().PointerMove({900, 300});
  ui.Events().PointerUp({900, 300});
  EXPECT_FLOAT_EQ(driver.SliderValue("Hud/slider"), 10);
  EXPECT_EQ(slid, (std::vector<float>{2, 9, 10}));
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f) << "the fill follows the value";
  s.SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.5f);
}

// A named font wins over the language. An empty name takes the current language's font, and a
// language without one falls back to the default.
TEST(Fonts, LabelsUseTheirFontOrTheLanguagesFont) {
  Fonts fonts;
  fonts.SetLanguageFont("Japanese", "NotoSansCJK");
  EXPECT_EQ(fonts.Resolve(""), Fonts::kDefaultFont);
  fonts.SetLanguage("Japanese");
  EXPECT_EQ(fonts.Resolve(""), "NotoSansCJK");
  EXPECT_EQ(fonts.Resolve("DejaVuSerif"), "DejaVuSerif");
  fonts.SetLanguage("Klingon");
  EXPECT_EQ(fonts.CurrentFont(), Fonts::kDefaultFont);
}

}  // namespace
