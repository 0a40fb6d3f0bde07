// The festival over the rules container in a zone of UTC+10: its local dates, the day change, challenges
// counted from its start, the exchanger and the milestone bar, the finish and a later festival.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/QuestRules.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "EventRecorder.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Festivals {
namespace {

using namespace TW::RH::Tests::Quests;
using CL::Currency::CurrencyType;
using CL::Festivals::FestivalManager;
using CL::Festivals::RewardStatus;
using CL::PlayerStatistics::GameStatistics;
namespace FE = CL::Festivals;
using Strings = std::vector<std::string>;

// Turns a local time of the UTC+10 zone into UTC milliseconds since the epoch. The arguments run
// day, month, year, as in the festival's date strings. Local(1, 3, 2024, 10, 0) is midnight of 1
// March in UTC, 1709251200000.
int64_t Local(int day, int month, int year, int hour, int minute) {
  using namespace std::chrono;
  const sys_days date =
      year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // The date is first taken as if it were UTC, so subtracting ten hours gives the real instant. A
  // local hour below 10 then falls on the previous UTC date: 6 March 00:00 becomes 5 March 14:00.
  return duration_cast<milliseconds>((date + hours(hour) + minutes(minute) - hours(10)).time_since_epoch())
      .count();
}

// Adds the two festival managers to the rules container, both with a fixed offset of 600 minutes,
// so the tests' dates do not depend on the zone of the machine that runs them.
void RegisterFestival(CL::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  services.AddSingleton<CoreLogic::Festivals::FestivalManager>([](Container::ServiceProvider& provider) {
    // The 600 minutes must match the ten hours subtracted in Local; changing one without the other
    // shifts the boundaries the tests check.
    auto clock = std::make_shared<TimeManagement::LocalClock>(
        provider.GetRequiredService<TimeManagement::TimeTool>()->Source(), std::chrono::minutes(600));
    // The definitions come through GetService, unlike the other services, because Definitions can
    // be built without a festival record and the manager must still be created to finish a saved
    // festival.
    return std::make_shared<CoreLogic::Festivals::FestivalManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<CoreLogic::Festivals::Data::FestivalDataContainer>(),
        provider.GetRequiredService<Rewards::RewardsManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(), nullptr,
        provider.GetRequiredService<Currency::CurrencyManager>(), clock);
  });
  services.AddSingleton<CoreLogic::Festivals::FestivalMiniGamesManager>(
      [](Container::ServiceProvider& provider) {
        auto clock = std::make_shared<TimeManagement::LocalClock>(
            provider.GetRequiredService<TimeManagement::TimeTool>()->Source(), std::chrono::minutes(600));
        // The mini-games manager takes the FestivalManager singleton from the same provider, so it
        // works with the instance that TickAt drives.
        return std::make_shared<CoreLogic::Festivals::FestivalMiniGamesManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(),
            provider.GetService<CoreLogic::Festivals::Data::FestivalDataContainer>(),
            provider.GetRequiredService<CoreLogic::Festivals::FestivalManager>(), clock);
      });
}
const CL::Container::Assembly kFestival{"Festival", &RegisterFestival};

// Local dates in the form "dd/MM/yyyy HH:mm". By default challenges run from 1 to 10 March and the
// exchanger stays for five days more; a test overrides just the dates it needs.
struct FestivalDates {
  std::string start = "01/03/2024 10:00";
  std::string end = "10/03/2024 10:00";
  std::string exchangerEnd = "15/03/2024 10:00";
};

// Builds the definitions text by adding a festival record to the quest definitions. Without a
// festival the quest text is returned as it is, and the dates play no part.
std::string Definitions(const FestivalDates& dates = {}, bool withFestival = true) {
  std::string text = QuestDefinitions();
  if (!withFestival) return text;
  // Cuts the closing "]}" so the record can join the same array. This needs the quest text to end
  // in exactly these two characters, with no trailing newline, and the array to hold at least one
  // record, since a comma follows.
  text.resize(text.size() - 2);
  // Doubled braces come out of fmt as single ones; the three plain pairs take start, end and
  // exchangerEnd in that order. The "]}" cut above is put back at the end.
  return text + "," +
         fmt::format(R"({{"$type":"CoreLogic.Festivals.Data.FestivalDataContainer",
  "commonData":{{"Start":"{}","End":"{}","ExchangerEnd":"{}","CurrencyIcon":"festival_coin",)"
                     R"("OpenMiniGamesByLevel":2}},
  "challenges":[{{"id":"f_kill_20","Type":0,"Parameter":[],"Count":20,"Reward":60}},
                {{"id":"f_steel","Type":6,"Parameter":["chest_2","chest_3"],"Count":2,"Reward":10}},
                {{"id":"f_iron","Type":6,"Parameter":["chest_1"],"Count":1,"Reward":5}},
                {{"id":"f_any_chest","Type":6,"Count":3,"Reward":5}},
                {{"id":"f_level","Type":9,"Parameter":[],"Count":3,"Reward":5}}],
  "rewardData":[{{"id":"r_soft","AvailableCount":2,"ExchangeCost":50,"RewardItemName":"SoftCurrency",)"
                     R"("RewardItemCount":300}}],
  "milestoneRewardData":[{{"id":"m40","reward":{{"HardCurrency":4}},"requiredExperience":40}},
                         {{"id":"m50","reward":{{"HardCurrency":5}},"requiredExperience":50}}],
  "pinataMiniGameData":{{"RewardForBoss":30,"DurationInSec":60,"bossPhrases":["Pinata_phrase_1"],)"
                     R"("BossShowDialogSec":2}},
  "bossData":[{{"id":"pinata_boss","lootOnHp":[800,500,200]}}]}})",
                     dates.start, dates.end, dates.exchangerEnd) +
         "]}";
}

// The device time and the saved texts belong to the fixture, while the rules container belongs to
// the test. Building new rules over the same store therefore acts as a restart of the game.
class FestivalRules : public ::testing::Test {
 protected:
  // No tick is sent here, so a test that expects the festival's start or finish event has to call
  // TickAt afterwards.
  std::unique_ptr<QuestRules> Start(int64_t now, const FestivalDates& dates = {}, bool withFestival = true) {
    return std::make_unique<QuestRules>(Definitions(dates, withFestival), store, device, now, &kFestival);
  }
  // Saves, destroys the old rules and builds new ones over the same store. Dates and withFestival
  // are not remembered: leaving them out brings back the March 2024 defaults. References taken
  // from the old rules, such as a manager or a holder, must not be used afterwards.
  std::unique_ptr<QuestRules> Restart(std::unique_ptr<QuestRules>& rules, int64_t now,
                                      const FestivalDates& dates = {}, bool withFestival = true) {
    store->Save(false, nullptr);
    // The old container goes before the new one is built, so two of them do not work over one
    // store and device at the same time.
    rules.reset();
    return Start(now, dates, withFestival);
  }
  static FestivalManager& Festival(QuestRules& rules) { return *rules.Get<FestivalManager>(); }
  static FE::FestivalMiniGamesManager& MiniGames(QuestRules& rules) {
    return *rules.Get<FE::FestivalMiniGamesManager>();
  }
  // Moves the device time first and then ticks with the same value, so the clocks and the tick
  // agree on the present moment.
  void TickAt(QuestRules& rules, int64_t now) {
    device.SetNow(now);
    Festival(rules).Tick(CL::TimeManagement::Timestamp(now));
  }
  static CL::Currency::CurrencyManager& Wallet(QuestRules& rules) {
    return *rules.Get<CL::Currency::CurrencyManager>();
  }
  // Kills go through the event bus, so the statistics behind the challenges grow by the same path
  // as an event from a battle.
  static void Kill(QuestRules& rules, int count) {
    for (int i = 0; i < count; ++i)
      rules.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  }
  static void OpenChest(QuestRules& rules, const char* id) {
    rules.bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{id, 1});
  }
  // Reads a challenge's count as the festival reports it, with the amount before the start already
  // taken off for the kinds that have a snapshot. A challenge with no Parameter, such as
  // f_any_chest, is asked with an empty list.
  static int32_t Progress(QuestRules& rules, const std::string& id) {
    const auto& holder = Festival(rules).GetCurrentAchievement(id);
    return Festival(rules).GetCurrentStatisticAmount(holder.Achievement,
                                                     holder.Parameter.value_or(Strings{}));
  }
  // The festival window's claim and the exchanger's press, with the milestone bar's answer.
  static bool Claim(QuestRules& rules, const std::string& id) {
    const auto& holder = Festival(rules).GetCurrentAchievement(id);
    // A reward already taken is refused before the progress is looked at, so a second claim fails
    // even though the count still meets the requirement.
    if (holder.IsRewardTaken || Progress(rules, id) < holder.RequiredAmount) return false;
    const CL::Currency::CurrencyChanged source{"achievements"};
    // Pays before marking the challenge as complete. The source text travels with the payment and
    // is what the currency event is expected to carry.
    Wallet(rules).AddCurrencyAmount(holder.RewardType, holder.RewardAmount, &source);
    Festival(rules).CompleteAchievement(id);
    return true;
  }
  // A successful exchange moves the milestone bar by the price of the offer, not by the reward:
  // r_soft costs 50, so the bar gains 50.
  static bool Exchange(QuestRules& rules, const std::string& id) {
    auto& festival = Festival(rules);
    if (!festival.TryExchange(id)) return false;
    // The find is dereferenced without a check, which holds because TryExchange has just accepted
    // this id; an unknown id has already returned false.
    festival.AddMilestoneProgress(festival.GetConversionRewardsData().find(id)->second.ExchangeCost);
    return true;
  }

  ProgressionDevice device;
  // Held by pointer so that a test with a table of cases can swap in an empty store and give each
  // case a fresh save.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
};

TEST_F(FestivalRules, TheFestivalRunsFromStartToTheExchangersEndBothIncluded) {
  auto rules = Start(Local(1, 3, 2024, 9, 59));
  // The recorder is attached before the first tick, since an event raised earlier would not be
  // counted.
  EventRecorder<FE::StartFestivalEvent, FE::FinishFestivalEvent> events(*rules->bus);
  TickAt(*rules, Local(1, 3, 2024, 9, 59));
  EXPECT_FALSE(Festival(*rules).IsFestivalExchangerActive());
  TickAt(*rules, Local(1, 3, 2024, 10, 0));
  EXPECT_EQ(events.Of<FE::StartFestivalEvent>().size(), 1u) << "Start equal to now starts";
  EXPECT_TRUE(Festival(*rules).IsFestivalAchievementsActive());
  EXPECT_EQ(Festival(*rules).GetAchievementsProgress().size(), 5u);
  // One minute past End closes the challenges but leaves the exchanger open, so the two are
  // separate states of one festival.
  TickAt(*rules, Local(10, 3, 2024, 10, 1));
  EXPECT_FALSE(Festival(*rules).IsFestivalAchievementsActive()) << "challenges and mini-games end at End";
  EXPECT_TRUE(Festival(*rules).IsFestivalExchangerActive());
  // At the exact end the remaining time is 0 seconds and yet no finish is raised; it comes with
  // the tick one minute later, which also empties the challenge list.
  TickAt(*rules, Local(15, 3, 2024, 10, 0));
  EXPECT_EQ(events.Of<FE::FinishFestivalEvent>().size(), 0u) << "ExchangerEnd equal to now still runs";
  EXPECT_EQ(Festival(*rules).GetRemainingFestivalTime().second, 0);
  TickAt(*rules, Local(15, 3, 2024, 10, 1));
  EXPECT_EQ(events.Of<FE::FinishFestivalEvent>().size(), 1u);
  EXPECT_TRUE(Festival(*rules).GetAchievementsProgress().empty());
}

TEST_F(FestivalRules, EachLocalMidnightRaisesTheNewDayOnceAndAClockSetBackToo) {
  struct Case {
    const char* name;
    int64_t from;
    int64_t to;
    size_t raised;
  };
  // The cases separate local dates from UTC ones. The "midnight" pair is 13:59 and 14:00 UTC of
  // one UTC date and still raises the event; "the same day" crosses a UTC midnight and raises
  // nothing. The last two end outside the festival's dates, so the event does not depend on a
  // running festival.
  const std::vector<Case> cases = {
      {"midnight", Local(5, 3, 2024, 23, 59), Local(6, 3, 2024, 0, 0), 1},
      {"the same day", Local(5, 3, 2024, 0, 0), Local(5, 3, 2024, 23, 59), 0},
      {"new year", Local(31, 12, 2024, 23, 0), Local(1, 1, 2025, 0, 30), 1},
      {"set back to February", Local(15, 3, 2024, 12, 0), Local(20, 2, 2024, 12, 0), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store per case keeps the day remembered by one case from counting as a change in the
    // next.
    store = std::make_shared<TextStateProvider>();
    auto rules = Start(c.from);
    EventRecorder<FE::FestivalNewDayStartedEvent> days(*rules->bus);
    // The first tick sets the day to compare with. It raises nothing itself, as the case that
    // expects 0 shows.
    TickAt(*rules, c.from);
    TickAt(*rules, c.to);
    // A second tick on the new date checks that the day was remembered and the event is not raised
    // again.
    TickAt(*rules, c.to + 1'000);
    EXPECT_EQ(days.Count(), c.raised);
  }
}

TEST_F(FestivalRules, ChallengesCountFromTheStartExceptTheKindsWithoutASnapshot) {
  // The rules start two days before the festival, so the kills and chests that follow are already
  // in the statistics when the start takes its snapshot.
  auto rules = Start(Local(28, 2, 2024, 12, 0));
  Kill(*rules, 30);
  OpenChest(*rules, "chest_1");
  OpenChest(*rules, "chest_2");
  TickAt(*rules, Local(1, 3, 2024, 10, 0));
  // The 30 kills made before the start are the snapshot: 30 - 30 = 0.
  EXPECT_EQ(Progress(*rules, "f_kill_20"), 0);
  EXPECT_EQ(Progress(*rules, "f_any_chest"), 2) << "an empty list: every chest ever";
  OpenChest(*rules, "chest_2");
  OpenChest(*rules, "chest_3");
  OpenChest(*rules, "chest_1");
  // chest_2 was opened twice and chest_3 once, but the first chest_2 came before the start, so 3 -
  // 1 = 2. In the same way f_iron has 2 - 1 = 1, while f_any_chest keeps all 5.
  EXPECT_EQ(Progress(*rules, "f_steel"), 2);
  EXPECT_EQ(Progress(*rules, "f_iron"), 1);
  EXPECT_EQ(Progress(*rules, "f_any_chest"), 5);
  EXPECT_EQ(Progress(*rules, "f_level"),
            rules->Get<CL::PlayerStatistics::StatisticsManager>()->GetCount(GameStatistics::Level))
      << "the whole count";
  // The total is now 50 kills, and 50 - 30 gives exactly the 20 required.
  Kill(*rules, 20);
  EXPECT_TRUE(Festival(*rules).IsAvailableReward());
  // Attached just before the claims, so the single event expected below proves that the refused
  // second claim pays nothing.
  EventRecorder<FE::GetFestivalCurrencyEvent> currency(*rules->bus);
  EXPECT_TRUE(Claim(*rules, "f_kill_20"));
  EXPECT_FALSE(Claim(*rules, "f_kill_20"));
  ASSERT_EQ(currency.Count(), 1u);
  EXPECT_EQ(currency.Of<FE::GetFestivalCurrencyEvent>()[0],
            (FE::GetFestivalCurrencyEvent{"achievements", 60}));
  // Currency added with a null source still raises the event, as the second one recorded. With the
  // 60 from the claim it makes the 65 read after the restart.
  Wallet(*rules).AddCurrencyAmount(CurrencyType::FestivalCurrency, 5, nullptr);
  EXPECT_EQ(currency.Of<FE::GetFestivalCurrencyEvent>()[1].Source, "in_app") << "an empty source";
  rules = Restart(rules, Local(2, 3, 2024, 10, 0));
  // No tick follows the restart, so the taken flag is read straight from the save.
  EXPECT_TRUE(Festival(*rules).GetCurrentAchievement(std::string("f_kill_20")).IsRewardTaken);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::FestivalCurrency), 65);
}

TEST_F(FestivalRules, AnExchangeFillsTheBarOpensMilestonesThatPayOnceAndTheOfferRunsOut) {
  auto rules = Start(Local(2, 3, 2024, 10, 0));
  TickAt(*rules, Local(2, 3, 2024, 10, 0));
  auto& festival = Festival(*rules);
  // The answer is 50 before anything has been exchanged. It equals the requirement of m50, so it
  // is the length of the bar and not the amount filled.
  EXPECT_EQ(festival.GetMilestoneFillingProgress(), 50);
  // 120 pays for two exchanges at 50 and leaves 20, so the third attempt is short of both stock
  // and currency.
  Wallet(*rules).AddCurrencyAmount(CurrencyType::FestivalCurrency, 120, nullptr);
  const int64_t soft = Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft);
  const int64_t hard = Wallet(*rules).GetCurrencyAmount(CurrencyType::Hard);
  EventRecorder<FE::FestivalMilestoneReachedEvent> reached(*rules->bus);
  EXPECT_EQ(festival.GetMilestoneRewardStatus("m40"), RewardStatus::Closed);
  EXPECT_TRUE(Exchange(*rules, "r_soft"));
  // One step from 0 to 50 passes two requirements at once, and each milestone reports its own
  // event.
  EXPECT_EQ(reached.Count(), 2u) << "50 opens 40 and 50";
  EXPECT_EQ(festival.GetMilestoneRewardStatus("m50"), RewardStatus::Opened);
  EXPECT_FLOAT_EQ(festival.GetMilestoneFillingPercent(), 1.0f);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft + 300);
  // Opened twice on purpose: the second call finds the reward collected, so hard currency grows by
  // 4 and not by 8.
  festival.OpenMilestoneReward("m40");
  festival.OpenMilestoneReward("m40");
  EXPECT_EQ(festival.GetMilestoneRewardStatus("m40"), RewardStatus::Collected);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Hard), hard + 4) << "collected once";
  EXPECT_TRUE(Exchange(*rules, "r_soft"));
  EXPECT_EQ(festival.GetAvailableExchangeCount("r_soft"), 0);
  EXPECT_EQ(festival.GetMaxExchangeCount("r_soft"), 2);
  EXPECT_FALSE(festival.ExchangeAvailable("r_soft"));
  EXPECT_FALSE(Exchange(*rules, "r_soft")) << "exhausted";
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::FestivalCurrency), 20)
      << "a refused exchange spends nothing";
  // Pushes the exchange event by hand, past the checks in TryExchange. Whatever listens to it must
  // keep the count at 0 and leave the wallet at 20.
  rules->bus->PushEvent(FE::FestivalExchangedEvent{"r_soft", 50});
  EXPECT_EQ(festival.GetAvailableExchangeCount("r_soft"), 0) << "never below 0";
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::FestivalCurrency), 20);
  // The save has to keep three different things: m40 collected, m50 open but not collected, and
  // the used-up offer. The festival reference above belongs to the old rules and is not used from
  // here on.
  rules = Restart(rules, Local(3, 3, 2024, 10, 0));
  EXPECT_EQ(Festival(*rules).GetMilestoneRewardStatus("m40"), RewardStatus::Collected);
  EXPECT_EQ(Festival(*rules).GetMilestoneRewardStatus("m50"), RewardStatus::Opened);
  EXPECT_EQ(Festival(*rules).GetAvailableExchangeCount("r_soft"), 0);
}

TEST_F(FestivalRules, AnExchangeTheWalletCannotPayOrOfAnUnknownOfferChangesNothing) {
  auto rules = Start(Local(2, 3, 2024, 10, 0));
  TickAt(*rules, Local(2, 3, 2024, 10, 0));
  // One coin short of the price of 50, so the refusal is checked right at its boundary.
  Wallet(*rules).AddCurrencyAmount(CurrencyType::FestivalCurrency, 49, nullptr);
  const int64_t soft = Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft);
  EventRecorder<FE::FestivalExchangedEvent> exchanged(*rules->bus);
  EXPECT_FALSE(Festival(*rules).TryExchange("r_soft"));
  EXPECT_FALSE(Festival(*rules).TryExchange("no_such_offer"));
  // A refusal raises no exchange event, so listeners do not see an exchange that did not happen.
  EXPECT_EQ(exchanged.Count(), 0u);
  EXPECT_EQ(Festival(*rules).GetAvailableExchangeCount("r_soft"), 2);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::FestivalCurrency), 49);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft);
}

TEST_F(FestivalRules, AfterTheFinishTheCurrencyStaysAndALaterFestivalStartsAfresh) {
  auto rules = Start(Local(2, 3, 2024, 10, 0));
  TickAt(*rules, Local(2, 3, 2024, 10, 0));
  // 60 less the price of 50 leaves the 10 that must outlive the festival.
  Wallet(*rules).AddCurrencyAmount(CurrencyType::FestivalCurrency, 60, nullptr);
  ASSERT_TRUE(Exchange(*rules, "r_soft"));
  // Completes f_kill_20 without claiming it, so the check after the finish shows that an unclaimed
  // reward is lost with the festival.
  Kill(*rules, 20);
  // 16 March is past ExchangerEnd and the rules were not running when it passed; the first tick
  // after the restart has to close the festival.
  rules = Restart(rules, Local(16, 3, 2024, 0, 0));
  TickAt(*rules, Local(16, 3, 2024, 0, 0));
  EXPECT_TRUE(Festival(*rules).GetAchievementsProgress().empty());
  EXPECT_FALSE(Festival(*rules).IsAvailableReward());
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::FestivalCurrency), 10);
  // Next year's festival: progress, milestones and exchanges start again.
  const FestivalDates later{"01/03/2025 10:00", "10/03/2025 10:00", "15/03/2025 10:00"};
  rules = Restart(rules, Local(2, 3, 2025, 10, 0), later);
  TickAt(*rules, Local(2, 3, 2025, 10, 0));
  EXPECT_EQ(Festival(*rules).GetAvailableExchangeCount("r_soft"), 2);
  EXPECT_EQ(Festival(*rules).GetMilestoneRewardStatus("m40"), RewardStatus::Closed);
  EXPECT_FLOAT_EQ(Festival(*rules).GetMilestoneFillingPercent(), 0.0f);
  // The 20 kills of the first festival are still in the statistics; 0 here means the new start
  // took a new snapshot.
  EXPECT_EQ(Progress(*rules, "f_kill_20"), 0);
  // A save with the festival removed from the definitions finishes it at the first tick.
  rules = Restart(rules, Local(3, 3, 2025, 10, 0), later, false);
  // The restart brought a new bus, so the recorder has to be attached again, and before the tick
  // that raises the finish.
  EventRecorder<FE::FinishFestivalEvent> finished(*rules->bus);
  TickAt(*rules, Local(3, 3, 2025, 10, 1));
  EXPECT_EQ(finished.Count(), 1u);
  EXPECT_FLOAT_EQ(Festival(*rules).GetMilestoneFillingPercent(), 0.0f) << "no milestones";
}

TEST(FestivalDefinitions, DatesThatDoNotParseAreReportedAndNoFestivalRuns) {
  FestivalDates dates;
  // A single date is broken, by a two-digit year. That is enough to leave ParsedDates unset, yet
  // the container is still found and carries the one issue.
  dates.exchangerEnd = "15/03/24 10:00";
  const auto definitions = CL::Common::Definitions::FromJson(Definitions(dates));
  const auto data = definitions.Find<FE::Data::FestivalDataContainer>();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Issues.size(), 1u);
  EXPECT_EQ(
      data->Issues[0].Message(),
      R"(FestivalCommonData "commonData": ExchangerEnd "15/03/24 10:00" is not a date "dd/MM/yyyy HH:mm"; )"
      R"(the festival is left out)");
  EXPECT_FALSE(data->ParsedDates);
}

using MiniGame = FE::MiniGameType;

TEST_F(FestivalRules, AFreshSaveOpensBothMiniGamesOnlyWhileTheChallengesRun) {
  struct Case {
    const char* name;
    int64_t now;
    bool open;
  };
  // The third case lies between End on 10 March and ExchangerEnd on 15 March: the exchanger still
  // works there, but the mini-games follow the challenges.
  const std::vector<Case> cases = {
      {"before the start", Local(1, 3, 2024, 9, 59), false},
      {"challenges running", Local(5, 3, 2024, 12, 0), true},
      {"after End, before ExchangerEnd", Local(12, 3, 2024, 12, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<TextStateProvider>();
    auto rules = Start(c.now);
    TickAt(*rules, c.now);
    EXPECT_EQ(MiniGames(*rules).IsMiniGameEnterAvailable(MiniGame::Pinata), c.open);
    EXPECT_EQ(MiniGames(*rules).IsMiniGameEnterAvailable(MiniGame::HideAndSeek), c.open);
    // An enum value outside the two games is answered with false, even while the challenges run.
    EXPECT_FALSE(MiniGames(*rules).IsMiniGameEnterAvailable(static_cast<MiniGame>(7)));
  }
}

TEST_F(FestivalRules, AMiniGameStartsOncePerLocalDateAndAClockSetBackNeverReopensIt) {
  struct Case {
    const char* name;
    int64_t started;
    int64_t asked;
    bool open;
  };
  // The festival runs from 1 March to 10 June.
  const FestivalDates dates{"01/03/2024 10:00", "10/06/2024 10:00", "15/06/2024 10:00"};
  // The dates are picked so that comparing days alone would fail. From 5 May to 10 April the day
  // number grows though the date goes back; from 31 March to 1 April it drops though the date
  // moves on. Both April dates with the clock set back lie inside the long festival, so the entry
  // is closed by the date comparison and not by the festival's end.
  const std::vector<Case> cases = {
      {"the same day", Local(5, 3, 2024, 8, 0), Local(5, 3, 2024, 23, 59), false},
      {"23:59 then local midnight", Local(5, 3, 2024, 23, 59), Local(6, 3, 2024, 0, 0), true},
      {"5 May, clock set back to 10 April", Local(5, 5, 2024, 12, 0), Local(10, 4, 2024, 12, 0), false},
      {"10 May, clock set back to 5 April", Local(10, 5, 2024, 12, 0), Local(5, 4, 2024, 12, 0), false},
      {"5 March, clock set back to 6 April of the year before", Local(5, 3, 2024, 12, 0),
       Local(6, 4, 2023, 12, 0), false},
      {"31 March, then 1 April", Local(31, 3, 2024, 12, 0), Local(1, 4, 2024, 9, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<TextStateProvider>();
    auto rules = Start(c.started, dates);
    // Stores the clock's present time as the entry of this one game; the other game must stay open
    // on the same date.
    MiniGames(*rules).SetMiniGameEnterTimeNow(MiniGame::Pinata);
    EXPECT_FALSE(MiniGames(*rules).IsMiniGameEnterAvailable(MiniGame::Pinata));
    EXPECT_TRUE(MiniGames(*rules).IsMiniGameEnterAvailable(MiniGame::HideAndSeek)) << "each game alone";
    // The long dates are passed again: with the defaults the festival would be over by 1 April and
    // the last case could not be open.
    rules = Restart(rules, c.asked, dates);
    EXPECT_EQ(MiniGames(*rules).IsMiniGameEnterAvailable(MiniGame::Pinata), c.open) << "after a restart";
  }
}

TEST_F(FestivalRules, TheHideAndSeekCountSurvivesARestartAndEachLocalMidnightResetsIt) {
  auto rules = Start(Local(5, 3, 2024, 23, 0));
  TickAt(*rules, Local(5, 3, 2024, 23, 0));
  MiniGames(*rules).SetHideAndSeekProgress(2);
  rules = Restart(rules, Local(5, 3, 2024, 23, 30));
  // The tick after the restart falls on the same local date, so it must not pass for a new day and
  // wipe the saved count.
  TickAt(*rules, Local(5, 3, 2024, 23, 30));
  EXPECT_EQ(MiniGames(*rules).GetHideAndSeekCompleteCount(), 2);
  // TickAt ticks just the FestivalManager, yet the count kept by the mini-games manager has to be
  // back at 0 afterwards.
  TickAt(*rules, Local(6, 3, 2024, 0, 1));
  EXPECT_EQ(MiniGames(*rules).GetHideAndSeekCompleteCount(), 0);
}

TEST_F(FestivalRules, ThePinataSettingsComeFromTheFestival) {
  auto rules = Start(Local(5, 3, 2024, 12, 0));
  const auto& games = MiniGames(*rules);
  EXPECT_EQ(games.GetEntryLevelToFestivalMiniGames(), 2);
  EXPECT_FLOAT_EQ(games.GetPinataMiniGameDuration(), 60.0f);
  EXPECT_EQ(games.GetPinataMiniGameReward(), 30);
  EXPECT_FLOAT_EQ(games.GetPinataBossPhraseShowTime(), 2.0f);
  // The phrase is drawn at random, so it is asked for several times; with a list of one the answer
  // is still certain.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(games.GetRandomPinataBossPhrase(), "Pinata_phrase_1") << "one phrase";
  // An unknown boss gives null, so the pointer is asserted before the next line dereferences it.
  ASSERT_NE(games.GetPinataBossLootOnDamageData("pinata_boss"), nullptr);
  EXPECT_EQ(*games.GetPinataBossLootOnDamageData("pinata_boss"), (std::vector<float>{800, 500, 200}));
  EXPECT_EQ(games.GetPinataBossLootOnDamageData("another"), nullptr);
}

TEST_F(FestivalRules, WithoutPhrasesTheBossSaysTheEmptyText) {
  std::string text = Definitions();
  // The searched text must match the one in Definitions to the letter. If it is not found, the
  // replace throws std::out_of_range and the test fails there.
  const auto at = text.find(R"(["Pinata_phrase_1"])");
  text.replace(at, std::string(R"(["Pinata_phrase_1"])").size(), "[]");
  // Built directly, as Start makes its own text from dates and could not take the edited one.
  auto rules = std::make_unique<QuestRules>(text, store, device, Local(5, 3, 2024, 12, 0), &kFestival);
  EXPECT_EQ(MiniGames(*rules).GetRandomPinataBossPhrase(), "");
}

}  // namespace
}  // namespace TW::RH::Tests::Festivals

namespace TW::RH::Tests::Festivals {
namespace {

// Reads the real content file instead of the text built above, so editing the festival's dates,
// offers or milestones there means updating these numbers too.
TEST(PackedFestival,
     TheFestivalCoversTheTestClockAndThePresentWithTwoOffersOfThreeAndMilestonesAt100_250And500) {
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto definitions = CL::Common::Definitions::FromJson(text);
  const auto data = definitions.Find<FE::Data::FestivalDataContainer>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Issues.empty());
  ASSERT_TRUE(data->ParsedDates);
  using namespace std::chrono;
  // Makes a local date with no zone offset, because the parsed dates are local as well. The order
  // here is year, month, day, the reverse of Local.
  const auto local = [](int y, unsigned m, unsigned d) {
    return CL::TimeManagement::LocalDateTime(
        local_days(year_month_day{year(y), month(m), day(d)}).time_since_epoch());
  };
  // Both ends of 2026 have to fall between Start and End, so the whole span between them is
  // covered.
  for (const auto now : {local(2026, 1, 1), local(2026, 12, 30)}) {
    EXPECT_LE(data->ParsedDates->Start, now);
    EXPECT_GE(data->ParsedDates->End, now);
  }
  EXPECT_LE(data->ParsedDates->End, data->ParsedDates->ExchangerEnd);
  EXPECT_EQ(data->Challenges.size(), 2u);
  EXPECT_EQ(data->RewardData.size(), 2u);
  for (const auto& [id, offer] : data->RewardData) EXPECT_EQ(offer.AvailableCount, 3) << id;
  std::vector<int32_t> milestones;
  for (const auto& [id, milestone] : data->MilestoneRewardData)
    milestones.push_back(milestone.requiredExperience);
  // The values are gathered in the container's own order, so the comparison also requires the
  // milestones to come out ascending.
  EXPECT_EQ(milestones, (std::vector<int32_t>{100, 250, 500}));
  EXPECT_EQ(data->PinataBossData.size(), 1u);
  EXPECT_FLOAT_EQ(data->PinataMiniGameData.DurationInSec, 60.0f);
}

}  // namespace
}  // namespace TW::RH::Tests::Festivals
