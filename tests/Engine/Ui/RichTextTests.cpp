/*
 * Checks how marked-up text is split into styled runs and how a text is then laid out in a rect.
 * The parsing cases compare whole lists of runs, so a tag that is not understood has to stay as
 * literal text inside its run. The layout test uses a font of fixed glyph width, which lets line
 * breaks and positions be worked out by hand.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/RichText.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"

namespace TW::RH::Engine::Ui {
// Readable failures.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << "{'" << run.text << "' rgba(" << run.color.r << "," << run.color.g << "," << run.color.b << ","
      << run.color.a << ") size " << run.size << (run.bold ? " bold" : "");
  // The sprite is optional and may be read only when set. The printer has to stay in the namespace
  // of TextRun, where gtest finds it by argument-dependent lookup.
  if (run.sprite) *os << " sprite " << run.sprite->asset << "/" << run.sprite->name;
  *os << "}";
}
}  // namespace TW::RH::Engine::Ui

namespace {

using namespace TW::RH::Engine::Ui;

const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

// The defaults equal the base style handed to ParseRichText below, so a case spells out just what
// its tags change.
TextRun Plain(std::string text, Color color = kWhite, float size = 20, bool bold = false) {
  return {std::move(text), color, size, bold, std::nullopt};
}
// A sprite run has no text of its own but still carries the colour and size in force where it
// stands.
TextRun SpriteRun(std::string asset, std::string name, Color color = kWhite, float size = 20) {
  return {"", color, size, false, InlineSprite{std::move(asset), std::move(name)}};
}

TEST(RichText, TagsBecomeStyledRunsAndTheRestStaysLiteral) {
  struct Case {
    const char* input;
    std::vector<TextRun> expected;
  };
  // Closing a tag ends that style alone, so " still bold" keeps its weight after the colour ends,
  // and a style left open runs to the end of the text. A percentage is taken of the current size:
  // 50% of 20 is 10.
  const Case cases[] = {
      {"plain", {Plain("plain")}},
      {"a <color=green>b</color> c", {Plain("a "), Plain("b", kGreen), Plain(" c")}},
      {"<color=#FF0000FF>x</color>", {Plain("x", kRed)}},
      {"<color=\"#00FF00\">x", {Plain("x", kGreen)}},
      {"<size=30>big</size><size=50%>half</size>", {Plain("big", kWhite, 30), Plain("half", kWhite, 10)}},
      {"<b>bold</b>", {Plain("bold", kWhite, 20, true)}},
      {"<color=red><b>nested</color> still bold</b>",
       {Plain("nested", kRed, 20, true), Plain(" still bold", kWhite, 20, true)}},
      {"Get 5 <sprite name=Gold>!", {Plain("Get 5 "), SpriteRun("", "Gold"), Plain("!")}},
      {"<sprite=\"Amethyst\" name=\"Amethyst1\">", {SpriteRun("Amethyst", "Amethyst1")}},
      {"<color=green><sprite=3></color>", {SpriteRun("", "3", kGreen)}},
      {"unknown <i>tag</i> kept", {Plain("unknown <i>tag</i> kept")}},
      {"bad <color=nope>colour", {Plain("bad <color=nope>colour")}},
      {"stray </color> close", {Plain("stray </color> close")}},
      {"a < b > c", {Plain("a < b > c")}},
      {"unclosed <color=red", {Plain("unclosed <color=red")}},
      {"<sprite name=\"x>", {Plain("<sprite name=\"x>")}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseRichText(c.input, TextStyle{kWhite, 20, false}), c.expected) << c.input;
  // The sprite vanishes but the spaces on both sides of it stay, hence two in a row.
  EXPECT_EQ(StripRichText("<color=green>5</color> <sprite name=Gold> coins"), "5  coins");
}

TEST(TextLayout, WrapsAlignsAndAutoSizes) {
  FixedFontMetrics metrics;  // 10 units per glyph at size 20, lines 24 apart
  Text text;
  text.SetFontSize(20);
  text.SetValue("aaaa bbbb cc");
  const Rect rect{{0, 0}, {100, 100}};
  auto layout = LayoutText(text, rect, "DejaVuSans", metrics);
  // "aaaa bbbb" takes 9 * 10 = 90 of the 100 units; with " cc" it would be 120, so the line breaks
  // there and the space at the break makes no run.
  ASSERT_EQ(layout.runs.size(), 4u) << "'aaaa' ' ' 'bbbb' / 'cc'";
  EXPECT_EQ(layout.runs[2].run.text, "bbbb");
  EXPECT_EQ(layout.runs[3].position, TW::RH::Common::Vector2(0, 76)) << "second line, left, 24 below the top";
  EXPECT_EQ(layout.size, TW::RH::Common::Vector2(90, 48));
  EXPECT_TRUE(layout.fits);

  text.SetAlignment(HorizontalAlign::Right, VerticalAlign::Bottom);
  layout = LayoutText(text, rect, "DejaVuSans", metrics);
  // "cc" is 20 wide, so it starts at 100 - 20 = 80. The two lines stand on the bottom edge, which
  // puts the top of the second at 24.
  EXPECT_EQ(layout.runs[3].position, TW::RH::Common::Vector2(80, 24));

  text.SetValue("a much longer line of text that cannot fit");
  text.SetAutoSize(true, 4, 40);
  layout = LayoutText(text, rect, "DejaVuSans", metrics);
  EXPECT_TRUE(layout.fits);
  EXPECT_LT(layout.fontSize, 20);
  EXPECT_GE(layout.fontSize, 4);
  Text larger = text;
  // Auto-sizing is switched off in the copy so that the size one above the chosen one is really
  // used; it must overflow.
  larger.SetAutoSize(false, 4, 40);
  larger.SetFontSize(layout.fontSize + 1);
  EXPECT_FALSE(LayoutText(larger, rect, "DejaVuSans", metrics).fits)
      << "the largest size that fits was chosen";
}

}  // namespace
