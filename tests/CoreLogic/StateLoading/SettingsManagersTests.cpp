/*
 * Drives the rate-us, haptic, audio, quick-save and license managers over a TextStateProvider and
 * checks both their answers and the exact JSON they leave in it. A test starts a manager through
 * Started, changes it, and calls provider->Save, which turns the live state into text. A second
 * manager started over the same texts plays the next launch, so a change that was not saved must
 * not reach it. RateUsTest adds a shared clock locked to chosen instants, which lets it test a
 * day's pause without waiting.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/License/LicenseManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "TextStateProvider.h"

namespace {

using namespace TW::RH::CoreLogic;
using RateUs::RateUsManager;
using RateUs::RateUsStatus;
using StateLoading::IState;
using StateLoading::SaveStatus;
using StateLoading::StateType;

using TW::RH::Tests::TextStateProvider;

// The caller names M because it appears just in the return type, while Args are deduced. They go
// first in the constructor call, so M needs a constructor that ends in the provider and two more
// parameters that accept nullptr.
template <class M, class... Args>
std::shared_ptr<M> Started(std::shared_ptr<TextStateProvider> provider, Args&&... args) {
  // The provider is passed on as a copy of the pointer, so a test keeps its own and can save or
  // edit texts afterwards.
  auto manager = std::make_shared<M>(std::forward<Args>(args)..., provider, nullptr, nullptr);
  manager->Setup();
  return manager;
}

// Managers made in one test share this provider and clock, which makes a second Make a restart
// over the same saves. Googletest builds a new fixture for each test, so nothing carries over
// between tests.
class RateUsTest : public ::testing::Test {
 protected:
  std::shared_ptr<RateUsManager> Make(std::optional<RateUs::StoreUrlOption> option = std::nullopt) {
    return Started<RateUsManager>(provider, std::move(option), time);
  }
  void SetNow(int64_t milliseconds) { time->LockTime(milliseconds); }

  static constexpr int64_t kHour = 3600000;
  static constexpr int64_t kStart = 1798372800000;  // 2026-12-27T12:00:00Z
  std::shared_ptr<TimeManagement::SharedLogicTime> time = std::make_shared<TimeManagement::SharedLogicTime>();
  std::shared_ptr<TextStateProvider> provider = std::make_shared<TextStateProvider>();
};

// One step of a player's story: at `hour` hours after the start, either ask whether the prompt may
// show (`answer` none) and expect `shows`, or give `answer`.
struct Step {
  // Fractions and negatives are allowed: 23.99 is 36 seconds short of a day, and -5 puts the clock
  // before the start.
  double hour;
  std::optional<RateUsStatus> answer;
  // Read just for steps without an answer; a step such as {0, S::Later} leaves it false and
  // unchecked.
  bool shows = false;
};

// The two counts are compared with the saved JSON after the last step, while neverActive is asked
// of the live manager.
struct PromptCase {
  const char* name;
  std::vector<Step> steps;
  int lowRates;
  int laters;
  bool neverActive;
};

// The pause runs from a prompt that was shown, not from an answer: after two Later answers at hour
// 0 with no prompt, the question at hour 0 still gets true. It ends at exactly 24 hours. A refused
// question does not move its start, so after asking at -5 and 23.9 the prompt is allowed at 24.
// Three low ratings, Open and Never also stop the prompt, yet IsNeverActive is expected true just
// for three Later answers.
TEST_F(RateUsTest, PromptFollowsTheAnswersCountsAndOneDayPause) {
  using S = RateUsStatus;
  // In a step the inner {} is an empty answer, so {24, {}, true} asks at hour 24 and expects the
  // prompt.
  const PromptCase cases[] = {
      {"new player, then a day's pause",
       {{0, {}, true}, {0, {}, false}, {23.99, {}, false}, {24, {}, true}},
       0,
       0,
       false},
      {"clock set back", {{0, {}, true}, {-5, {}, false}, {23.9, {}, false}, {24, {}, true}}, 0, 0, false},
      {"three laters end it",
       {{0, {}, true},
        {0, S::Later},
        {24, {}, true},
        {24, S::Later},
        {48, {}, true},
        {48, S::Later},
        {500, {}, false}},
       0,
       3,
       true},
      {"two laters do not", {{0, S::Later}, {0, S::Later}, {0, {}, true}}, 0, 2, false},
      {"three low ratings end it",
       {{0, S::LowRate}, {0, S::LowRate}, {0, {}, true}, {0, S::LowRate}, {99, {}, false}},
       3,
       0,
       false},
      {"open ends it at once", {{0, S::Open}, {100, {}, false}}, 0, 0, false},
      {"never ends it at once", {{0, S::Never}, {100, {}, false}}, 0, 0, false},
      {"none after open allows it again", {{0, S::Open}, {0, S::None}, {0, {}, true}}, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new provider for each case, or the counts and last prompt time of the case before would be
    // loaded.
    provider = std::make_shared<TextStateProvider>();
    // The clock is shared by the cases and may stand 500 hours ahead from an earlier one, so it
    // goes back before the manager is made.
    SetNow(kStart);
    auto manager = Make();
    for (const auto& step : c.steps) {
      SCOPED_TRACE(step.hour);
      // The cast drops any part of a millisecond, which is harmless here: 23.99 hours stays about
      // 36000 ms under the day.
      SetNow(kStart + static_cast<int64_t>(step.hour * kHour));
      if (step.answer) {
        manager->SetStatus(*step.answer);
      } else {
        EXPECT_EQ(manager->TryToShow(), step.shows);
      }
    }
    // The record reaches the next start only through a save of the store.
    provider->Save(false, {});
    const auto saved = nlohmann::json::parse(provider->texts.at(std::string(RateUsManager::kFullTypeName)));
    EXPECT_EQ(saved["LowRateCount"], c.lowRates);
    EXPECT_EQ(saved["LaterCount"], c.laters);
    EXPECT_EQ(manager->IsNeverActive(), c.neverActive);
  }
}

// Compares whole texts, so key names, key order and the time format are all pinned. A prompt never
// shown is written as year 0001 without a zone; a shown one is in UTC.
TEST_F(RateUsTest, RecordIsSavedWithItsAnswerAndTheTimeOfTheLastPrompt) {
  // The extra 5250 ms shows that the fraction is kept and its trailing zero dropped: 5.250 seconds
  // is written as 05.25.
  SetNow(kStart + 5250);
  auto manager = Make();
  const std::string key(RateUsManager::kFullTypeName);
  provider->Save(false, {});
  EXPECT_EQ(provider->texts.at(key),
            R"({"Status":0,"LowRateCount":0,"LaterCount":0,"LastShowWindow":"0001-01-01T00:00:00"})");
  ASSERT_TRUE(manager->TryToShow());
  manager->SetStatus(RateUsStatus::Later);
  provider->Save(false, {});
  EXPECT_EQ(provider->texts.at(key),
            R"({"Status":3,"LowRateCount":0,"LaterCount":1,"LastShowWindow":"2026-12-27T12:00:05.25Z"})");

  auto restarted = Make();
  // One hour and 5.25 seconds short of a full day after the saved prompt, so the restarted manager
  // still has to refuse.
  SetNow(kStart + 23 * kHour);
  EXPECT_FALSE(restarted->TryToShow());
  // A time written with an offset means the same moment.
  provider->texts[key] = R"({"Status":3,"LaterCount":1,"LastShowWindow":"2026-12-27T14:00:05.25+02:00"})";
  EXPECT_FALSE(Make()->TryToShow());
  // Exactly one day after 12:00:05.25Z. If the +02:00 were ignored, the record would read two
  // hours later and the prompt would still be refused here.
  SetNow(kStart + 24 * kHour + 5250);
  EXPECT_TRUE(Make()->TryToShow());
}

// StoreUrl has no value until an identifier is set, while CreateStoreUrl formats the one passed to
// it. A manager made without a format throws as soon as it is given an identifier.
TEST_F(RateUsTest, StoreLinkPutsTheIdentifierIntoTheConfiguredFormat) {
  auto manager = Make(RateUs::StoreUrlOption("https://store.example/app?id={0}"));
  EXPECT_EQ(manager->StoreUrl(), std::nullopt);
  manager->SetStoreId("com.game");
  EXPECT_EQ(manager->StoreUrl(), "https://store.example/app?id=com.game");
  EXPECT_EQ(manager->CreateStoreUrl("x"), "https://store.example/app?id=x");
  EXPECT_THROW(Make()->SetStoreId("x"), std::logic_error);
}

// Two defaults are at work: with no record haptics start on, but a record that exists without the
// Enabled key reads as off.
TEST(HapticManager, NewPlayersStartOnButASavedRecordWithoutTheKeyReadsOff) {
  auto provider = std::make_shared<TextStateProvider>();
  EXPECT_TRUE(Started<Haptic::HapticManager>(provider)->HapticEnabled());
  provider->texts[std::string(Haptic::HapticManager::kFullTypeName)] = "{}";
  auto manager = Started<Haptic::HapticManager>(provider);
  EXPECT_FALSE(manager->HapticEnabled());

  std::vector<std::string> heard;
  auto first =
      manager->OnHapticChanged.Connect([&](bool on) { heard.push_back(on ? "first on" : "first off"); });
  auto second =
      manager->OnHapticChanged.Connect([&](bool on) { heard.push_back(on ? "second on" : "second off"); });
  // Haptics are already off here and listeners still hear it, unlike the audio switches, which
  // stay silent when nothing changes. Listeners run in the order they connected.
  manager->SetHapticEnabled(false);
  manager->SetHapticEnabled(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first off", "second off", "first on", "second on"}));
  provider->Save(false, {});
  EXPECT_EQ(provider->texts.at(std::string(Haptic::HapticManager::kFullTypeName)), R"({"Enabled":true})");
}

TEST(AudioManager, SwitchesAnnounceOnlyChangesAndComeBackAtTheNextStart) {
  auto provider = std::make_shared<TextStateProvider>();
  auto manager = Started<Audio::AudioManager>(provider);
  EXPECT_TRUE(manager->MusicEnabled());
  EXPECT_TRUE(manager->SoundFxEnabled());

  std::vector<std::string> heard;
  auto music =
      manager->OnMusicStateChanged.Connect([&](bool on) { heard.push_back(on ? "music on" : "music off"); });
  auto effects =
      manager->OnSoundFxStateChanged.Connect([&](bool on) { heard.push_back(on ? "fx on" : "fx off"); });
  // Music is already on, so this is silent; of the two effect calls that follow, just the first
  // changes anything.
  manager->SetMusicEnabled(true);
  manager->SetSoundFxEnabled(false);
  manager->SetSoundFxEnabled(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"fx off"}));
  EXPECT_TRUE(provider->texts.empty()) << "written with the next save of all states";

  provider->Save(true, {});
  const std::string key(Audio::AudioManager::kFullTypeName);
  // The key is spelled out because the record is stored under it: with another name, earlier saves
  // would no longer be found.
  EXPECT_EQ(key, "TW.RH.CoreLogic.Audio.AudioManager");
  EXPECT_EQ(provider->texts.at(key), R"({"musicEnabled":true,"soundFxEnabled":false})");
  auto next = Started<Audio::AudioManager>(provider);
  EXPECT_TRUE(next->MusicEnabled());
  EXPECT_FALSE(next->SoundFxEnabled());
}

TEST(QuickSaveManager, MarksLastAcrossStartsOnlyOnceSaved) {
  // Pins the hash of the type name, which is negative and so must stay a signed value.
  EXPECT_EQ(HashHelper::ComputeHash(QuickSave::QuickSaveManager::kFullTypeName), -1635479026);
  auto provider = std::make_shared<TextStateProvider>();
  auto manager = Started<QuickSave::QuickSaveManager>(provider);
  EXPECT_FALSE(manager->HasSave(7));
  // The second Add for 7 replaces its value but not its place: the text below has 7 with 3, still
  // ahead of -5.
  manager->Add(7, 1);
  manager->Add(-5, 2);
  manager->Add(7, 3);
  EXPECT_TRUE(manager->HasSave(7));
  EXPECT_TRUE(manager->HasSave(-5));
  // A separate provider with copied texts plays a launch without a save, leaving the first
  // provider as it was for the save below.
  auto nextStart = std::make_shared<TextStateProvider>();
  nextStart->texts = provider->texts;
  EXPECT_FALSE(Started<QuickSave::QuickSaveManager>(nextStart)->HasSave(7)) << "remembered without a save";

  provider->Save(false, {});
  EXPECT_EQ(provider->texts.at(std::string(QuickSave::QuickSaveManager::kFullTypeName)),
            R"({"SavedData":{"7":3,"-5":2}})");
  auto restarted = Started<QuickSave::QuickSaveManager>(provider);
  EXPECT_TRUE(restarted->HasSave(7));
  EXPECT_TRUE(restarted->HasSave(-5));
  EXPECT_FALSE(restarted->HasSave(0));
}

// A new player has not agreed; the agreement has to be saved before a later start can see it.
TEST(LicenseManager, AgreementIsKeptInItsRecord) {
  auto provider = std::make_shared<TextStateProvider>();
  auto manager = Started<License::LicenseManager>(provider);
  EXPECT_FALSE(manager->IsAgree());
  manager->SetIsAgree(true);
  provider->Save(false, {});
  EXPECT_EQ(provider->texts.at(std::string(License::LicenseManager::kFullTypeName)), R"({"IsAgree":true})");
  EXPECT_TRUE(Started<License::LicenseManager>(provider)->IsAgree());
}

}  // namespace
