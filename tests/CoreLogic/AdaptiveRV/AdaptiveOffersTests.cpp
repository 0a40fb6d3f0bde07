// The adaptive rewarded-video offers: when the first offer comes, how refusals move between the simple
// and the special stage, which pool the conditions choose (and with which mark), the weighted draw, the
// pass counts, and the checks of the definitions at load.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "Common/Json/JsonRead.h"
#include "Common/Json/JsonText.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/WorldEvents.h"
#include "TextStateProvider.h"

namespace TW::RH::CoreLogic::AdaptiveOffers {
namespace {

using AdaptiveRV::AdaptiveRVManager;
using AdaptiveRV::Data::AdaptiveRVDataContainer;
using Advertisement::TypeReward;
using RvType = AdaptiveRV::AdaptiveRVState::RvStageState::RvType;

// Cooldown_1 30 s, Cooldown_2 60 s. Pool "low" holds below level 5; "keys" holds when hard offers were
// let pass at least twice (an Ignored row second, so it marks).
constexpr const char* kOffers = R"({
  "commonData": {"Cooldown_1": 30, "Cooldown_1_NoAds": 10, "Cooldown_2": 60, "Cooldown_2_NoAds": 20,
                 "DisplayingAdvertiseRewardSec": 8},
  "data": [{"id": "gems", "RewardType": 1, "Amount": 20}, {"id": "key", "RewardType": 13, "Amount": 1},
           {"id": "gold", "RewardType": 0, "Amount": 500}],
  "conditions": [
    {"id": "low", "conditionType": 0, "compareId": "", "compareCounter": 5, "compareType": 1, )"
                                R"("andOrOrType": 0},
    {"id": "keys", "conditionType": 0, "compareId": "", "compareCounter": 1, "compareType": 5, )"
                                R"("andOrOrType": 0},
    {"id": "keys", "conditionType": 1, "compareId": "Hard", "compareCounter": 2, "compareType": 5, )"
                                R"("andOrOrType": 0}],
  "poolData": [{"id": "low", "rvsByChance": {"gold": 1.0}}, {"id": "keys", "rvsByChance": {"key": 0.0, )"
                                R"("gems": 1.0}}]
})";

// Keeps copies of the events in order of arrival, so a test can count the offers and look at one
// by its index.
struct Shown : Events::Receiver {
  void On(const AdaptiveRV::ShowRvEvent& e) { offers.push_back(e); }
  std::vector<AdaptiveRV::ShowRvEvent> offers;
};

// Runs a real manager on a locked clock; the bus carries answers in and offers out. The manager's
// callbacks capture this and read chapterLoaded, level and r when called, so a test steers later
// decisions by writing those fields. A world must stay where it was built, since a copy would
// share a manager that still reads the first one's fields.
class OffersWorld {
 public:
  explicit OffersWorld(const std::string& offers = kOffers) {
    time->LockTime(kStart);
    data = std::make_shared<const AdaptiveRVDataContainer>(Json::ReadText<AdaptiveRVDataContainer>(offers));
    bus->SubscribeTo<&Shown::On>(&shown);
    Start();
  }
  // Also serves as a restart: a second call builds a new manager on the same saves, bus and
  // definitions, so dispose the old one first. Both lazy dependencies get an empty weak pointer,
  // so neither service can be resolved and the rules under test must do without them.
  void Start() {
    manager = std::make_shared<AdaptiveRVManager>(
        saves, nullptr, bus, clock, data,
        Container::LazyDependency<Advertisement::AdvertisementManager>(
            std::weak_ptr<Container::IServiceProvider>()),
        AdaptiveRVManager::Battle{[this] { return chapterLoaded; }, [this] { return level; }},
        Container::LazyDependency<TimeManagement::PauseManager>(std::weak_ptr<Container::IServiceProvider>()),
        [this] { return r; });
    manager->Setup();
  }
  // Sets the clock to `seconds` after the start and ticks once.
  void TickAt(double seconds) {
    // The clock and the timestamp given to Tick come from one value, so a tick cannot see two
    // different times. Fractions let a test stop just short of a boundary, such as 120.999 before
    // 121.
    const int64_t now = kStart + static_cast<int64_t>(seconds * 1000);
    time->LockTime(now);
    manager->Tick(TimeManagement::Timestamp(now));
  }

  static constexpr int64_t kStart = 1'800'000'000'000;
  std::shared_ptr<Events::EventManager> bus = std::make_shared<Events::EventManager>();
  std::shared_ptr<Tests::TextStateProvider> saves = std::make_shared<Tests::TextStateProvider>();
  std::shared_ptr<TimeManagement::SharedLogicTime> time = std::make_shared<TimeManagement::SharedLogicTime>();
  std::shared_ptr<const TimeManagement::TimeTool> clock = std::make_shared<TimeManagement::TimeTool>(
      time, std::make_shared<Configurations::MainConfig>(), nullptr);
  std::shared_ptr<const AdaptiveRVDataContainer> data;
  std::shared_ptr<AdaptiveRVManager> manager;
  bool chapterLoaded = true;
  int32_t level = 1;
  double r = 0.0;
  Shown shown;
};

// The tick at 100 shows that time passing before the start event brings no offer; the clock then
// goes back to 0. With Cooldown_1 at 30, second 30.999 still gives nothing and second 31 gives the
// offer.
TEST(AdaptiveOffers, NothingBeforeTheInterfaceStartsThenTheFirstOfferAtTheCooldownAndASecond) {
  OffersWorld world;
  world.TickAt(100);
  EXPECT_TRUE(world.shown.offers.empty()) << "the interface has not started";
  world.TickAt(0);
  world.bus->PushEvent(AdaptiveRV::StartAdaptiveRvTickLogic{});
  world.TickAt(30.999);
  EXPECT_TRUE(world.shown.offers.empty());
  world.TickAt(31);
  ASSERT_EQ(world.shown.offers.size(), 1u);
  EXPECT_EQ(world.shown.offers[0].RvType, RvType::Simple);
  EXPECT_EQ(world.shown.offers[0].RvData, nullptr);
  EXPECT_EQ(world.shown.offers[0].DisplayingAdvertiseRewardSec, 8);
  world.TickAt(500);
  EXPECT_EQ(world.shown.offers.size(), 1u) << "one offer until it is answered";
}

// The answers come at the second of the offer they answer, so the waits add up plainly: 31 + 30 =
// 61, then 61 + 60 = 121 in the special stage, and 121 + 30 = 151 after the acceptance. The
// refusals name different kinds, yet both count towards the stage change.
TEST(AdaptiveOffers, TwoRefusalsMoveToTheSpecialStageAndAnAcceptanceBack) {
  OffersWorld world;
  world.bus->PushEvent(AdaptiveRV::StartAdaptiveRvTickLogic{});
  world.TickAt(31);
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
  world.TickAt(61);
  ASSERT_EQ(world.shown.offers.size(), 2u) << "the simple stage's wait after a refusal";
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Soft});
  EXPECT_EQ(world.manager->State().CurrentStageState.TypeOfRv, RvType::SpecialRv);
  world.TickAt(120.999);
  EXPECT_EQ(world.shown.offers.size(), 2u);
  world.TickAt(121);
  ASSERT_EQ(world.shown.offers.size(), 3u) << "the special stage's wait";
  EXPECT_EQ(world.shown.offers[2].RvType, RvType::SpecialRv);
  ASSERT_NE(world.shown.offers[2].RvData, nullptr);
  // One hard pass is on record by now, one short of what "keys" needs, so "low" is the only valid
  // pool and its single entry is the gold.
  EXPECT_EQ(world.shown.offers[2].RvData->Amount, 500) << "level 1 holds the first pool";

  world.bus->PushEvent(AdaptiveRV::ConsentRvEvent{});
  EXPECT_EQ(world.manager->State().CurrentStageState.TypeOfRv, RvType::Simple);
  world.TickAt(151);
  ASSERT_EQ(world.shown.offers.size(), 4u);
  EXPECT_EQ(world.shown.offers[3].RvType, RvType::Simple);
}

// Refusals are pushed with no offer on screen and are counted all the same. The level row of
// "keys" asks for at least 1 and holds in all four cases, so the hard passes decide that pool: 2
// and 3 are enough, 0 and 1 are not.
TEST(AdaptiveOffers, TheConditionsChooseThePoolAndItsMark) {
  const struct {
    const char* name;
    int32_t level;
    int32_t hardPasses;
    const char* pool;
    bool marked;
  } cases[] = {
      {"low level only", 1, 0, "low", false},
      {"both valid, the second marked: it at once", 1, 2, "keys", true},
      {"only the marked one", 7, 3, "keys", true},
      {"none", 7, 1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OffersWorld world;
    world.level = c.level;
    for (int i = 0; i < c.hardPasses; ++i) world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
    EXPECT_EQ(world.manager->GetAdaptiveRvPoolId(), c.pool);
    EXPECT_EQ(world.manager->CurrentHighPriority().hasHighPriority, c.marked);
    if (c.marked) {
      EXPECT_EQ(world.manager->CurrentHighPriority().ignoredType, TypeReward::Hard);
    }
  }
}

// A new state meets "at least 0 soft passes" and level 1 meets "at least 1", so both pools hold.
// In kOffers the pass-count row follows a level row and gives a mark; here it opens its pool and
// gives none. Row order and pool order are therefore part of what the definitions mean.
TEST(AdaptiveOffers, AnIgnoredRowFirstInItsPoolGivesNoMarkAndTheLastValidUnmarkedPoolWins) {
  const std::string first = R"({"commonData": {"Cooldown_1": 1, "Cooldown_2": 1},
    "data": [{"id": "a", "RewardType": 0, "Amount": 1}],
    "conditions": [
      {"id": "A", "conditionType": 1, "compareId": "Soft", "compareCounter": 0, "compareType": 5, )"
                            R"("andOrOrType": 0},
      {"id": "B", "conditionType": 0, "compareId": "", "compareCounter": 1, "compareType": 5, )"
                            R"("andOrOrType": 0}],
    "poolData": [{"id": "A", "rvsByChance": {"a": 1}}, {"id": "B", "rvsByChance": {"a": 1}}]})";
  OffersWorld world(first);
  EXPECT_EQ(world.manager->GetAdaptiveRvPoolId(), "B") << "both valid and unmarked: the last";
  EXPECT_FALSE(world.manager->CurrentHighPriority().hasHighPriority);
}

// At level 7 with no hard passes neither pool holds. The special stage's 60 s are over by second
// 200, but that tick finds no pool and pushes no event, while the manager still counts as showing.
// After the unload at 401 the wait is 60 s again, so 461 brings the offer once level 1 makes "low"
// valid.
TEST(AdaptiveOffers, NoValidPoolShowsNothingUntilTheChapterLoadsAgain) {
  OffersWorld world;
  world.level = 7;
  world.bus->PushEvent(AdaptiveRV::StartAdaptiveRvTickLogic{});
  world.TickAt(31);
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Soft});
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Soft});
  const size_t before = world.shown.offers.size();
  world.TickAt(200);
  world.TickAt(400);
  EXPECT_EQ(world.shown.offers.size(), before);
  EXPECT_TRUE(world.manager->IsShowing());
  // The tick at 401 is needed while the flag is false: nothing else tells the manager about the
  // unload, it has to ask.
  world.chapterLoaded = false;
  world.TickAt(401);
  world.chapterLoaded = true;
  world.level = 1;
  world.TickAt(461);
  EXPECT_EQ(world.shown.offers.size(), before + 1) << "the wait starts again when the chapter unloads";
}

// The walk adds up the weights until the sum reaches r. For r = 0 the key's weight of 0 already
// does; for r = 0.5 it falls short, and gems brings the sum to 1.
TEST(AdaptiveOffers, TheDrawWalksTheWeightsInDocumentOrder) {
  OffersWorld world;
  world.r = 0.0;
  ASSERT_NE(world.manager->GetRandomRvFromPool("keys"), nullptr);
  EXPECT_EQ(world.manager->GetRandomRvFromPool("keys")->RewardType, TypeReward::CommonKey)
      << "weights 0 and 1 with r = 0 choose the first";
  world.r = 0.5;
  EXPECT_EQ(world.manager->GetRandomRvFromPool("keys")->RewardType, TypeReward::Hard);
}

// The third refusal sets the hard count from 2 to 0 and then adds itself, giving 1. Counting
// before the reset would give 0, and no reset at all would give 3.
TEST(AdaptiveOffers, RefusingAMarkedOfferResetsItsKindThenCountsTheRefusal) {
  OffersWorld world;
  world.level = 7;
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
  ASSERT_EQ(world.manager->GetAdaptiveRvPoolId(), "keys");
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
  EXPECT_EQ(world.manager->State().GetCountOfPasses(TypeReward::Hard), 1);
}

TEST(AdaptiveOffers, PassCountsPersistAndEveryLoadStartsInTheSimpleStage) {
  OffersWorld world;
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
  world.bus->PushEvent(AdaptiveRV::RefuseRvEvent{TypeReward::Hard});
  ASSERT_EQ(world.manager->State().CurrentStageState.TypeOfRv, RvType::SpecialRv);
  (void)world.saves->Save(false, {});
  world.manager->Dispose();
  world.Start();
  EXPECT_EQ(world.manager->State().CurrentStageState.TypeOfRv, RvType::Simple);
  EXPECT_EQ(world.manager->State().SimpleStage.NumberOfRefusing, 0);
  EXPECT_EQ(world.manager->State().GetCountOfPasses(TypeReward::Hard), 2);
}

// Without the stage load the offer would be due at 31. The event at second 20 starts the 30 s
// again, so the offer comes at 20 + 30 = 50.
TEST(AdaptiveOffers, TheRulesSideStageLoadRestartsTheWait) {
  OffersWorld world;
  world.bus->PushEvent(AdaptiveRV::StartAdaptiveRvTickLogic{});
  world.TickAt(20);
  world.bus->PushEvent(StageLoadedEvent{});
  world.TickAt(31);
  EXPECT_TRUE(world.shown.offers.empty());
  world.TickAt(50);
  EXPECT_EQ(world.shown.offers.size(), 1u);
}

// Definitions are checked while the JSON is read, so bad ones do not reach a manager. The message
// is looked for inside the error's text, which may hold more around it. Reading kOffers at the end
// is the counter-check that good definitions pass.
TEST(AdaptiveOfferDefinitions, EachBadRowIsReportedWhenTheDefinitionsAreRead) {
  // Puts one condition row and a whole pool array into a small document whose sole reward id is
  // "a"; the last case uses this to draw an id "b" that has no data.
  const auto with = [](const std::string& condition, const std::string& pools) {
    return R"({"data": [{"id": "a", "RewardType": 0, "Amount": 1}], "conditions": [)" + condition +
           R"(], "poolData": )" + pools + "}";
  };
  const std::string pool = R"([{"id": "P", "rvsByChance": {"a": 1}}])";
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"compare id that names no reward kind",
       with(R"({"id": "P", "conditionType": 1, "compareId": "Gold", "compareCounter": 1, "compareType": 1})",
            pool),
       "Exception on parse Gold to AdvertisementManager.TypeReward"},
      {"action type", with(R"({"id": "P", "conditionType": 4, "compareCounter": 1, "compareType": 1})", pool),
       "Unknown action type"},
      {"compare type 0",
       with(R"({"id": "P", "conditionType": 0, "compareCounter": 1, "compareType": 0})", pool),
       "Compare Type is not valid!"},
      {"compare type 9",
       with(R"({"id": "P", "conditionType": 0, "compareCounter": 1, "compareType": 9})", pool),
       "Compare Type is not valid!"},
      {"pool without data",
       with(R"({"id": "Q", "conditionType": 0, "compareCounter": 1, "compareType": 1})", pool),
       "Cannot find adaptive rvs from pool = Q"},
      {"drawn id without data",
       with(R"({"id": "P", "conditionType": 0, "compareCounter": 1, "compareType": 1})",
            R"([{"id": "P", "rvsByChance": {"b": 1}}])"),
       "Random algorithm exception"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)Json::ReadText<AdaptiveRVDataContainer>(c.text);
      ADD_FAILURE() << "read without complaint";
    } catch (const Json::JsonReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_NO_THROW((void)Json::ReadText<AdaptiveRVDataContainer>(kOffers));
}

}  // namespace
}  // namespace TW::RH::CoreLogic::AdaptiveOffers
