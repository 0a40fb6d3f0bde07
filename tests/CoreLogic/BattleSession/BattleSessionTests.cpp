/*
 * Runs a whole battle session through a SessionWorld built over a test Device, and checks what
 * starting, saving, restoring, rebuilding, choosing abilities and paying out loot leave behind in
 * the battle's state. The Device stays for the length of a test and carries the store, chapters,
 * heroes, equipment and tutorial from one start to the next, while the world over it is destroyed
 * and built again. A test therefore sets up the device first, starts a world, changes its state,
 * restarts and compares. Everything taken from an earlier world by reference or pointer is gone
 * after a restart, so values to compare are copied out before it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/SessionWorld.h"
#include "CoreLogic/TamberWorks/CheatExtensions.h"
#include "EventRecorder.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::Events::BattleStartedEvent;
using CL::Currency::CurrencyType;

class SessionTest : public ::testing::Test {
 protected:
  // Frees the old world before the new one is built: a plain assignment would construct the second
  // world while the first still sat on the same device. The returned reference holds until the
  // next start.
  SessionWorld& Start() {
    world_.reset();
    world_ = std::make_unique<SessionWorld>(device);
    return *world_;
  }
  // The next start of the game over what the store saved.
  SessionWorld& Restart() {
    // The save has to come first, while the running world's objects are still registered with the
    // store. Clearing the registrations afterwards leaves the saved contents as the only thing the
    // next world can pick up, so a value that comes back was really written.
    device.store->Save(false, {});
    device.store->registered.clear();
    return Start();
  }
  // StartSession hands back an exception pointer, null on success. The check is an EXPECT because
  // the fatal ASSERT macros need a function returning void; a failed start is reported and the
  // test goes on.
  SessionWorld& Started() {
    auto& world = Start();
    EXPECT_EQ(world.StartSession(), nullptr);
    return world;
  }
  SessionWorld& Restarted() {
    auto& world = Restart();
    EXPECT_EQ(world.StartSession(), nullptr);
    return world;
  }
  // Reads the current world, so after a restart it counts the new hero's effects, whichever
  // reference the test still holds. It needs a started session, since it dereferences the player.
  [[nodiscard]] size_t HeroEffects() const { return world_->battle->Player()->ConstantEffects().size(); }

  Device device;

 private:
  // Declared after the device so that it is destroyed before it: members go in reverse order of
  // declaration.
  std::unique_ptr<SessionWorld> world_;
};

TEST_F(SessionTest, AFirstStartBeginsASessionInTheFirstChapterAndLaterStartsRestoreIt) {
  auto& first = Start();
  EXPECT_FALSE(first.battle->HasSavedSession());
  EXPECT_EQ(first.battle->CurrentChapterId(), "");
  EXPECT_TRUE(first.battle->HasSpawnOnEntry());
  // Attached between building the world and starting the session; any later and the start's own
  // event would be missed.
  EventRecorder<BattleStartedEvent> started(*first.bus);
  ASSERT_EQ(first.StartSession(), nullptr);
  ASSERT_EQ(started.Of<BattleStartedEvent>().size(), 1u);
  EXPECT_EQ(started.Of<BattleStartedEvent>()[0],
            (BattleStartedEvent{"chapter_1", CL::Chapters::ChapterKind::Normal}));
  EXPECT_TRUE(first.battle->HasSavedSession());
  EXPECT_EQ(first.battle->CurrentChapterId(), "chapter_1");
  EXPECT_TRUE(first.battle->HasInitBattle());
  ASSERT_NE(first.battle->Player(), nullptr);
  EXPECT_NE(first.battle->State()->PlayerState, nullptr) << "the hero's model creates his saved state";
  // The store holds the very object the battle works on, not a copy, so changes made through
  // State() are what the next save writes.
  EXPECT_EQ(device.store->registered.at(std::string(BattleManager::kFullTypeName)), first.battle->State());
  // Copied by value, because the restart below destroys the state it is read from.
  const int32_t seed = first.battle->State()->BattleSeed;

  auto& next = Restart();
  EventRecorder<BattleStartedEvent> restarted(*next.bus);
  ASSERT_EQ(next.StartSession(), nullptr);
  EXPECT_TRUE(restarted.Of<BattleStartedEvent>().empty())
      << "the saved session is restored, not started anew";
  EXPECT_EQ(next.battle->State()->BattleSeed, seed);
  // A restored session raises no start event but still asks for its chapter, hence two entries:
  // one from the first start and one from the restart.
  EXPECT_EQ(device.chapters->asked, (std::vector<std::string>{"chapter_1", "chapter_1"}));
  EXPECT_TRUE(next.battle->CanRestoreSession());
}

TEST_F(SessionTest, EveryStartReplaysTheSessionGeneratorFromTheSavedSeed) {
  // The draw is the first one after the start. Each restart seeds the generator again from the
  // saved number, so the first draw repeats, and the second restart shows that drawing in between
  // does not move the saved seed.
  const double first = Started().battle->Random()->NextDouble();
  EXPECT_EQ(Restarted().battle->Random()->NextDouble(), first);
  EXPECT_EQ(Restarted().battle->Random()->NextDouble(), first);
}

TEST_F(SessionTest, AHeroWhoWasRisingComesBackNotRisingAndHealedToHisMaximum) {
  auto& world = Started();
  auto& saved = *world.battle->State()->PlayerState;
  // Zero health alone would make the session impossible to restore, as the next test shows; the
  // rising flag is what keeps it valid. The bonus has to survive as well: the maximum expected
  // after the restart, 120, is 1.2 times 100.
  saved.IsRising = true;
  saved.Health = 0.0f;
  saved.HealthBonus = 1.2f;
  EXPECT_TRUE(world.battle->CanRestoreSession());
  auto& next = Restarted();
  const auto& health = next.battle->Player()->HealthCharacteristic();
  EXPECT_FALSE(next.battle->State()->PlayerState->IsRising);
  EXPECT_FLOAT_EQ(health->Health(), health->MaxHealth());
  EXPECT_FLOAT_EQ(health->MaxHealth(), 120.0f);
}

TEST_F(SessionTest, ADeadHeroWhoIsNotRisingCannotBeRestored) {
  auto& world = Started();
  world.battle->State()->PlayerState->Health = 0.0f;
  EXPECT_FALSE(world.battle->CanRestoreSession());
  // The second refusal is a different case: no saved hero at all, instead of one with no health
  // left.
  world.battle->State()->PlayerState.reset();
  EXPECT_FALSE(world.battle->CanRestoreSession());
}

TEST_F(SessionTest, ASavedBattleInventoryNamingRetiredItemsSkipsThemAndTheSessionStarts) {
  // Written into the store before the world is built, so the start finds a saved session. Of the
  // two equipment ids and the two materials one each is known to the items; the unknown ones are
  // left out of the inventory system but stay in the saved state.
  device.store->texts[std::string(BattleManager::kFullTypeName)] =
      R"({"BattleSeed":5,"ChapterId":"chapter_1","HasSavedSession":true,
          "InventoryState":{"Equipment":["sword","retired_blade"],"Materials":{"old_dust":1,)"
      R"("scroll_weapon":2}}})";
  auto& world = Started();
  const auto* inventory = world.battle->InventorySystem();
  ASSERT_NE(inventory, nullptr);
  ASSERT_EQ(inventory->Equipment().size(), 1u);
  EXPECT_EQ(inventory->Equipment()[0]->ID(), "sword");
  ASSERT_EQ(inventory->Materials().size(), 1u);
  EXPECT_EQ(inventory->Materials().begin()->second, 2);
  EXPECT_EQ(world.battle->State()->InventoryState.Materials.size(), 2u) << "kept for when the item returns";
}

TEST_F(SessionTest, TakenAbilitiesComeBackAfterARestartAndEveryRebuildWithoutBeingRecordedAgain) {
  auto& world = Started();
  world.battle->SelectAbility("strength", AbilityHolder::Cheat);
  EXPECT_EQ(HeroEffects(), 1u);
  // Set only after the start, so the hero begins with the one chosen effect and the default
  // ability first arrives with a rebuild. That gives the order in the taken list: strength, then
  // iron_skin.
  device.heroes->defaultAbility = "iron_skin";

  auto sword = std::make_shared<const CL::Equipment::EquipmentData>(
      *std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(
          world.provider->GetRequiredService<CL::Items::ItemsManager>()->GetItemDataById("sword")));
  // The ability that comes with the worn sword is kept in the separate default list. Mixing it
  // into the taken list would bring it back after the sword is taken off.
  device.equipment->worn = {{CL::Equipment::EquipmentPlace::Weapon, {sword, nullptr}}};
  const std::vector<std::string> taken{"strength", "iron_skin"};
  const std::vector<std::string> fromEquipment{"keen_edge"};
  constexpr int kRebuilds = 10;
  // One rebuild could hide a slow pile-up; ten in a row show that the effects are replaced, not
  // added: 1 default, 1 from equipment and 1 taken stay 3 throughout.
  for (int rebuild = 0; rebuild < kRebuilds; ++rebuild) {
    world.Rebuild();
    EXPECT_EQ(HeroEffects(), 3u) << "default, equipment and taken abilities, once each";
    EXPECT_EQ(world.battle->State()->AbilityState.AppliedAbilities, taken);
    EXPECT_EQ(world.battle->State()->AbilityState.AppliedDefaultAbilities, fromEquipment);
  }
  EXPECT_EQ(world.battle->AbilitySystem()->AppliedAbilities().size(), 2u);

  auto& next = Restarted();
  EXPECT_EQ(HeroEffects(), 3u) << "every ability is back before any rebuild";
  EXPECT_EQ(next.battle->AbilitySystem()->AppliedAbilities().size(), 2u);
  EXPECT_EQ(next.battle->State()->AbilityState.AppliedDefaultAbilities, fromEquipment);
  next.Rebuild();
  EXPECT_EQ(HeroEffects(), 3u);
  EXPECT_EQ(next.battle->State()->AbilityState.AppliedAbilities, taken);
  EXPECT_EQ(next.battle->State()->AbilityState.AppliedDefaultAbilities, fromEquipment);
  // Each rebuild (and the restart's own) applies the default and the equipment ability once.
  std::vector<std::string> told{"strength"};
  // Twelve rounds: ten from the loop, the restart's own and the one asked for after it. With the
  // first choice the tutorial is told 1 + 12 x 2 = 25 abilities. The strength ability appears
  // once, since bringing it back is not a new choice.
  for (int rebuild = 0; rebuild < kRebuilds + 2; ++rebuild) {
    told.push_back("iron_skin");
    told.push_back("keen_edge");
  }
  EXPECT_EQ(device.tutorial->selected, told) << "restoring the taken ability tells the tutorial nothing";
}

TEST_F(SessionTest, TheLevelCheatPutsTheRunAtTheLevelWithExactlyItsExperience) {
  auto& world = Started();
  auto& track = *world.battle->Progression();
  // The table must reach level 3, or the cheat would stop at its last level and the checks below
  // would say nothing about level 3.
  ASSERT_GE(track.MaxLevel(), 3);
  TamberWorks::CheatExtensions::Cheat_SetLevel(track, 3);
  EXPECT_EQ(track.Level(), 3);
  EXPECT_EQ(track.Experience(), track.GetExperienceForLevel(3));
}

// A typed level beyond the table would raise the level-up statistics once per level (minutes for the
// largest number) and the lowest number overflowed the table's index.
TEST_F(SessionTest, TheLevelCheatKeepsATypedLevelBetweenOneAndTheTablesLast) {
  auto& world = Started();
  auto& track = *world.battle->Progression();
  const int32_t last = track.MaxLevel();
  ASSERT_GT(last, 1);
  struct Case {
    int32_t typed;
    int32_t level;
  };
  // All four cases run on the same track: the first two hold it at level 1, the last two at the
  // table's end. Comparing the experience after each one shows that it is set to the level's own
  // amount and not added to what was there.
  for (const Case c : {Case{std::numeric_limits<int32_t>::min(), 1}, Case{0, 1}, Case{last + 1, last},
                       Case{std::numeric_limits<int32_t>::max(), last}}) {
    TamberWorks::CheatExtensions::Cheat_SetLevel(track, c.typed);
    EXPECT_EQ(track.Level(), c.level) << c.typed;
    EXPECT_EQ(track.Experience(), track.GetExperienceForLevel(c.level)) << c.typed;
  }
}

// Two levels gained and chosen, then the next start of the game and a reload of the hero (as a talent
// or stat purchase asks for): his numbers are those he had before.
TEST_F(SessionTest, TwoChosenLevelUpsSurviveARestartAndAReloadOfTheHero) {
  auto& world = Started();
  // Each amount is enough for exactly one level, from 1 to 3 in two steps. The offer is generated
  // before each choice because a level-up choice is taken only from what was offered.
  for (const float experience : {10.0f, 20.0f}) {
    world.battle->Progression()->AddExperience(experience);
    const auto offer = world.battle->GenerateRandomAbilities(AbilityHolder::LevelUp);
    ASSERT_TRUE(offer && !offer->empty());
    world.battle->SelectAbility(offer->front(), AbilityHolder::LevelUp);
  }
  ASSERT_EQ(world.battle->ProgressionLevel(), 3);
  // Turns the hero into plain numbers, which outlive the world they came from and can be compared
  // with those of the restarted one.
  const auto numbers = [](const SessionWorld& w) {
    const auto& hero = *w.battle->Player();
    return std::vector<float>{hero.ProjectileDamageCharacteristic()->CurrentDamage, hero.MaxHP(),
                              static_cast<float>(hero.ConstantEffects().size())};
  };
  const auto before = numbers(world);
  const auto taken = world.battle->State()->AbilityState.AppliedAbilities;
  ASSERT_EQ(taken.size(), 2u);

  auto& next = Restarted();
  // The equipment manager's rebuild of the battle's abilities, which every reload asks for.
  device.equipment->onUpdate = [&next] { next.Rebuild(); };
  // The rebuild runs inside this call, so the checks can follow directly. The callback set on the
  // device refers to `next`; another restart in this test would leave it pointing at a destroyed
  // world.
  next.bus->PushEvent(CL::Characters::ReloadCharacterEvent{});
  EXPECT_EQ(next.battle->ProgressionLevel(), 3);
  EXPECT_EQ(numbers(next), before);
  EXPECT_EQ(next.battle->State()->AbilityState.AppliedAbilities, taken) << "nothing recorded twice";
}

TEST_F(SessionTest, TheHerosDefaultAbilityComesWithTheStartAndIsRecordedOnce) {
  // Set before the first start, unlike in the rebuild test, so the start itself applies and
  // records it. The restart then meets it twice, as the hero's default and as a saved ability, and
  // must still end with one effect and one entry.
  device.heroes->defaultAbility = "iron_skin";
  auto& world = Started();
  EXPECT_EQ(HeroEffects(), 1u);
  EXPECT_EQ(world.battle->State()->AbilityState.AppliedAbilities, std::vector<std::string>{"iron_skin"});
  auto& next = Restarted();
  EXPECT_EQ(HeroEffects(), 1u);
  EXPECT_EQ(next.battle->State()->AbilityState.AppliedAbilities, std::vector<std::string>{"iron_skin"});
}

// One way of receiving an ability, with the contents expected afterwards in the two saved lists:
// `taken` for AppliedAbilities and `defaults` for AppliedDefaultAbilities.
struct HolderCase {
  AbilityHolder holder;
  const char* ability;
  std::vector<std::string> taken;
  std::vector<std::string> defaults;
};

class SelectTest : public SessionTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(SelectTest, EachHolderRecordsWhereTheAbilityBelongs) {
  auto& world = Started();
  world.battle->SelectAbility(GetParam().ability, GetParam().holder);
  EXPECT_EQ(world.battle->State()->AbilityState.AppliedAbilities, GetParam().taken);
  EXPECT_EQ(world.battle->State()->AbilityState.AppliedDefaultAbilities, GetParam().defaults);
}

// Two empty lists come about in different ways: the fortune teller's ability is not recorded, the
// demon's was never offered, and the last row names an id that does not exist.
INSTANTIATE_TEST_SUITE_P(Session, SelectTest,
                         ::testing::Values(HolderCase{AbilityHolder::FortuneTeller, "strength", {}, {}},
                                           HolderCase{AbilityHolder::Character, "strength", {"strength"}, {}},
                                           HolderCase{AbilityHolder::Cheat, "strength", {"strength"}, {}},
                                           HolderCase{AbilityHolder::Equipment, "strength", {}, {"strength"}},
                                           HolderCase{
                                               AbilityHolder::Demon, "strength", {}, {}},  // not offered
                                           HolderCase{AbilityHolder::LevelUp, "unknown", {}, {}}));

TEST_F(SessionTest, NothingIsAppliedBeforeTheSessionIsInitialised) {
  // Holds back the chapter's answer, which leaves the start half done: the battle exists but is
  // not initialised. Choosing and rebuilding in that gap must change nothing and must not fail.
  device.chapters->answerAtOnce = false;
  auto& world = Start();
  bool ended = false;
  world.battle->StartNewBattleAsync("chapter_1", 0, [&ended](std::exception_ptr) { ended = true; });
  world.battle->SelectAbility("strength", AbilityHolder::Cheat);
  world.Rebuild();
  EXPECT_FALSE(ended);
  EXPECT_TRUE(world.battle->State()->AbilityState.AppliedAbilities.empty());
  // Completes the pending start within the call, running the callback that sets `ended`.
  device.chapters->Answer();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(world.battle->HasInitBattle());
}

TEST_F(SessionTest, AChapterThatCannotBeBuiltFailsTheStart) {
  device.chapters->fail = true;
  auto& world = Start();
  // The failure comes back as a value and is not thrown here, so the test rethrows it to check its
  // type.
  const auto failure = world.StartSession();
  ASSERT_NE(failure, nullptr);
  EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
  EXPECT_FALSE(world.battle->HasInitBattle());
}

TEST_F(SessionTest, WithoutChaptersTheSessionStartsWithoutChapterData) {
  device.withChapters = false;
  auto& world = Started();
  EXPECT_TRUE(world.battle->HasInitBattle());
  EXPECT_EQ(world.battle->CurrentStageData(), nullptr);
  EXPECT_EQ(world.battle->ActualBattleData()->ChapterId, "chapter_1");
}

TEST_F(SessionTest, LootIsCreditedWithTheResourceRateOnSoftAndHeroProgressCurrency) {
  auto& world = Started();
  // Only two currencies are scaled: 3 souls x 1.5 = 4.5 are credited as 4, and 7 crystals x 1.5 =
  // 10.5 as 10, the half being dropped. The 5 gold arrive as 5 hard currency whatever the rate.
  world.battle->SetResourceRate(1.5f);
  EventRecorder<TamberWorks::GoldCurrencyCollectedEvent, TamberWorks::CrystalCurrencyCollectedEvent>
      collected(*world.bus);
  CL::Loot::Loot loot;
  loot.Gold = 5;
  loot.Souls = 3;
  loot.Crystals = 7.0f;
  loot.Amethysts = 2;
  loot.Festival = 1;
  loot.RecurringEvent = 4;
  loot.HomewardBone = 6;
  loot.BloodEssence = 8;
  world.battle->ApplyLoot(loot, "mob_die");
  const struct {
    CurrencyType type;
    int64_t amount;
  } expected[] = {{CurrencyType::Hard, 5},
                  {CurrencyType::HeroProgress, 4},
                  {CurrencyType::Soft, 10},
                  {CurrencyType::Amethyst, 2},
                  {CurrencyType::FestivalCurrency, 1},
                  {CurrencyType::RecurringCurrency, 4},
                  {CurrencyType::HomewardBone, 6},
                  {CurrencyType::BloodEssence, 8}};
  for (const auto& e : expected)
    EXPECT_EQ(world.currency->GetCurrencyAmount(e.type), e.amount) << static_cast<int>(e.type);
  EXPECT_EQ(collected.Count(), 0u) << "enemy loot is not collected currency";
  EXPECT_EQ(world.battle->CurrencySystem()->SoftCurrencyAmount(), 10) << "the run counts what it collected";
  // The same loot under another source name does raise the two collected events. The wallet must
  // then hold 10 + 10 = 20; crediting once for the loot and again for the event would give 30.
  world.battle->ApplyLoot(loot, "quest_reward");
  EXPECT_EQ(collected.Count(), 2u);
  EXPECT_EQ(world.battle->CurrencySystem()->SoftCurrencyAmount(), 20);
  EXPECT_EQ(world.currency->GetCurrencyAmount(CurrencyType::Soft), 20) << "and the wallet is credited once";
}

TEST_F(SessionTest, ARevivedHeroRisesWithOneLifeAndEndsWithTheShield) {
  auto& world = Started();
  const auto& hero = world.battle->Player();
  world.battle->RevivePlayer();
  EXPECT_EQ(hero->HealthCharacteristic()->LifesCount(), 1);
  EXPECT_TRUE(hero->HealthCharacteristic()->IsRising());
  // Ending the rise is a step of its own; the shield is looked for only after it, as an active
  // effect on the hero.
  hero->HealthCharacteristic()->RiseFinish();
  EXPECT_FALSE(hero->AppliedActiveEffects().empty());
  world.battle->OnReviveOffered();
  EXPECT_TRUE(world.battle->State()->TriedReviveOnce);
}

TEST_F(SessionTest, TheTutorialsFirstSessionOffersItsFixedList) {
  device.tutorial->firstSession = true;
  device.tutorial->fixed = {"strength", "keen_edge"};
  auto& world = Started();
  EXPECT_EQ(world.battle->GenerateRandomAbilities(AbilityHolder::LevelUp), device.tutorial->fixed);
  EXPECT_EQ(world.battle->GenerateRandomAbilities(AbilityHolder::Angel),
            (std::vector<std::string>{"strength", "iron_skin"}))
      << "no tutorial list for the angel: his own offer";
  device.tutorial->firstSession = false;
  // With the tutorial's list gone and no level gained in this session, there is no level-up offer
  // at all: nullopt, not an empty list.
  EXPECT_EQ(world.battle->GenerateRandomAbilities(AbilityHolder::LevelUp), std::nullopt);
  // The pick is random, so the test checks a property that holds for whichever ability comes out.
  const auto* picked = world.battle->GenerateRandomAbility();
  ASSERT_NE(picked, nullptr);
  EXPECT_TRUE(picked->OpensOnChapter("chapter_1"));
}

TEST_F(SessionTest, StagesAndTheDebugSwitches) {
  auto& world = Started();
  int completed = 0;
  int loaded = 0;
  auto a = world.battle->StageCompleted().Connect([&completed] { ++completed; });
  auto b = world.battle->StageLoaded().Connect([&loaded] { ++loaded; });
  // Reloading marks the chapter as not loaded until OnStageLoaded is called, which also raises the
  // loaded signal once.
  world.battle->StartStageReloading();
  EXPECT_FALSE(world.battle->IsChapterLoaded());
  world.battle->OnStageLoaded();
  EXPECT_TRUE(world.battle->IsChapterLoaded());
  world.battle->CompleteStage();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(device.chapters->passed.empty()) << "a session without a stage completes no chapter progress";
  EXPECT_EQ(world.battle->GetBossTotalHealth(), 0);
  // The switch lives in the world only and is not saved, so the next start finds it off.
  world.battle->CheatManager().IsUseCheat = true;
  // The restart replaces the world: `world` is not used after it.
  EXPECT_TRUE(Restarted().battle->CheatManager().IsUseCheat == false);
}

}  // namespace
}  // namespace TW::RH::Tests::Session
