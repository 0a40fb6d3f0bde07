// The recurring events over the rules container in a zone of UTC+10: the calendar, the hero level,
// challenges counted from the start, the exchanger, the currency wipe and what a restart keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/QuestRules.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "EventRecorder.h"
#include "TestPaths.h"

#include <fstream>
#include <iterator>

namespace TW::RH::Tests::RecurringEvents {
namespace {

using namespace TW::RH::Tests::Quests;
using CL::Currency::CurrencyType;
using CL::PlayerStatistics::GameStatistics;
using CL::RecurringInGameEvents::RecurringEventsManager;
using Strings = std::vector<std::string>;

// The events manager reads this through a callback, so a test can raise the level between two
// ticks without rebuilding the rules. It is shared by the whole process, which is why the fixture
// sets it again before each test.
std::optional<int32_t> gHeroLevel;

// The UTC instant of a local date-time in UTC+10.
int64_t Local(int day, int month, int year, int hour, int minute) {
  using namespace std::chrono;
  const sys_days date =
      year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // Taking off 10 hours turns local time into UTC: 5 June 12:00 becomes 5 June 02:00 UTC, and 6
  // June 00:00 becomes 5 June 14:00 UTC.
  return duration_cast<milliseconds>((date + hours(hour) + minutes(minute) - hours(10)).time_since_epoch())
      .count();
}

void RegisterEvents(CL::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  services.AddSingleton<RecurringInGameEvents::RecurringEventsManager>(
      [](Container::ServiceProvider& provider) {
        // The 600 minutes are the same 10 hours that Local takes off. If one changes without the
        // other, the boundary checks at 10:00 land on the wrong instants. The clock wraps the
        // source of the registered TimeTool, so the manager follows the time the device is set to.
        auto clock = std::make_shared<TimeManagement::LocalClock>(
            provider.GetRequiredService<TimeManagement::TimeTool>()->Source(), std::chrono::minutes(600));
        // The last argument is a callback and not a value: the level is looked up whenever the
        // manager asks, and an empty optional can stand for a level that is not known.
        return std::make_shared<RecurringInGameEvents::RecurringEventsManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(),
            provider.GetRequiredService<Rewards::RewardsManager>(),
            provider.GetRequiredService<Currency::CurrencyManager>(),
            provider.GetRequiredService<PlayerStatistics::StatisticsManager>(),
            provider.GetRequiredService<RecurringInGameEvents::Data::RecurringEventsDataContainer>(), clock,
            [] { return gHeroLevel; });
      });
}
const CL::Container::Assembly kEvents{"RecurringEvents", &RegisterEvents};

// The events with the time manager, whose saved mark the game clock never reads below.
void RegisterEventsAndTime(CL::Container::ServiceCollection& services) {
  RegisterEvents(services);
  services.AddSingleton<CL::TimeManagement::TimeManager>();
}
const CL::Container::Assembly kEventsAndTime{"RecurringEventsAndTime", &RegisterEventsAndTime};

// Builds one definitions record with two events two days apart: e1 ends on 8 June at 10:00 and e2
// starts on 10 June at 10:00, which leaves a gap with no event. Only e1 erases the currency, has
// an exchange and carries a localization key. kill_100 belongs to both events, steel_2 to e1
// alone. e1Start is pasted into the JSON unescaped, so it must not contain quotes.
std::string EventsRecord(const std::string& e1Start = "01/06/2024 10:00") {
  return R"({"$type":"CoreLogic.RecurringInGameEvents.Data.RecurringEventsDataContainer",
  "commonData":{"ActivateByLevel":3},
  "dateLimits":[{"id":"e1","Start":")" +
         e1Start +
         R"(","End":"08/06/2024 10:00","CurrencyEraseEvent":true,"EventLocalizationKey":"Event_one"},
                {"id":"e2","Start":"10/06/2024 10:00","End":"17/06/2024 10:00","CurrencyEraseEvent":false}],
  "challenges":[{"id":"kill_100","EventIds":["e1","e2"],"Type":0,"Count":100,"Reward":30},
                {"id":"steel_2","EventIds":["e1"],"Type":6,"Parameter":["chest_2","chest_3"],"Count":2,)"
         R"("Reward":10}],
  "exchangeData":[{"id":"x_soft","EventIds":["e1"],"AvailableCount":1,"ExchangeCost":20,)"
         R"("RewardItemName":"SoftCurrency","RewardItemCount":500}],
  "localizationData":[{"GameStatistics":6,"Parameters":["chest_2","chest_3"],)"
         R"("LocalizationKey":"Challenge_steel_chests"}]})";
}

std::string Definitions(const std::string& e1Start = "01/06/2024 10:00") {
  std::string text = QuestDefinitions();
  // Cuts off the closing "]}" of the quest definitions so that one more record can be appended
  // before closing them again. This relies on the text ending in exactly those two characters,
  // with no whitespace after them.
  text.resize(text.size() - 2);
  return text + "," + EventsRecord(e1Start) + "]}";
}

// The store and the device belong to the fixture and outlive the rules built over them. Dropping
// the rules and building new ones over the same store is therefore what a restart means here.
class RecurringEventsRules : public ::testing::Test {
 protected:
  // Level 1 is below the ActivateByLevel of 3, so no event starts until a test raises it.
  void SetUp() override { gHeroLevel = 1; }
  std::unique_ptr<QuestRules> Start(int64_t now) {
    return std::make_unique<QuestRules>(Definitions(), store, device, now, &kEvents);
  }
  std::unique_ptr<QuestRules> Restart(std::unique_ptr<QuestRules>& rules, int64_t now) {
    // Saving comes first because the state goes away with the old rules. The old rules are
    // destroyed before the new ones are built, so references into them, such as a manager or the
    // wallet, must be fetched again afterwards.
    store->Save(false, nullptr);
    rules.reset();
    return Start(now);
  }
  static RecurringEventsManager& Events(QuestRules& rules) { return *rules.Get<RecurringEventsManager>(); }
  void TickAt(QuestRules& rules, int64_t now) {
    // The device clock and the timestamp given to Tick are set to the same instant, so code that
    // asks the clock and code that uses the argument agree.
    device.SetNow(now);
    Events(rules).Tick(CL::TimeManagement::Timestamp(now));
  }
  static void Kill(QuestRules& rules, int count) {
    for (int i = 0; i < count; ++i)
      rules.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  }
  static CL::Currency::CurrencyManager& Wallet(QuestRules& rules) {
    return *rules.Get<CL::Currency::CurrencyManager>();
  }
  // The event window's claim: progress reached, credit, complete by id.
  static bool Claim(QuestRules& rules, const std::string& id) {
    auto& events = Events(rules);
    // A claim is refused if the reward was already taken or the amount counted since the start is
    // below the required one. A challenge without a parameter is counted with an empty list.
    const auto& holder = events.GetCurrentAchievement(id);
    if (holder.IsRewardTaken ||
        events.GetCurrentStatisticAmount(holder.Achievement, holder.Parameter.value_or(Strings{})) <
            holder.RequiredAmount)
      return false;
    const CL::Currency::CurrencyChanged source{"achievements"};
    Wallet(rules).AddCurrencyAmount(holder.RewardType, holder.RewardAmount, &source);
    // Completing by id is what makes a second Claim return false, so it has to follow the credit
    // in the same call.
    events.CompleteAchievement(id);
    return true;
  }
  // The exchanger's press.
  static bool Exchange(QuestRules& rules, const std::string& id) { return Events(rules).TryExchange(id); }

  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
};

TEST_F(RecurringEventsRules, TheCalendarRunsFromTheHeroLevelOnTheLocalDates) {
  auto rules = Start(Local(5, 6, 2024, 12, 0));
  EventRecorder<CL::RecurringInGameEvents::StartRecurringInGameEvent,
                CL::RecurringInGameEvents::CompleteRecurringInGameEvent>
      log(*rules->bus);
  auto& events = Events(*rules);
  EXPECT_FALSE(events.HasActiveEvent()) << "below the level";
  // On 5 June the window of e1 is already open, yet it is still reported as the next event because
  // the level holds it back.
  EXPECT_EQ(events.NextEventId(), "e1");
  TickAt(*rules, Local(5, 6, 2024, 12, 1));
  EXPECT_FALSE(events.HasActiveEvent());
  gHeroLevel = 3;
  TickAt(*rules, Local(5, 6, 2024, 12, 2));
  EXPECT_EQ(events.CurrentEventId(), "e1");
  std::string key;
  EXPECT_TRUE(events.TryGetCurrentEventLocalizationKey(key));
  EXPECT_EQ(key, "Event_one");
  // Exactly End still runs; a minute later it completes and e2 is next.
  TickAt(*rules, Local(8, 6, 2024, 10, 0));
  EXPECT_EQ(events.CurrentEventId(), "e1");
  TickAt(*rules, Local(8, 6, 2024, 10, 1));
  EXPECT_FALSE(events.HasActiveEvent());
  EXPECT_EQ(events.NextEventId(), "e2");
  int64_t left = 0;
  EXPECT_TRUE(events.TryGetRemainingTime(left));
  // With no event running, the remaining time counts down to the start of the next one: from 8
  // June 10:01 to 10 June 10:00 is 2879 minutes, or 172,740,000 ms.
  EXPECT_EQ(left, Local(10, 6, 2024, 10, 0) - Local(8, 6, 2024, 10, 1));
  // Exactly Start starts nothing; the first frame after does.
  TickAt(*rules, Local(10, 6, 2024, 10, 0));
  EXPECT_FALSE(events.HasActiveEvent());
  TickAt(*rules, Local(10, 6, 2024, 10, 0) + 16);
  EXPECT_EQ(events.CurrentEventId(), "e2");
  // Both events have started but only e1 has ended. The recorder listens on the bus of these first
  // rules, so the counts are read before the restart replaces them.
  EXPECT_EQ(log.Of<CL::RecurringInGameEvents::StartRecurringInGameEvent>().size(), 2u);
  EXPECT_EQ(log.Of<CL::RecurringInGameEvents::CompleteRecurringInGameEvent>().size(), 1u);
  // A restart inside e2 keeps it; one after its end completes it at loading.
  rules = Restart(rules, Local(12, 6, 2024, 0, 0));
  EXPECT_EQ(Events(*rules).CurrentEventId(), "e2");
  rules = Restart(rules, Local(20, 6, 2024, 0, 0));
  EXPECT_FALSE(Events(*rules).HasActiveEvent());
  // No definition follows e2, and the next id is then an empty string.
  EXPECT_EQ(Events(*rules).NextEventId(), "");
}

TEST_F(RecurringEventsRules, ChallengesCountFromTheStartAndAreClaimedOnce) {
  auto rules = Start(Local(5, 6, 2024, 12, 0));
  // These kills come while the level is still 1 and no event runs. They must not count towards
  // kill_100 later, although they are far above its 100.
  Kill(*rules, 1500);
  gHeroLevel = 5;
  TickAt(*rules, Local(5, 6, 2024, 12, 1));
  auto& events = Events(*rules);
  ASSERT_EQ(events.GetAchievementsProgress().size(), 2u);
  // The count is taken relative to the event's start, so 1500 earlier kills read as 0.
  EXPECT_EQ(events.GetCurrentStatisticAmount(GameStatistics::KillMonster, {}), 0);
  EXPECT_TRUE(events.HasNotWatchedEvent()) << "just started";
  events.WatchEvent();
  EXPECT_FALSE(events.HasNotWatchedEvent());
  Kill(*rules, 99);
  // 99 of 100 is refused; the single kill after it reaches the required amount, which is enough.
  EXPECT_FALSE(Claim(*rules, "kill_100"));
  Kill(*rules, 1);
  EXPECT_TRUE(events.HasNotWatchedEvent()) << "a reward waits";
  EXPECT_TRUE(events.GetCurrentAchievement(std::string("kill_100")).IsTaskCompleted);
  const int64_t before = Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency);
  EXPECT_TRUE(Claim(*rules, "kill_100"));
  EXPECT_FALSE(Claim(*rules, "kill_100"));
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), before + 30);
  // The mark is gone once the reward is taken; steel_2 is still unfinished and does not raise it.
  EXPECT_FALSE(events.HasNotWatchedEvent());

  // Steel chests count both ids together, from the start.
  rules->bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_2", 1});
  // One chest of either id adds to the same sum: chest_2 gives 1 of 2, and chest_3 then completes
  // the challenge.
  EXPECT_EQ(events.GetCurrentStatisticAmount(GameStatistics::ChestOpened, {"chest_2", "chest_3"}), 1);
  rules->bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_3", 1});
  EXPECT_TRUE(Claim(*rules, "steel_2"));
  EXPECT_EQ(events.GetChallengeLocalizationKey(GameStatistics::ChestOpened, {"chest_2", "chest_3"}),
            "Challenge_steel_chests");

  rules = Restart(rules, Local(6, 6, 2024, 0, 0));
  // 30 from kill_100 and 10 from steel_2 have been saved.
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), before + 40);
  EXPECT_FALSE(Claim(*rules, "kill_100"));
  // Still 100 and not 1600, so the starting point of the count survives the restart as well.
  EXPECT_EQ(Events(*rules).GetCurrentStatisticAmount(GameStatistics::KillMonster, {}), 100);
}

TEST_F(RecurringEventsRules, TheExchangerStopsAtZeroAndTheErasingEventWipesTheCurrencyOnTheNextFrame) {
  gHeroLevel = 5;
  auto rules = Start(Local(5, 6, 2024, 12, 0));
  auto& wallet = Wallet(*rules);
  wallet.AddCurrencyAmount(CurrencyType::RecurringCurrency, 50, nullptr);
  const int64_t soft = wallet.GetCurrencyAmount(CurrencyType::Soft);
  EXPECT_TRUE(Exchange(*rules, "x_soft"));
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Soft), soft + 500);
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::RecurringCurrency), 30);
  // The 30 left would cover the cost of 20, so it is the used-up AvailableCount of 1 that refuses
  // the exchange, not the balance.
  EXPECT_FALSE(Exchange(*rules, "x_soft")) << "one exchange per run";
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::RecurringCurrency), 30)
      << "a refused exchange spends nothing";
  // Called directly with the count already at 0, to show that it does not go to -1.
  Events(*rules).DoExchange("x_soft");
  CL::RecurringInGameEvents::ExchangeState exchange;
  ASSERT_TRUE(Events(*rules).TryGetExchangeState("x_soft", exchange));
  EXPECT_EQ(exchange.AvailableCount, 0) << "never below 0";
  rules = Restart(rules, Local(6, 6, 2024, 0, 0));
  EXPECT_FALSE(Events(*rules).CanExchange("x_soft"));

  // From here on the wallet is fetched anew, because the reference taken above belonged to the
  // rules before the restart. The event completes in this tick while the balance of 30 is still
  // there; the wipe comes with the following tick.
  TickAt(*rules, Local(8, 6, 2024, 10, 1));
  EXPECT_FALSE(Events(*rules).HasActiveEvent());
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), 30)
      << "wiped on the next frame";
  TickAt(*rules, Local(8, 6, 2024, 10, 2));
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), 0);
  // e2 does not erase: its currency stays after it ends.
  Wallet(*rules).AddCurrencyAmount(CurrencyType::RecurringCurrency, 7, nullptr);
  TickAt(*rules, Local(11, 6, 2024, 0, 0));
  TickAt(*rules, Local(18, 6, 2024, 0, 0));
  // The extra tick after the end of e2 is the one in which an erasing event would wipe the
  // balance, so without it the check for 7 would prove little.
  TickAt(*rules, Local(18, 6, 2024, 0, 1));
  EXPECT_FALSE(Events(*rules).HasActiveEvent());
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), 7);
}

TEST_F(RecurringEventsRules, AClockSetBackBeforeTheEventNeitherEndsNorRestartsItSoNoChallengePaysTwice) {
  gHeroLevel = 5;
  // Each start is a new process: the saves kept, a new clock source that has seen nothing.
  std::unique_ptr<QuestRules> rules;
  // Saves if rules are running, destroys them, then swaps in a fresh time source so that no later
  // time is remembered in memory. What the new rules know about the past can come only from the
  // saved state. The tick at the end lets the manager act on the new clock before anything is
  // checked.
  const auto startAt = [this, &rules](int64_t now) {
    if (rules) store->Save(false, nullptr);
    rules.reset();
    device.gameTime = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    rules = std::make_unique<QuestRules>(Definitions(), store, device, now, &kEventsAndTime);
    TickAt(*rules, now);
  };
  startAt(Local(5, 6, 2024, 12, 0));
  ASSERT_EQ(Events(*rules).CurrentEventId(), "e1");
  Kill(*rules, 100);
  ASSERT_TRUE(Claim(*rules, "kill_100"));
  const int64_t paid = Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency);

  // The three clocks lie one day back, still inside the window of e1, about a month back, before
  // its start on 1 June, and a year back. Each pass saves what the previous one left, so harm done
  // by one backward start would carry over into the next.
  for (const int64_t back : {Local(4, 6, 2024, 12, 0), Local(5, 5, 2024, 12, 0), Local(5, 6, 2023, 12, 0)}) {
    startAt(back);
    TickAt(*rules, back + 60'000);
    EXPECT_EQ(Events(*rules).CurrentEventId(), "e1") << "the event runs on";
    EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), paid) << "nothing erased";
  }
  // One hour after the first start and again inside the event. If e1 had restarted in between,
  // these 100 kills would fill kill_100 anew and it would pay a second time.
  startAt(Local(5, 6, 2024, 13, 0));
  Kill(*rules, 100);
  EXPECT_FALSE(Claim(*rules, "kill_100")) << "the claimed challenge stays claimed";
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::RecurringCurrency), paid);
}

TEST(RecurringEventsDefinitions, DatesThatDoNotParseAreReportedAndTheirEventLeftOut) {
  // One fault per row: a day with a single digit, a day that February does not have, hour 24, and
  // dashes in place of slashes.
  for (const char* bad : {"1/06/2024 10:00", "31/02/2024 10:00", "01/06/2024 24:00", "01-06-2024 10:00"}) {
    SCOPED_TRACE(bad);
    const auto definitions = CL::Common::Definitions::FromJson(Definitions(bad));
    const auto data = definitions.Find<CL::RecurringInGameEvents::Data::RecurringEventsDataContainer>();
    ASSERT_TRUE(data);
    // A bad date costs only its own event: the container still loads, reports one issue and keeps
    // e2, whose dates are valid.
    ASSERT_EQ(data->Issues.size(), 1u);
    EXPECT_EQ(data->Issues[0].Message(), std::string("RecurringEventsDateLimitData \"e1\": Start \"") + bad +
                                             "\" is not a date \"dd/MM/yyyy HH:mm\"; the event is left out");
    EXPECT_FALSE(data->DateLimits.contains("e1"));
    EXPECT_TRUE(data->DateLimits.contains("e2"));
  }
}

}  // namespace
}  // namespace TW::RH::Tests::RecurringEvents

namespace TW::RH::Tests::RecurringEvents {
namespace {

TEST(PackedRecurringEvents, TwoEventsFollowEachOtherOverTheTestClockAndThePresent) {
  // Reads the definitions from the content directory and not a text built here, so editing the
  // dates or counts in that file can fail this test.
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto definitions = CL::Common::Definitions::FromJson(text);
  const auto data = definitions.Find<CL::RecurringInGameEvents::Data::RecurringEventsDataContainer>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Issues.empty());
  ASSERT_EQ(data->DateLimits.size(), 2u);
  const auto& first = data->DateLimits.find("event_hunt")->second;
  const auto& second = data->DateLimits.find("event_treasure")->second;
  using namespace std::chrono;
  // Gives midnight at the start of the day as a local time without a zone, the form in which
  // StartTime and EndTime are compared.
  const auto local = [](int y, unsigned m, unsigned d) {
    return CL::TimeManagement::LocalDateTime(
        local_days(year_month_day{year(y), month(m), day(d)}).time_since_epoch());
  };
  EXPECT_LT(first.StartTime, local(2026, 1, 1));
  EXPECT_GT(first.EndTime, local(2026, 1, 2));
  // The end of the first event is exactly the start of the second. Together with the bounds around
  // it, this means the two windows cover the time from 1 January to 30 December 2026 without a
  // gap.
  EXPECT_EQ(first.EndTime, second.StartTime);
  EXPECT_LT(second.StartTime, local(2026, 12, 29));
  EXPECT_GT(second.EndTime, local(2026, 12, 30));
  EXPECT_TRUE(first.CurrencyEraseEvent);
  EXPECT_FALSE(second.CurrencyEraseEvent);
  EXPECT_EQ(data->Challenges.at("event_hunt").size(), 2u);
  EXPECT_EQ(data->Challenges.at("event_treasure").size(), 2u);
  EXPECT_EQ(data->ExchangeData.at("event_treasure").size(), 1u);
  EXPECT_EQ(data->QuestsLocalizationMap.size(), 3u);
}

}  // namespace
}  // namespace TW::RH::Tests::RecurringEvents
