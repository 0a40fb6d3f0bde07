// The settings window's language list and credits: the current language's button highlighted and the
// highlight following a switch, the list staying open until closed; the language names' asset with its
// two errors; the credits scrolling by themselves over 25 s of real time until dragged, from the top
// again at each showing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Meta/Settings/CreatorText.h"
#include "ScenicLogic/Meta/Settings/CreatorsScrollRect.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageNamesConfig.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectButton.h"
#include "ScenicLogic/SettingsBed.h"

namespace TW::RH::Tests::SettingsWindow {
namespace {

using SL::Localization::DeviceLanguage;
using SL::Meta::UI::Windows::LanguageSelectWindow::LanguageName;
using SL::Meta::UI::Windows::LanguageSelectWindow::LanguageNamesConfig;
using SL::Meta::UI::Windows::LanguageSelectWindow::LanguageSelectButton;

// Paths of nodes in the window's tree. kButtons ends with a slash so that a language's name can be
// appended directly; the others need one added.
constexpr const char* kList = "SettingsWindow/LanguagePopup";
constexpr const char* kButtons = "SettingsWindow/LanguagePopup/Panel/buttons/";
constexpr const char* kCredits = "SettingsWindow/CreatorsPopup";
constexpr const char* kScroll = "SettingsWindow/CreatorsPopup/Panel/Scroll";

class LanguageList : public SettingsBed {
 protected:
  // Presses the window's language button and lets half a second pass for the list to grow in
  // before it is used. The ASSERT macros need a function returning void, and on failure they leave
  // this helper, not the calling test.
  void Open() {
    ASSERT_TRUE(Click("LanguageButton"));
    tw.loop.Advance(0.5);
    ASSERT_TRUE(tw.driver.IsActive(kList));
  }
  [[nodiscard]] const LanguageSelectButton& Button(const std::string& language) const {
    return *tw.driver.Get(kButtons + language).Get<LanguageSelectButton>();
  }
  // Takes a path below the buttons' node, so it serves both a button's own face ("Russian") and
  // its child picture ("Russian/name").
  [[nodiscard]] std::string Sprite(const std::string& path) const {
    return tw.driver.Get(kButtons + path).Get<Engine::Ui::Image>()->Sprite();
  }
  // The highlight as drawn: the button's face and the name picture.
  void ExpectHighlighted(const std::string& language, bool highlighted) const {
    // Names the language in a failure message, since the same checks run for several languages.
    SCOPED_TRACE(language);
    EXPECT_EQ(Button(language).IsHighlighted(), highlighted);
    EXPECT_EQ(Sprite(language), highlighted ? "LanguageNames/ButtonHighlighted" : "LanguageNames/Button");
    EXPECT_EQ(Sprite(language + "/name"), "LanguageNames/" + language + (highlighted ? "_Highlighted" : ""));
  }
};

TEST_F(LanguageList, HighlightsTheCurrentLanguageAndMovesTheHighlightOnceTheSwitchHasCompleted) {
  Open();
  ExpectHighlighted("English", true);
  ExpectHighlighted("Russian", false);
  EXPECT_EQ(tw.driver.Text(std::string(kButtons) + "English/label"), "English");
  EXPECT_EQ(tw.driver.Text(std::string(kButtons) + "Russian/label"), "Русский");

  // The revision is compared before and after the press to show that choosing the language already
  // in use starts no switch; looking at the language alone would not reveal one.
  const uint64_t revision = localization->Revision();
  ASSERT_TRUE(tw.driver.Click(std::string(kButtons) + "English"));
  tw.loop.Step(3);
  EXPECT_EQ(localization->Revision(), revision) << "the current language's button does nothing";

  // The check right after this press asks which language is current instead of assuming it, so it
  // holds whether the switch completes at once or some frames later. After three more frames it
  // has to be done.
  ASSERT_TRUE(tw.driver.Click(std::string(kButtons) + "Russian"));
  // Until the language is current, the highlight stays where it was.
  ExpectHighlighted("English", localization->CurrentLanguage() == DeviceLanguage::English);
  tw.loop.Step(3);
  ASSERT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
  ExpectHighlighted("English", false);
  ExpectHighlighted("Russian", true);
  EXPECT_TRUE(tw.driver.IsActive(kList)) << "the list stays open";
  EXPECT_EQ(Text("LanguageButton/value"), "Русский");
}

TEST_F(LanguageList, ClosesByItsButtonOrTheBackKeyAndOpensAgainWithItsButtons) {
  Open();
  ASSERT_TRUE(tw.driver.Click(std::string(kList) + "/Panel/closeButton"));
  tw.loop.Advance(0.5);
  EXPECT_FALSE(tw.driver.IsActive(kList));
  Open();
  // A full scale on the second opening shows that the growth starts and ends properly again, not
  // only the first time.
  EXPECT_EQ(tw.driver.Get(std::string(kList) + "/Panel").LocalScale().x, 1.0f) << "grown in";
  tw.driver.PressBack();
  tw.loop.Advance(0.5);
  EXPECT_FALSE(tw.driver.IsActive(kList));
  Open();
  // Third opening: still two buttons, so showing the list again adds no second set.
  EXPECT_EQ(tw.driver.Get(std::string(kList) + "/Panel/buttons").Children().size(), 2u) << "built once";
}

TEST(LanguageNames, ReportTheLanguagesListedTwiceOrMissing) {
  Engine::Log log;
  std::vector<std::string> errors;
  // Connected before the config is made, so an error raised at any point from its construction on
  // is collected.
  const auto connection = log.MessageLogged.Connect([&](const Engine::LogMessage& message) {
    if (message.type == Engine::LogType::Error) errors.push_back(message.text);
  });
  LanguageNamesConfig config({{DeviceLanguage::English, "first"}, {DeviceLanguage::English, "second"}}, &log);
  // Of two entries for one language the first wins. A missing language gives an empty key and an
  // error.
  EXPECT_EQ(config.GetLocalizationKeyForNameOfLanguage(DeviceLanguage::English), "first");
  EXPECT_EQ(config.GetLocalizationKeyForNameOfLanguage(DeviceLanguage::Russian), "");
  // Asks for English a second time so that the exact list below can show the duplicate isn't
  // reported again.
  EXPECT_EQ(config.GetLocalizationKeyForNameOfLanguage(DeviceLanguage::English), "first");
  EXPECT_EQ(errors, (std::vector<std::string>{"Language Names config already contains English language!",
                                              "Language Names Config does not contain Russian language!"}))
      << "the map is built once";
}

TEST(LanguageNames, ThePackedAssetNamesEveryOfferedLanguage) {
  ScenicTestWorld tw{ContentDir()};
  Engine::Log log;
  int errors = 0;
  // Counts messages of every type, not errors alone, so even a warning from loading or reading the
  // asset fails the test.
  const auto connection = log.MessageLogged.Connect([&](const Engine::LogMessage&) { ++errors; });
  const auto config = LanguageNamesConfig::Load(*tw.resources, "Settings/LanguageNamesConfig", &log);
  const auto localization = tw.AddLocalization();
  for (const DeviceLanguage language : localization->AllowedLanguages()) {
    SCOPED_TRACE(std::string(TW::RH::Common::EnumToString(language)));
    const std::string key = config->GetLocalizationKeyForNameOfLanguage(language);
    EXPECT_FALSE(key.empty());
    // A key that comes back as its own translation is taken as having no text.
    EXPECT_NE(localization->GetTranslation(key), key);
    const auto* sprites = localization->GetSpritesForLanguage(language);
    ASSERT_NE(sprites, nullptr);
    EXPECT_FALSE(sprites->DefaultSprite.empty());
    EXPECT_FALSE(sprites->HighlightedSprite.empty());
  }
  EXPECT_EQ(errors, 0);
}

class Credits : public SettingsBed {
 protected:
  // Opens the credits and waits for them to finish growing. The automatic scroll may already have
  // run for this quarter of a second, which the position checks allow for.
  void Show() {
    ASSERT_TRUE(Click("CreatorsButton"));
    tw.loop.Advance(0.25);  // the growth
    ASSERT_TRUE(Window().IsShownNow());
  }
  [[nodiscard]] SL::Meta::Settings::CreatorsWindow& Window() const {
    return *tw.driver.Get(kCredits).Get<SL::Meta::Settings::CreatorsWindow>();
  }
  // Vertical position of the scroll: 1 is the top and 0 the bottom, so it falls as the credits
  // move on.
  [[nodiscard]] float Position() const {
    return tw.driver.Get(kScroll).Get<SL::Meta::Settings::CreatorsScrollRect>()->NormalizedPosition().y;
  }
};

TEST_F(Credits, ScrollFromTheTopToTheBottomOverTwentyFiveSecondsOfRealTime) {
  // With scaled time at a standstill, the credits can move only if they run on real time.
  tw.world.GetTime().SetTimeScale(0.0f);  // the settings window pauses the game
  Show();
  EXPECT_GT(Position(), 0.97f) << "from the top";
  EXPECT_NE(tw.driver.Text(std::string(kScroll) + "/Viewport/Content/text").find("SDL2"), std::string::npos);
  // Half of the 25 s: the position should be near 0.5. With the 0.25 s spent in Show it would be
  // about 0.49, well within the tolerance.
  tw.loop.Advance(12.5);
  EXPECT_NEAR(Position(), 0.5f, 0.03f) << "linear";
  // Brings the total to 25.75 s, past the end. The position must be exactly 0, and the scroll has
  // to switch itself off.
  tw.loop.Advance(13.0);
  EXPECT_EQ(Position(), 0.0f);
  EXPECT_FALSE(Window().IsAutoScrolling());
}

// The credits' text carries a CreatorText, which writes a text in the language's font.
TEST_F(Credits, TheirTextIsACreatorTextThatWritesInTheLanguagesFont) {
  Show();
  const std::string text = std::string(kScroll) + "/Viewport/Content/text";
  auto* creator = tw.driver.Get(text).Get<SL::Meta::Settings::CreatorText>();
  ASSERT_NE(creator, nullptr);
  auto* label = tw.driver.Get(text).Get<TW::RH::Engine::Ui::Text>();
  // Clears the font first, so the name found at the end must have been set by SetText.
  label->SetFont("");
  creator->SetText("Made with SDL2 and Dear ImGui");
  EXPECT_EQ(tw.driver.Text(text), "Made with SDL2 and Dear ImGui");
  EXPECT_EQ(label->Font(), localization->CurrentFontName());
}

TEST_F(Credits, ADragStopsTheScrollUntilTheyShowAgainFromTheTop) {
  Show();
  tw.loop.Advance(5.0);
  // The drag has to stop the automatic scroll for good, not just while it lasts.
  tw.driver.Drag(kScroll, {0.0f, -40.0f});
  EXPECT_FALSE(Window().IsAutoScrolling());
  tw.loop.Advance(2.0);  // the drag's coasting ends
  const float held = Position();
  // At full speed five seconds would cover 5 / 25 = 0.2 of the way, twenty times the tolerance, so
  // a scroll still running could not pass.
  tw.loop.Advance(5.0);
  EXPECT_NEAR(Position(), held, 0.01f) << "the player scrolls by hand from then on";

  ASSERT_TRUE(tw.driver.Click(std::string(kCredits) + "/Panel/closeButton"));
  tw.loop.Advance(0.5);
  EXPECT_FALSE(Window().IsShownNow());
  // Closing and showing again resets both things the drag changed: the position and the automatic
  // scroll.
  Show();
  EXPECT_GT(Position(), 0.97f) << "shown again from the top";
  EXPECT_TRUE(Window().IsAutoScrolling());
  // About 0.2 further down from the top, near 0.79; below 0.85 proves that the scroll really moves
  // and isn't merely flagged as running.
  tw.loop.Advance(5.0);
  EXPECT_LT(Position(), 0.85f);
}

}  // namespace
}  // namespace TW::RH::Tests::SettingsWindow
