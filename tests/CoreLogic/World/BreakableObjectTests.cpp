// The breakable objects' rules over the progression rules with the loot system: a crate (600 s, every
// currency of the loot, a sure drop) and a pot (30 s, nothing but crystals).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/BreakableObjects/Events/BreakableObjectsEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
namespace CL = TW::RH::CoreLogic;
using CL::BreakableObjects::BreakableObjectManager;
using CL::BreakableObjects::Events::BreakableObjectDestroyedEvent;
using CL::Currency::CurrencyType;

// Adds a container with the given rows as the last entry of the shared definitions. The last "}]}"
// closes the final entry, the array and the root; its replacement closes the entry, opens the
// container and closes everything again behind the rows. The search runs from the end because the
// same characters may occur earlier. The definitions must contain this ending: otherwise rfind
// gives npos and replace throws std::out_of_range.
std::string WithBreakables(const std::string& rows) {
  std::string text(kProgressionRulesDefinitions);
  const std::string end = "}]}";
  text.replace(
      text.rfind(end), end.size(),
      R"(},{"$type":"CoreLogic.BreakableObjects.Data.BreakableObjectsDataContainer","itemsDataMap":[)" +
          rows + "]}]}");
  return text;
}

// A drop is written as chance, then amount: "1|2" is a certain drop of two. Cooldowns are in
// seconds. The key "expierence" has to keep this spelling, since the experience of 4 expected
// further down is read from it.
const std::string kKinds = WithBreakables(
    R"({"id":"crate","expierence":4,"gold":3,"crystals":7,"souls":1,"amethysts":2,
        "dropLoot":{"scroll_weapon":"1|2"},"coolDown":600},
       {"id":"pot","crystals":5,"coolDown":30})");

void RegisterBreakables(CL::Container::ServiceCollection& services) {
  services.AddSingleton<CL::Loot::LootSystem>();
  // The data container is fetched as an optional service, unlike the required ones around it. The
  // battle manager and the loot system are passed as lazy lookups, so building this manager does
  // not need them yet. They get the provider as a weak pointer, which by itself does not keep the
  // provider alive.
  services.AddSingleton<BreakableObjectManager>([](CL::Container::ServiceProvider& provider) {
    return std::make_shared<BreakableObjectManager>(
        provider.GetRequiredService<CL::StateLoading::IStateProvider>(),
        provider.GetRequiredService<CL::ILog>(), provider.GetRequiredService<CL::Events::EventManager>(),
        provider.GetService<const CL::BreakableObjects::Data::BreakableObjectsDataContainer>(),
        CL::Container::LazyDependency<CL::BattleLogic::BattleManager>(provider.weak_from_this()),
        provider.GetRequiredService<CL::TimeManagement::TimeTool>(),
        CL::Container::LazyDependency<CL::Loot::LootSystem>(provider.weak_from_this()));
  });
}
// Has static storage because the fixture keeps a pointer to it.
const CL::Container::Assembly kBreakables{"Breakables", &RegisterBreakables};

class BreakableObjectTest : public ProgressionRulesTest {
 protected:
  // Set in the constructor, so the extra services are in place before Begin starts the rules.
  BreakableObjectTest() { extra_ = &kBreakables; }

  // A start with the loot system ready to roll, as a battle session leaves it.
  ProgressionRules& Begin(const std::string& definitions = kKinds) {
    auto& rules = Start(definitions);
    Ready(rules);
    return rules;
  }
  // Starts the rules anew on the saved state. The loot system of the new run has to be initialised
  // again, just as in Begin.
  ProgressionRules& Again(const std::string& definitions = kKinds) {
    auto& rules = Restart(definitions);
    Ready(rules);
    return rules;
  }
  // Must run before an object with loot is broken, since breaking rolls that loot.
  static void Ready(ProgressionRules& rules) {
    CL::Loot::LootSystemArgs args;
    args.ItemsManager = rules.Get<CL::Items::ItemsManager>();
    // A fixed seed keeps the rolls the same from run to run.
    args.Random = std::make_shared<TW::RH::Common::SystemRandom>(7);
    args.TimeTool = rules.Get<CL::TimeManagement::TimeTool>();
    rules.Get<CL::Loot::LootSystem>()->Init(args);
  }
  static BreakableObjectManager& Breakables(ProgressionRules& rules) {
    return *rules.Get<BreakableObjectManager>();
  }
  // The ids announced by one tick at the device's time.
  std::vector<std::string> Tick(ProgressionRules& rules) {
    std::vector<std::string> announced;
    auto& manager = Breakables(rules);
    const auto connection = manager.OnRespawnTimerExpired().Connect(
        [&announced](const std::string& id) { announced.push_back(id); });
    manager.Tick(CL::TimeManagement::Timestamp(device.Now()));
    return announced;
  }
  // What a spawner does when its object is announced.
  void StandUpAnnounced(ProgressionRules& rules) {
    // Tick has returned the full list before the first FixObject runs, so records change after the
    // announcements and not in the middle of them.
    for (const auto& id : Tick(rules)) Breakables(rules).FixObject(id);
  }
};

TEST_F(BreakableObjectTest, ANewIdIsRegisteredBrokenLongAgoSoItShowsOnTheFirstTickAndAKnownIdStaysAsSaved) {
  auto& rules = Begin();
  auto& manager = Breakables(rules);
  manager.TryRegisterNewState("Stage_a_CrateSpawner_3", "crate");
  manager.TryRegisterNewState("Stage_a_PotSpawner_4", "pot");
  const auto* fresh = manager.State().GetState("Stage_a_CrateSpawner_3");
  ASSERT_NE(fresh, nullptr);
  // A break time of 0 lies so far before the device's present time that both cooldowns, 600 s and
  // 30 s, are long over.
  EXPECT_EQ(*fresh, (CL::BreakableObjects::BreakableObjectState{"crate", false, 0}));
  EXPECT_FALSE(manager.IsActive("Stage_a_CrateSpawner_3"));
  EXPECT_TRUE(manager.IsRecreated("Stage_a_CrateSpawner_3", *manager.GetData("crate"), device.Now()));
  EXPECT_EQ(Tick(rules), (std::vector<std::string>{"Stage_a_CrateSpawner_3", "Stage_a_PotSpawner_4"}));
  EXPECT_FALSE(manager.IsActive("Stage_a_CrateSpawner_3")) << "the tick changes no record";
  // Announcing does not mark an object as standing; that takes FixObject. Until then the next tick
  // repeats the id, so a spawner that missed the first call still gets it.
  EXPECT_EQ(Tick(rules).size(), 2u) << "announced again while no spawner answers";
  manager.FixObject("Stage_a_CrateSpawner_3");
  // Registering again with another kind changes neither the kind nor the standing state: the
  // record keeps "crate".
  manager.TryRegisterNewState("Stage_a_CrateSpawner_3", "pot");
  EXPECT_TRUE(manager.IsActive("Stage_a_CrateSpawner_3")) << "a known id is left as it is";
  EXPECT_EQ(manager.State().GetState("Stage_a_CrateSpawner_3")->ItemId, "crate");
  EXPECT_EQ(Tick(rules), (std::vector<std::string>{"Stage_a_PotSpawner_4"}));
  EXPECT_FALSE(manager.IsActive("unknown"));
}

TEST_F(BreakableObjectTest, ABrokenCrateStaysBrokenAcrossARestartUntilItsCooldownHasRunOut) {
  // The limit is inclusive: with a cooldown of 600 s the crate is still away after 599 s and back
  // after exactly 600 s.
  const struct {
    const char* name;
    int64_t restartAfterSeconds;
    bool back;
  } cases[] = {{"5 min later", 300, false},
               {"a second short of 10 min", 599, false},
               {"10 min later", 600, true},
               {"an hour later", 3600, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is shared by all rows, so the previous row's record is removed first; otherwise
    // the crate would start with an old break time.
    store->texts.clear();
    device.SetNow(1798372800000);
    {
      auto& rules = Begin();
      Breakables(rules).TryRegisterNewState("crate_1", "crate");
      // A new id starts out broken and a broken object cannot be broken again, so the crate has to
      // be stood up first.
      StandUpAnnounced(rules);
      ASSERT_TRUE(Breakables(rules).BreakObject("crate_1", "crate"));
      EXPECT_EQ(Breakables(rules).State().GetState("crate_1")->LastBreakTime, device.Now());
    }
    // The clock moves between the two runs, with no tick in between, so the elapsed time can be
    // known from the saved break time alone.
    device.Advance(c.restartAfterSeconds * 1000);
    auto& rules = Again();
    Breakables(rules).TryRegisterNewState("crate_1", "crate");
    EXPECT_FALSE(Breakables(rules).IsActive("crate_1")) << "still broken after the load";
    EXPECT_EQ(Tick(rules).size(), c.back ? 1u : 0u);
    if (c.back) continue;
    // Adds just the remainder, 300 s in the first row and 1 s in the second. The crate coming back
    // here shows that the cooldown counts from the break and does not begin again at the load.
    device.Advance((600 - c.restartAfterSeconds) * 1000);
    EXPECT_EQ(Tick(rules), (std::vector<std::string>{"crate_1"})) << "back at 10 min in all";
  }
}

TEST_F(BreakableObjectTest, BreakingPaysTheKindsLootOnceWithCrystalsAsAFloatAndGoldAndAmethystsWhole) {
  auto& rules = Begin();
  auto& manager = Breakables(rules);
  manager.TryRegisterNewState("crate_1", "crate");
  StandUpAnnounced(rules);
  std::vector<std::pair<std::string, CL::Loot::Loot>> broken;
  const auto connection = manager.OnBroken().Connect(
      [&broken](const std::string& id, const CL::Loot::Loot& loot) { broken.emplace_back(id, loot); });
  std::vector<std::pair<CurrencyType, std::string>> sources;
  // Notes the tag of each credit, so the payments of this one break can be told apart by currency.
  const auto credits = rules.Wallet().CurrencyAdded().Connect(
      [&sources](CurrencyType type, int64_t, const std::string& source) {
        sources.emplace_back(type, source);
      });
  EventRecorder<BreakableObjectDestroyedEvent> events(*rules.bus);

  ASSERT_TRUE(manager.BreakObject("crate_1", "crate"));
  ASSERT_EQ(broken.size(), 1u);
  const CL::Loot::Loot& loot = broken[0].second;
  EXPECT_EQ(broken[0].first, "crate_1");
  // Checked at compile time, because the comparisons below convert between number types and would
  // also pass with another type.
  static_assert(std::is_same_v<decltype(loot.Crystals), float>);
  static_assert(std::is_same_v<decltype(loot.Gold), int64_t>);
  static_assert(std::is_same_v<decltype(loot.Amethysts), int64_t>);
  EXPECT_FLOAT_EQ(loot.Crystals, 7.0f);
  EXPECT_EQ(loot.Gold, 3);
  EXPECT_EQ(loot.Amethysts, 2);
  EXPECT_EQ(loot.Souls, 1);
  EXPECT_FLOAT_EQ(loot.Experience, 4.0f);
  EXPECT_EQ(loot.Festival + loot.BloodEssence + loot.RecurringEvent + loot.HomewardBone + loot.HeartCount, 0);
  EXPECT_EQ(loot.LootObjects.size(), 1u);
  // A chance of 1 makes the drop independent of the seed, and the second number of "1|2" is the
  // amount.
  EXPECT_EQ(loot.LootObjects.at("scroll_weapon"), 2) << "a sure drop";
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 7);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), 3);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Amethyst), 2);
  // The crate's one soul arrives in the wallet as hero-progress currency.
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::HeroProgress), 1);
  // The battle's loot credits hero-progress currency without a tag; the others carry the breaking's.
  int tagged = 0;
  for (const auto& [type, source] : sources) {
    if (type == CurrencyType::HeroProgress) continue;
    EXPECT_EQ(source, "break_object");
    ++tagged;
  }
  EXPECT_EQ(tagged, 3) << "soft, hard and amethysts";
  ASSERT_EQ(events.Of<BreakableObjectDestroyedEvent>().size(), 1u);
  EXPECT_EQ(events.Of<BreakableObjectDestroyedEvent>()[0].BreakableObjectId, "crate")
      << "the kind, not the id";

  // A second break of the broken crate, now and after a restart, pays nothing more.
  EXPECT_FALSE(manager.BreakObject("crate_1", "crate"));
  EXPECT_EQ(broken.size(), 1u);
  // After the restart the refusal rests on the saved record, which still says broken, while the
  // balances are loaded again and must not grow.
  auto& next = Again();
  EXPECT_FALSE(Breakables(next).BreakObject("crate_1", "crate"));
  EXPECT_EQ(next.Wallet().GetCurrencyAmount(CurrencyType::Soft), 7)
      << "credited once, also across the reload";
  EXPECT_EQ(next.Wallet().GetCurrencyAmount(CurrencyType::Hard), 3);
}

TEST_F(BreakableObjectTest, AKindWithoutDataIsNeverAnnouncedAndItsBreakStoresTheTimeButPaysNothing) {
  auto& rules = Begin();
  auto& manager = Breakables(rules);
  // Registration does not check the kind, so a record for "barrel" exists although no data does.
  // Without data there is no cooldown to measure, and the tick passes over the record.
  manager.TryRegisterNewState("barrel_1", "barrel");
  EXPECT_TRUE(Tick(rules).empty());
  // FixObject goes by id alone, so the barrel can be stood up although it was never announced.
  manager.FixObject("barrel_1");
  EventRecorder<BreakableObjectDestroyedEvent> events(*rules.bus);
  int brokenCalls = 0;
  const auto connection = manager.OnBroken().Connect(
      [&brokenCalls](const std::string&, const CL::Loot::Loot&) { ++brokenCalls; });
  // True means here that a standing object was broken, not that anything was paid: the OnBroken
  // call, the event and the credits need the kind's data.
  EXPECT_TRUE(manager.BreakObject("barrel_1", "barrel"));
  EXPECT_FALSE(manager.IsActive("barrel_1"));
  EXPECT_EQ(manager.State().GetState("barrel_1")->LastBreakTime, device.Now());
  EXPECT_EQ(brokenCalls, 0);
  EXPECT_EQ(events.Count(), 0u);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 0);
  // A whole day after the break, 86400000 ms, there is still no announcement.
  device.Advance(86'400'000);
  EXPECT_TRUE(Tick(rules).empty());
  EXPECT_FALSE(manager.BreakObject("nobody", "crate")) << "an id without a record has nothing to break";
}

TEST_F(BreakableObjectTest, AnAnswerThatRegistersAnotherObjectDuringTheTickIsSafeAndHeardNextTick) {
  auto& rules = Begin();
  auto& manager = Breakables(rules);
  for (int i = 0; i < 40; ++i) manager.TryRegisterNewState("pot_" + std::to_string(i), "pot");
  int added = 0;
  // Registers a record from inside the announcement, while the manager is still working through
  // the tick. Forty additions make the container grow meanwhile, so the tick must not rely on
  // iterators or references into it that an insertion can invalidate.
  const auto connection = manager.OnRespawnTimerExpired().Connect([&](const std::string& id) {
    manager.TryRegisterNewState(id + "_child", "pot");
    ++added;
  });
  // The children are registered with break time 0 too and would be due at once, yet this tick
  // announces just the 40 that were there when it began.
  EXPECT_EQ(Tick(rules).size(), 40u);
  EXPECT_EQ(added, 40);
  EXPECT_EQ(manager.State().ObjectsStates.size(), 80u);
}

TEST_F(BreakableObjectTest, TheValidatorLeavesOutAKindWithAnUnreadableDropAndReportsASpawnerWithoutAKind) {
  // The urn's chance "half" is not a number, while the crate's "0.5|1" reads as chance 0.5 and
  // amount 1. A bad row costs that kind alone: the crate stays available, and the urn is left out
  // and becomes a single issue with its id.
  const auto definitions = CL::Common::Definitions::FromJson(WithBreakables(
      R"({"id":"crate","crystals":1,"coolDown":5,"dropLoot":{"scroll_weapon":"0.5|1"}},
         {"id":"urn","crystals":1,"coolDown":5,"dropLoot":{"scroll_weapon":"half|1"}})"));
  const auto data = definitions.Find<CL::BreakableObjects::Data::BreakableObjectsDataContainer>();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->Find("crate"), nullptr);
  EXPECT_EQ(data->Find("crate")->DropLoot().at("scroll_weapon"), (CL::Loot::LootInfo{0.5f, 1}));
  EXPECT_EQ(data->Find("urn"), nullptr);
  ASSERT_EQ(data->Issues.size(), 1u);
  EXPECT_EQ(data->Issues[0].Record, "BreakableObjectsData");
  EXPECT_EQ(data->Issues[0].Id, "urn");

  using Validator = CL::Defaults::Validation::DefinitionsValidator;
  EXPECT_TRUE(Validator::CheckBreakableSpawner(data.get(), "Stage_CrateSpawner_1", "crate").empty());
  // The urn stands in the source text but was dropped while reading, so a spawner that names it
  // refers to a kind the data does not hold.
  const auto issues = Validator::CheckBreakableSpawner(data.get(), "Stage_UrnSpawner_2", "urn");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(
      issues[0].Message(),
      "BreakableObjectSpawner \"Stage_UrnSpawner_2\": objectContainerId \"urn\" names no breakable kind; the "
      "object never shows");
  // A null container is accepted and holds no kinds, so even "crate" is reported.
  EXPECT_EQ(Validator::CheckBreakableSpawner(nullptr, "Stage_CrateSpawner_1", "crate").size(), 1u);
}

}  // namespace
