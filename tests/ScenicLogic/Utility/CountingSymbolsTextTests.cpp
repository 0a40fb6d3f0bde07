/*
 * Checks how a label's rich text is reduced to the symbols a player sees. A stub label feeds
 * CountingSymbolsTextInfo, which strips the tags, counts what is left and builds a report row of
 * strings; the last test then feeds it from a real element tree through CountingSymbolsScenicText,
 * which finds the path and the localisation key by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Utility/CountingSymbolsText.h"

namespace TW::RH::ScenicLogic::Utility {
namespace {

// Only the text varies between cases; the path and key are fixed so that the row test can compare
// against known values.
class PlainText final : public IText {
 public:
  explicit PlainText(std::string text) : text_(std::move(text)) {}
  [[nodiscard]] const std::string& Path() const override { return path_; }
  [[nodiscard]] const std::string& LocalizationKey() const override { return key_; }
  [[nodiscard]] std::string Text() const override { return text_; }

 private:
  std::string text_;
  std::string path_ = "Root->Label";
  std::string key_ = "Window_key";
};

// Length counts symbols, not bytes, and an inline sprite counts as one: the 4 visible characters
// of the size case plus its sprite give 5, and the Cyrillic case gives 7 although its UTF-8 text
// is longer.
TEST(CountingSymbolsTextInfo, CountsWhatThePlayerSees) {
  const struct {
    std::string text;
    std::string visible;
    int length;
    std::vector<std::string> removed;
  } cases[] = {
      {"Plain words", "Plain words", 11, {}},
      {"<b>ab</b>", "ab", 2, {"<b>ab</b>"}},
      {"<sprite name=Gold>abc", "abc", 4, {"<sprite name=Gold>"}},
      // Both fragments are subtracted, although the first replacement already took out the second.
      {"<b>ab</b> and <b>ab</b>", "ab and ab", 9, {"<b>ab</b>", "<b>ab</b>"}},
      // A tag without its closing tag goes in the second pass.
      {"Level <color=green>up", "Level up", 8, {"<color=green>"}},
      {"<color=#FF0000FF>Урон</color>: 5", "Урон: 5", 7, {"<color=#FF0000FF>Урон</color>"}},
      {"<size=24>Big</ size> <SPRITE=3>", "Big ", 5, {"<size=24>Big</ size>", "<SPRITE=3>"}},
      {"", "", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PlainText text(c.text);
    const CountingSymbolsTextInfo info(text);
    EXPECT_EQ(info.Text(), c.visible);
    EXPECT_EQ(info.TextLength(), c.length);
    EXPECT_EQ(info.RichTexts(), c.removed);
    EXPECT_EQ(info.FullText(), c.text);
  }
}

// The row is made of strings, so the length 2 arrives as text. The full length counts markup too:
// 9 characters for the bold fragment and 3 for the unclosed tag give 12.
TEST(CountingSymbolsTextInfo, RowDataHoldsKeyPathLengthAndFullText) {
  const PlainText text("<b>ab</b><i>");
  const CountingSymbolsTextInfo info(text);
  const auto row = info.RowData();
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[0], "Window_key");
  EXPECT_EQ(row[1], "Root->Label");
  EXPECT_EQ(row[2], "2");
  EXPECT_EQ(row[3], "<b>ab</b><i>");
  EXPECT_EQ(info.GetJoinRichText(), "<b>ab</b>;<i>");
  EXPECT_EQ(info.FullTextLength(), 12);
}

TEST(CountingSymbolsScenicText, TakesTheLabelsKeyAndItsPathFromTheTopmostElement) {
  Engine::Ui::Element root("Window");
  auto& panel = root.AddChild("Panel");
  auto& title = panel.AddChild("title");
  auto& label = title.Add<Engine::Ui::Text>();
  // Without a localisation service the key leaves the label's text alone.
  title.Add<Localization::UI::LocalizationText>().ChangeLocalizationKey("Window_pause_title");
  label.SetValue("<b>Paused</b>");
  const CountingSymbolsScenicText text(label);
  EXPECT_EQ(text.Path(), "Window->Panel->title");
  EXPECT_EQ(text.LocalizationKey(), "Window_pause_title");
  EXPECT_EQ(CountingSymbolsTextInfo(text).TextLength(), 6);

  // This element has a Text but no LocalizationText to take a key from.
  auto& bare = panel.AddChild("bare");
  const CountingSymbolsScenicText unkeyed(bare.Add<Engine::Ui::Text>());
  EXPECT_EQ(unkeyed.LocalizationKey(), "");
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::Utility
