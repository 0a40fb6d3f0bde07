// Text entry: which field typed text reaches, and what a field keeps of it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "EngineTesting/Ui/UiTestDriver.h"

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;

// Two fields side by side and a plain image under the rest of the screen.
class InputFieldTest : public ::testing::Test {
 protected:
  // Back is made first and covers the whole root, so the fields, as later siblings, must win the
  // hit test where they overlap it.
  InputFieldTest() {
    Element& root = ui.CreateRoot("Root");
    Element& back = root.AddChild("Back");
    back.SetAnchors({0, 0}, {1, 1});
    back.SetSizeDelta({0, 0});
    back.Add<Image>();
    for (const char* name : {"Left", "Right"}) {
      Element& field = root.AddChild(name);
      field.SetAnchors({0, 0}, {0, 0});
      // With the default centred pivot and a width of 300, Left spans x 50 to 350 and Right 450 to
      // 750, so no click can land on both.
      field.SetAnchoredPosition({name[0] == 'L' ? 200.0f : 600.0f, 300.0f});
      field.SetSizeDelta({300, 80});
      field.Add<Image>();
      field.Add<InputField>();
      field.AddChild("text").Add<Text>();
    }
    ui.Tick(0.0f);
  }
  // Both the lookup and the widget are dereferenced unchecked, so the name must belong to a field
  // that still exists.
  InputField& Field(const char* name) { return *ui.Find(std::string("Root/") + name)->Get<InputField>(); }

  UiSystem ui;
  // Declared after ui because members are built in this order and the driver is constructed from
  // ui.
  UiTestDriver driver{ui};
};

TEST_F(InputFieldTest, TypedTextGoesToThePressedFieldOnlyAndAPressElsewhereEndsTheFocus) {
  TypeText(ui, "lost");
  EXPECT_EQ(Field("Left").Value(), "") << "nothing is focused at first";
  ASSERT_TRUE(driver.Click("Root/Left"));
  TypeText(ui, "ab");
  ASSERT_TRUE(driver.Click("Root/Right"));
  TypeText(ui, "cd");
  EraseText(ui);
  EXPECT_EQ(Field("Left").Value(), "ab");
  EXPECT_EQ(Field("Right").Value(), "c");
  // Value() changes as soon as text is typed, but the text child is read only after a tick, which
  // brings its caret up to date.
  ui.Tick(0.0f);
  EXPECT_EQ(driver.Text("Root/Right/text"), "c|") << "the focused field shows a caret";
  EXPECT_EQ(driver.Text("Root/Left/text"), "ab");

  // Back has an image but no input field, so the press takes the focus away and gives it to
  // nobody.
  ASSERT_TRUE(driver.Click("Root/Back"));
  EXPECT_EQ(FocusedField(ui.Roots()), nullptr);
  TypeText(ui, "x");
  EXPECT_EQ(Field("Right").Value(), "c");
}

TEST_F(InputFieldTest, AFieldThatCannotTakeTextLosesItOrIgnoresIt) {
  struct Case {
    const char* name;
    void (*change)(UiSystem&);
  } cases[] = {
      {"blocked input", [](UiSystem& ui) { ui.Events().Block(); }},
      {"inactive field", [](UiSystem& ui) { ui.Find("Root/Left")->SetActive(false); }},
      {"not interactable",
       [](UiSystem& ui) { ui.Find("Root/Left")->Get<InputField>()->SetInteractable(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous case changed; a field left inactive or input left blocked would
    // spoil the click below.
    ui.Events().Unblock();
    ui.Find("Root/Left")->SetActive(true);
    Field("Left").SetInteractable(true);
    Field("Left").SetValue("");
    ASSERT_TRUE(driver.Click("Root/Left"));
    // The change comes after the click, so it strikes a field that already has the focus.
    c.change(ui);
    TypeText(ui, "x");
    EraseText(ui);
    EXPECT_EQ(Field("Left").Value(), "");
  }
  ui.Events().Unblock();
  ui.Find("Root/Left")->SetActive(true);
  ASSERT_TRUE(driver.Click("Root/Left"));
  // The field dies while focused, and the frame is ended before the focus is looked up again.
  ui.Find("Root/Left")->Destroy();
  ui.EndFrame();
  EXPECT_EQ(FocusedField(ui.Roots()), nullptr) << "a freed field leaves no focus behind";
  TypeText(ui, "x");
}

TEST(InputField, TheLimitCountsCharactersAndControlCharactersAndBrokenBytesAreDropped) {
  const struct {
    // Zero means no limit. A limit counts characters, not bytes: "héllo" is kept whole at 5
    // although it takes six bytes in UTF-8.
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {5, "héllo world", "héllo"},
      {3, "Вылет", "Выл"},
      {0, "a\tb\nc\x7f", "abc"},
      {0, "ok\xD0", "ok"},  // a sequence cut short at the end
      {0,
       "\x80"
       "a\xC3(b",
       "a(b"},  // stray and broken bytes
      {0, "\xC0\xAFx\xED\xA0\x80y\xF8\x88\x80\x80z",
       "xyz"},  // an overlong slash, a surrogate and a five-byte lead are not characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Element element("field");
    auto& field = element.Add<InputField>();
    ReadWidget(field, nlohmann::json{{"characterLimit", c.limit}});
    field.Append(c.typed);
    EXPECT_EQ(field.Value(), c.kept);
    field.Append("zz");
    EXPECT_EQ(field.Value(), c.limit > 0 ? std::string(c.kept) : std::string(c.kept) + "zz")
        << "full stays full";
    // SetValue replaces the text but filters and cuts it just as Append does.
    field.SetValue(c.typed);
    EXPECT_EQ(field.Value(), c.kept);
  }
  Element element("field");
  auto& field = element.Add<InputField>();
  field.SetValue("añ€");
  // One erase removes a whole character, however long: "añ€" shrinks from 6 bytes to 3, then 1,
  // then 0.
  for (const char* left : {"añ", "a", ""}) {
    field.EraseLast();
    EXPECT_EQ(field.Value(), left);
  }
  // Erasing an empty field leaves it empty.
  field.EraseLast();
  EXPECT_EQ(field.Value(), "");
}

}  // namespace
