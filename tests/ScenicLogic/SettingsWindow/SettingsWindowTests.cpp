// The settings window's content: each switch raising its event, the both-switch rule, the language and
// quality buttons with their popups, the per-install player id copied to the clipboard, and the id and
// version lines relabelled when the language changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/SettingsBed.h"
#include "ScenicLogic/UI/Common/ChangeState/ChangeStateButton.h"
#include "TempDir.h"

namespace TW::RH::Tests::SettingsWindow {
namespace {

using SL::Localization::DeviceLanguage;

TEST_F(SettingsBed, EachSwitchFlipsItsSettingShowsItAndRaisesItsOwnEvent) {
  EXPECT_TRUE(On("MusicToggle"));
  EXPECT_TRUE(On("SoundToggle"));
  // The starting haptic state is read from the manager instead of being taken as on, and the
  // checks further down work from its opposite.
  EXPECT_EQ(On("HapticToggle"), haptics->HapticEnabled());

  // Music and sound raise the same event type, so the recorder's count runs over both: one after
  // this press, two after the next. The sound setting must stay on here, which shows that the
  // switches are independent.
  ASSERT_TRUE(Click("MusicToggle"));
  EXPECT_FALSE(audio->MusicEnabled());
  EXPECT_TRUE(audio->SoundFxEnabled());
  EXPECT_FALSE(On("MusicToggle"));
  ASSERT_EQ(events.Of<AudioSettingsChangedEvent>().size(), 1u);
  EXPECT_FALSE(events.Of<AudioSettingsChangedEvent>().back().Value);

  ASSERT_TRUE(Click("SoundToggle"));
  EXPECT_FALSE(audio->SoundFxEnabled());
  EXPECT_FALSE(On("SoundToggle"));
  EXPECT_EQ(events.Of<AudioSettingsChangedEvent>().size(), 2u);

  // Read just before the press, so the expected value is its negation whatever the device's
  // default is.
  const bool haptic = haptics->HapticEnabled();
  ASSERT_TRUE(Click("HapticToggle"));
  EXPECT_EQ(haptics->HapticEnabled(), !haptic);
  EXPECT_EQ(On("HapticToggle"), !haptic);
  ASSERT_EQ(events.Of<HapticSettingsChangedEvent>().size(), 1u);
  EXPECT_EQ(events.Of<HapticSettingsChangedEvent>().back().Value, !haptic);
  EXPECT_EQ(events.Of<AudioSettingsChangedEvent>().size(), 2u) << "haptics raise no audio event";
}

TEST(BothSwitch, EitherOnTurnsBothOffAndBothOffTurnsBothOn) {
  ScenicTestWorld tw{ContentDir()};
  auto audio = std::make_shared<CL::Audio::AudioManager>(tw.saves, nullptr, tw.bus);
  // Setup comes before the manager is handed to the checker and its settings are changed.
  audio->Setup();
  EventRecorder<AudioSettingsChangedEvent> events{*tw.bus};
  SL::UI::Common::ChangeState::BothStateChecker both(audio, tw.bus);
  // The combined switch shows on when either setting is on, and a swap gives both the opposite of
  // what was shown. Music on with sound off shows on and ends with both off; only both off ends
  // with both on.
  const struct {
    bool music, sound;
    bool shown, musicAfter, soundAfter;
  } cases[] = {{true, false, true, false, false},
               {false, true, true, false, false},
               {true, true, true, false, false},
               {false, false, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.music << c.sound);
    audio->SetMusicEnabled(c.music);
    audio->SetSoundFxEnabled(c.sound);
    // Starts as the opposite of the expected value, so a callback that isn't called before
    // GetCurrentState returns fails the check.
    bool shown = !c.shown;
    both.GetCurrentState([&](bool value) { shown = value; });
    EXPECT_EQ(shown, c.shown);
    // The callback reports the state after the swap, which is why it is compared with musicAfter
    // and not with the value shown before.
    both.SwapState([&](bool value) { shown = value; });
    EXPECT_EQ(audio->MusicEnabled(), c.musicAfter);
    EXPECT_EQ(audio->SoundFxEnabled(), c.soundAfter);
    EXPECT_EQ(shown, c.musicAfter);
    // Events pile up over the four cases, and only the last one belongs to this swap.
    EXPECT_EQ(events.Of<AudioSettingsChangedEvent>().back().Value, c.musicAfter);
  }
}

TEST_F(SettingsBed, TheLanguageButtonOpensThePopupAndAChoiceRelabelsTheWindow) {
  EXPECT_EQ(Text("LanguageButton/value"), "English");
  EXPECT_EQ(Text("Version/text"), "Version 1.4.2_default");
  EXPECT_EQ(Text("QualityButton/value"), "Normal");
  EXPECT_FALSE(tw.driver.IsActive("SettingsWindow/LanguagePopup"));
  ASSERT_TRUE(Click("LanguageButton"));
  tw.loop.Advance(0.5);  // the list grows in before it takes a press
  ASSERT_TRUE(tw.driver.IsActive("SettingsWindow/LanguagePopup"));
  EXPECT_EQ(tw.driver.Text("SettingsWindow/LanguagePopup/Panel/buttons/Russian/label"), "Русский");
  ASSERT_TRUE(tw.driver.Click("SettingsWindow/LanguagePopup/Panel/buttons/Russian"));
  // A few frames for the switch to complete and the labels to follow. Everything below is read
  // with the window still open, so the texts must change in place.
  tw.loop.Step(3);
  EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
  EXPECT_TRUE(tw.driver.IsActive("SettingsWindow/LanguagePopup")) << "the list stays open";
  EXPECT_EQ(Text("LanguageButton/value"), "Русский");
  // Only the word is translated; the version and its suffix stay the same.
  EXPECT_EQ(Text("Version/text"), "Версия 1.4.2_default");
  EXPECT_EQ(Text("QualityButton/value"), "Обычное");
  EXPECT_EQ(Text("title"), "Настройки");
}

// The choice is checked at both ends: the quality manager holds the new level, and the button in
// the window behind the popup shows its name.
TEST_F(SettingsBed, TheQualityButtonOpensThePopupAndFollowsTheChosenLevel) {
  ASSERT_TRUE(Click("QualityButton"));
  tw.loop.Step(2);
  ASSERT_TRUE(tw.driver.IsActive("SettingsWindow/QualityPopup"));
  ASSERT_TRUE(tw.driver.Click("SettingsWindow/QualityPopup/Panel/buttons/Low"));
  tw.loop.Step(2);
  EXPECT_EQ(quality->CurrentQuality(), SL::Quality::QualitySetting::Low);
  EXPECT_EQ(Text("QualityButton/value"), "Low");
}

TEST_F(SettingsBed, ThePlayerIdIsCopiedAndTheNoticeFadesOnRealTime) {
  EXPECT_EQ(Text("PlayerId/idButton/text"), "3f2a9c0d11aa4b6e8d0c1e2f3a4b5c6d");
  tw.world.GetTime().SetTimeScale(0.0f);  // the window pauses the game
  ASSERT_TRUE(Click("PlayerId/idButton"));
  // Comparing the whole list shows that one press copies once, and that the copied text is the id
  // as displayed.
  EXPECT_EQ(clipboard->copied, std::vector<std::string>{"3f2a9c0d11aa4b6e8d0c1e2f3a4b5c6d"});
  const std::string notice = std::string(kPanel) + "PlayerId/copied";
  EXPECT_TRUE(tw.driver.IsActive(notice));
  // Real time goes on while scaled time stands still. At 1.5 s the notice is partly transparent;
  // the wide bounds leave room for the exact shape of the fade.
  tw.loop.Advance(1.5);
  const float alpha = tw.driver.Get(notice).Get<Engine::Ui::Text>()->Alpha();
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.8f) << "half way through the fade";
  // 2.1 s in total: the fade is over and the notice is switched off, not just invisible.
  tw.loop.Advance(0.6);
  EXPECT_FALSE(tw.driver.IsActive(notice));
}

// gtest builds a fixture without arguments, so a different id for the bed has to be passed on by a
// fixture class of its own.
class SettingsWithoutId : public SettingsBed {
 protected:
  SettingsWithoutId() : SettingsBed("") {}
};

TEST_F(SettingsWithoutId, ShowsTheNotSignedInTextWithTheCopyButtonOffAndRelabelsIt) {
  EXPECT_EQ(Text("PlayerId/idButton/text"), "Not signed in");
  EXPECT_FALSE(
      tw.driver.Get(std::string(kPanel) + "PlayerId/idButton").Get<Engine::Ui::Button>()->Interactable());
  // Switches through the localization directly, without the popup: the line has to follow the
  // language however it was changed, and the placeholder is translated like any other text.
  localization->SwitchLanguage(DeviceLanguage::Russian);
  tw.loop.Step(2);
  EXPECT_EQ(Text("PlayerId/idButton/text"), "Вход не выполнен");
}

TEST(InstallInfo, IsMadeOnceForTheInstallAndKeptInThePreferences) {
  const TempDir dir;
  std::string first;
  {
    // The inner block destroys these preferences before the same file is opened again, so the id
    // compared below comes from the file and not from memory.
    Engine::Preferences preferences(dir.Path() / "prefs.json", nullptr);
    first = SL::Settings::InstallInfo::ForInstall(preferences, "1.0", "default").PlayerId;
  }
  // The id is 32 lowercase hexadecimal digits; npos means no other character was found.
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  Engine::Preferences again(dir.Path() / "prefs.json", nullptr);
  EXPECT_EQ(SL::Settings::InstallInfo::ForInstall(again, "1.0", "default").PlayerId, first)
      << "read back on the next start";
  const TempDir other;
  // A second folder stands for a second install. No words are passed, so its id must differ from
  // the first.
  Engine::Preferences fresh(other.Path() / "prefs.json", nullptr);
  EXPECT_NE(SL::Settings::InstallInfo::ForInstall(fresh, "1.0", "default").PlayerId, first)
      << "another install gets another id";
}

// A run that replays makes its install's id from the words it is given: the same for the same words, and
// kept once made.
TEST(InstallInfo, GivenWordsMakeTheSameIdForEveryInstallThatDrawsThem) {
  // Each call of words() makes a new counter starting at the same value, so both installs draw the
  // same sequence. Four draws, each written as eight hex digits, give the 32 characters: 0a0b0c00,
  // 0a0b0c01, 0a0b0c02, 0a0b0c03.
  const auto words = [] { return [next = uint32_t{0x0A0B0C00}]() mutable { return next++; }; };
  const TempDir one, two;
  Engine::Preferences first(one.Path() / "prefs.json", nullptr);
  Engine::Preferences second(two.Path() / "prefs.json", nullptr);
  const std::string id = SL::Settings::InstallInfo::ForInstall(first, "1.0", "default", words()).PlayerId;
  EXPECT_EQ(id, "0a0b0c000a0b0c010a0b0c020a0b0c03");
  EXPECT_EQ(SL::Settings::InstallInfo::ForInstall(second, "1.0", "default", words()).PlayerId, id);
  // The first install already has an id, so it is returned as stored. Had the constant 7 been
  // drawn, the id would be made of repeated 00000007 groups.
  EXPECT_EQ(SL::Settings::InstallInfo::ForInstall(first, "1.0", "default", [] { return 7u; }).PlayerId, id)
      << "made once: later words change nothing";
}

}  // namespace
}  // namespace TW::RH::Tests::SettingsWindow
