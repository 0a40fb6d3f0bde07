// The countdown text: two units in the language's letters, one step a second on real time (the windows
// that show it pause the game), one countdown at a time, and a redraw when the language changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/TimerText.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::HubWindows {
namespace {

using ScenicLogic::Meta::UI::TimerText;

// Times are in milliseconds, as the timer takes them.
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

class TimerTextTest : public WidgetTest {
 protected:
  // English is set up before the timer is built, since the expected texts use its unit letters.
  // The pause comes last and stays on, so a countdown that ran on scaled time would never move.
  TimerTextTest() {
    localization_ = scenic_.AddLocalization(ScenicLogic::Localization::DeviceLanguage::English);
    BuildInScreen(R"({"name": "Timer", "widgets": [{"type": "Text"}, {"type": "TimerText"}]})");
    timer_ = &Widget<TimerText>("Screen/Timer");
    timer_->Inject();
    // The windows that show countdowns pause the game.
    scenic_.world.GetTime().SetTimeScale(0.0f);
  }
  // Returns its own string, so texts collected earlier keep their value when the label is redrawn.
  [[nodiscard]] std::string Shown() { return std::string(Widget<Engine::Ui::Text>("Screen/Timer").Value()); }
  // The texts shown after each of `seconds` further seconds.
  std::vector<std::string> Run(int seconds) {
    // Reads after each whole second, so the first entry is the text one second after the call, not
    // the text at the call.
    std::vector<std::string> texts;
    for (int i = 0; i < seconds; ++i) {
      scenic_.loop.Advance(1.0);
      texts.push_back(Shown());
    }
    return texts;
  }

  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
  TimerText* timer_ = nullptr;
};

TEST_F(TimerTextTest, CountsDownInTwoUnitsFromWhatItIsGivenOneSecondAtATime) {
  // Set takes off the first second before it draws: 59 min 59 s shows "59m 58s" at once, and 100
  // days shows "99d 23h". A time that lands exactly on zero stays at "00m 00s", while one that
  // drops below zero goes empty: 1500 ms shows 500 ms as zero, and the next step would be -500 ms.
  const struct {
    const char* name;
    int64_t remaining;
    std::string atOnce;
    std::vector<std::string> then;
  } cases[] = {
      {"days and hours", kDay + 5 * kHour + 30 * kMinute, "01d 05h", {"01d 05h", "01d 05h"}},
      {"hours and minutes", 2 * kHour + 10 * kSecond, "02h 00m", {"02h 00m"}},
      {"the last hour loses its first second at once",
       59 * kMinute + 59 * kSecond,
       "59m 58s",
       {"59m 57s", "59m 56s"}},
      {"three seconds end on zero", 3 * kSecond, "00m 02s", {"00m 01s", "00m 00s", "00m 00s", "00m 00s"}},
      {"a second and a half ends empty", 1500, "00m 00s", {"", ""}},
      {"a time already past is empty", -5 * kSecond, "", {"", ""}},
      {"a hundred days", 100 * kDay, "99d 23h", {"99d 23h"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same timer serves every case, so each Set must also replace what the previous case left
    // running.
    timer_->Set(c.remaining);
    EXPECT_EQ(Shown(), c.atOnce);
    EXPECT_EQ(Run(static_cast<int>(c.then.size())), c.then);
  }
  // The extra second makes up for the one Set takes off, leaving exactly 100 days.
  timer_->Set(100 * kDay + kSecond);
  EXPECT_EQ(Shown(), "100d 00h") << "at least two digits";
}

TEST_F(TimerTextTest, ASecondSetRestartsTheOneCountdownAndStopEndsIt) {
  timer_->Set(10 * kSecond);
  // Half a second puts the two countdowns out of step. If the first one survived the second Set,
  // the text would fall by two each second.
  scenic_.loop.Advance(0.5);
  timer_->Set(10 * kSecond);
  EXPECT_EQ(Shown(), "00m 09s");
  EXPECT_EQ(Run(2), (std::vector<std::string>{"00m 08s", "00m 07s"})) << "one second a second, not two";
  timer_->Stop();
  // Stop freezes the text where it stands; ClearTimer is what empties it.
  EXPECT_EQ(Run(2), (std::vector<std::string>{"00m 07s", "00m 07s"}));
  timer_->ClearTimer();
  EXPECT_EQ(Shown(), "");
}

TEST_F(TimerTextTest, ALanguageChangeRedrawsTheTimeWithTheNewUnitLetters) {
  // An hour and 5 minutes less the first second is 1 h 4 min 59 s. That is well clear of the next
  // minute, so only the letters should differ after the switch.
  timer_->Set(kHour + 5 * kMinute);
  EXPECT_EQ(Shown(), "01h 04m");
  localization_->SwitchLanguage(ScenicLogic::Localization::DeviceLanguage::Russian);
  scenic_.loop.Step(5);  // the new language's fonts arrive
  EXPECT_EQ(Shown(), "01ч 04м");
  EXPECT_EQ(timer_->CurrentTranslation().hour, "ч");
}

TEST_F(TimerTextTest, TheWholeLineComesFromItsFormatKey) {
  BuildInScreen(R"({"name": "Line", "widgets": [{"type": "Text"},
                   {"type": "TimerText", "commonFormat": "Window_daily_quests_timer"}]})");
  auto& line = Widget<TimerText>("Screen/Line");
  // 3 h less a second is 2 h 59 min 59 s, and the two units shown go into the format's
  // placeholder.
  line.Set(3 * kHour);
  EXPECT_EQ(Widget<Engine::Ui::Text>("Screen/Line").Value(), "New quests in 02h 59m");
  // The limits belong to the larger format: exactly an hour is already hours and minutes, exactly
  // a day is days and hours. A negative time gives hours and minutes, not the format of zero.
  EXPECT_EQ(TimerText::GetProgressiveTimerFormat(-1), ScenicLogic::Meta::UI::TimerFormat::HourMinute);
  EXPECT_EQ(TimerText::GetProgressiveTimerFormat(0), ScenicLogic::Meta::UI::TimerFormat::MinuteSeconds);
  EXPECT_EQ(TimerText::GetProgressiveTimerFormat(kHour), ScenicLogic::Meta::UI::TimerFormat::HourMinute);
  EXPECT_EQ(TimerText::GetProgressiveTimerFormat(kDay), ScenicLogic::Meta::UI::TimerFormat::DayHour);
}

TEST_F(TimerTextTest, ACopyKeepsItsFormatKeyAndStartsUntranslated) {
  BuildInScreen(R"({"name": "Line", "widgets": [{"type": "Text"},
                   {"type": "TimerText", "commonFormat": "Window_daily_quests_timer"}]})");
  auto& line = Widget<TimerText>("Screen/Line");
  line.Set(3 * kHour);
  // Makes sure the original is translated before it is cloned; otherwise the untranslated copy
  // below would prove nothing.
  ASSERT_EQ(line.CurrentTranslation().format, "New quests in {0}");

  // The copy is reached through the element that Adopt returns, since a search by path is used for
  // the original.
  Engine::Ui::Element& copied = line.Owner().Parent()->Adopt(line.Owner().Clone());
  auto& copy = *copied.Get<TimerText>();
  EXPECT_EQ(copy.CurrentTranslation().format, "{0}");
  EXPECT_EQ(copy.CurrentTranslation().hour, "h");
  EXPECT_EQ(copy.RemainingMs(), 0);
  // The first Set on the copy must fetch the translation through the format key it kept, and must
  // leave the original's text alone.
  copy.Set(2 * kHour);
  EXPECT_EQ(copied.Get<Engine::Ui::Text>()->Value(), "New quests in 01h 59m");
  EXPECT_EQ(Widget<Engine::Ui::Text>("Screen/Line").Value(), "New quests in 02h 59m");
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
