/*
 * Checks the experience track and the level-up offers on hand-made data, without a whole session.
 * Progression turns experience into levels and keeps them in the session record; LevelUpSystem
 * compares those levels with the choices already taken, draws an offer and keeps it in the same
 * record until it is chosen or declined. Scripted random numbers make the offers predictable down
 * to the id, and a recording applier shows which choices were passed on.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/ScriptedRandom.h"
#include "CoreLogic/WorldEvents.h"
#include "EventRecorder.h"

namespace TW::RH::Tests {
namespace {

namespace CL = TW::RH::CoreLogic;
using CL::BattleLogic::LevelUpSystem;
using CL::BattleLogic::Abilities::AbilityProbability;
using CL::Characters::Progression;
using CL::Characters::Data::ProgressionData;
using CL::Characters::Data::ProgressionStep;

// Keeps the values in the given order, so a test can hand over steps that are not sorted.
ProgressionData Track(std::vector<float> values) {
  std::vector<ProgressionStep> steps;
  for (const float value : values) steps.push_back({value});
  return ProgressionData(std::move(steps));
}

// The record is shared: the objects under test write their state into it and the tests read it
// back from there. The bus carries the level events.
class LevelTrack : public ::testing::Test {
 protected:
  std::shared_ptr<CL::BattleLogic::BattleManagerState> record =
      std::make_shared<CL::BattleLogic::BattleManagerState>();
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
};

TEST_F(LevelTrack, StepsWrittenOutOfOrderAreUsedSortedAndExperienceStopsAtTheLast) {
  const auto data = Track({10, 0, 30});
  Progression track(&data, record, bus);
  ASSERT_TRUE(record->ProgressionState) << "a record without a track gets one";
  // Sorted, the steps are 0, 10 and 30. The level is the number of steps the total has reached, so
  // a total of 0 already gives level 1.
  EXPECT_EQ(track.Level(), 1);
  EXPECT_EQ(track.MaxLevel(), 3);
  track.AddExperience(10);
  EXPECT_EQ(track.Level(), 2) << "a total equal to a step reaches its level";
  EXPECT_FLOAT_EQ(track.CurrentLevelExperience(), 10);
  EXPECT_FLOAT_EQ(track.NextLevelExperience(), 30);
  // 10 + 25 = 35 passes the last step, so the total is cut to 30, which is level 3.
  track.AddExperience(25);
  EXPECT_EQ(track.Level(), 3);
  EXPECT_FLOAT_EQ(track.Experience(), 30) << "held at the last step";
  track.AddExperience(5);
  EXPECT_FLOAT_EQ(track.Experience(), 30);
  // On the top level there is no further step, so both bounds are the last one.
  EXPECT_FLOAT_EQ(track.CurrentLevelExperience(), 30);
  EXPECT_FLOAT_EQ(track.NextLevelExperience(), 30);
  // A level beyond the track is answered with the last step instead of failing.
  EXPECT_FLOAT_EQ(track.GetExperienceForLevel(9), 30);
  EXPECT_FLOAT_EQ(track.GetExperienceForLevel(2), 10);
  EXPECT_EQ(record->ProgressionState->level, 3) << "the track lives in the session record";
}

TEST_F(LevelTrack, AGainPassingTwoStepsIsOneLevelChange) {
  const auto data = Track({0, 10, 30, 60});
  Progression track(&data, record, bus);
  EventRecorder<CL::LevelChangedEvent> changes(*bus);
  std::vector<int32_t> levels;
  std::vector<float> totals;
  auto a = track.OnLevelUp().Connect([&levels](int32_t level) { levels.push_back(level); });
  auto b = track.OnExperienceChanged().Connect([&totals](float total) { totals.push_back(total); });
  // A total of 35 passes the steps 10 and 30 at once. The signal is raised once with the new level
  // 3, and the event on the bus is one change from 1 to 3, with nothing for level 2.
  track.AddExperience(35);
  EXPECT_EQ(levels, std::vector<int32_t>{3});
  EXPECT_EQ(changes.Of<CL::LevelChangedEvent>(), (std::vector<CL::LevelChangedEvent>{{1, 3}}));
  EXPECT_EQ(totals, std::vector<float>{35});
  track.AddExperience(0);
  EXPECT_EQ(totals.size(), 1u) << "an unchanged total raises nothing";
  track.SetLevel(2);
  EXPECT_EQ(track.Level(), 3) << "the level never goes down";
}

TEST_F(LevelTrack, AMissingTrackIsRefusedAndAnEmptyOneStaysAtLevelOne) {
  try {
    Progression track(nullptr, record, bus);
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "data can't be null.");
  }
  const auto empty = Track({});
  Progression track(&empty, record, bus);
  // Without steps the highest total is 0, so all 100 points are cut away and the level stays 1.
  track.AddExperience(100);
  EXPECT_EQ(track.Level(), 1);
  EXPECT_FLOAT_EQ(track.Experience(), 0);
  EXPECT_FLOAT_EQ(track.MaxExperience(), 0);
}

// Records the ids it is asked to apply.
struct RecordingApplier : CL::BattleLogic::Abilities::IAbilityApplier {
  void ApplyAbility(const std::string& id) override { applied.push_back(id); }
  std::vector<std::string> applied;
};

std::shared_ptr<const CL::BattleLogic::Abilities::AbilityData> Ability(std::string id, int32_t stackable) {
  auto row = std::make_shared<CL::BattleLogic::Abilities::AbilityCommonData>();
  row->id_ = std::move(id);
  // Zero marks an ability that does not stack. It keeps its place in the pool by default, but
  // drops out once the chapter's weights give it a weight of 2, as in the "notStacking" case.
  row->StackCount = stackable;
  return std::make_shared<CL::BattleLogic::Abilities::AbilityData>(
      row, std::vector<std::shared_ptr<const CL::BattleLogic::Abilities::AbilityEffectData>>{});
}

struct PoolCase {
  const char* name;
  // Worked through in list order, which matters when an id occurs twice: {"a", 0} takes "a" out,
  // and {"a", 3} then adds it again at the end with weight 3.
  std::vector<AbilityProbability> chapterWeights;
  // Compared with its order: the chapter's abilities as given, then the ids that were added.
  std::vector<std::pair<std::string, float>> pool;
};

class LevelUpPool : public ::testing::TestWithParam<PoolCase> {};

TEST_P(LevelUpPool, TheChaptersWeightsShapeThePoolOfItsAbilities) {
  // BuildPool receives plain pointers, so these locals have to hold the abilities until the pool
  // has been read.
  const auto a = Ability("a", 3);
  const auto once = Ability("once", 0);
  const auto b = Ability("b", 2);
  const auto pool = LevelUpSystem::BuildPool({a.get(), once.get(), b.get()}, GetParam().chapterWeights);
  std::vector<std::pair<std::string, float>> got;
  for (const auto& entry : pool) got.emplace_back(entry.ID(), entry.Weight());
  EXPECT_EQ(got, GetParam().pool);
}

// Each ability starts with weight 1. A weight of 0 removes it, 2 for the stacking "a" gives 2, and
// an id that is not among the chapter's abilities joins with its own weight.
INSTANTIATE_TEST_SUITE_P(
    LevelUp, LevelUpPool,
    ::testing::Values(PoolCase{"none", {}, {{"a", 1}, {"once", 1}, {"b", 1}}},
                      PoolCase{"zero", {{"b", 0}}, {{"a", 1}, {"once", 1}}},
                      PoolCase{"notStacking", {{"once", 2}}, {{"a", 1}, {"b", 1}}},
                      PoolCase{"doubled", {{"a", 2}}, {{"a", 2}, {"once", 1}, {"b", 1}}},
                      PoolCase{
                          "added", {{"extra", 0.5f}}, {{"a", 1}, {"once", 1}, {"b", 1}, {"extra", 0.5f}}},
                      PoolCase{"removedThenAdded", {{"a", 0}, {"a", 3}}, {{"once", 1}, {"b", 1}, {"a", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A level-up system at level 1 over a pool, with scripted draws.
class LevelUps : public LevelTrack {
 protected:
  // Builds in order of dependence: the track first because the new state needs its level, then the
  // state, and last the system that works on both.
  void Build(std::vector<AbilityProbability> pool, float abilityTalent = 0.0f) {
    progression = std::make_unique<Progression>(&data, record, bus);
    record->LevelUpState = LevelUpSystem::NewState(abilityTalent, progression->Level());
    // This shared pointer points at the state inside the record but owns the record, so the record
    // lives as long as the system does. LevelUpState must keep its value meanwhile, because
    // emptying it would leave the system with a dead pointer.
    system = std::make_unique<LevelUpSystem>(
        std::shared_ptr<CL::BattleLogic::LevelUpSystemState>(record, &*record->LevelUpState),
        CL::BattleLogic::Abilities::RandomAbilityProvider(std::move(pool)), applier, *progression, rewards);
    completed = system->LevelUpCompleted.Connect([this] { ++completions; });
  }

  // Declared ahead of the objects that are given references or pointers to these members, so that
  // the users are destroyed first: the connection, then the system, then the track.
  ProgressionData data = Track({0, 10, 30, 60});
  RecordingApplier applier;
  CL::BattleLogic::BattleRewardsSystem rewards{nullptr, nullptr};
  std::unique_ptr<Progression> progression;
  std::unique_ptr<LevelUpSystem> system;
  TW::RH::Common::Connection completed;
  int completions = 0;
};

TEST_F(LevelUps, AnOfferIsThreeDistinctIdsDrawnOnceAndKeptUntilChosen) {
  Build({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}});
  // Each slot is filled in one pass over the ids not yet chosen: the first is taken without a
  // draw, and each further one costs a draw and replaces it on a low value. Four ids therefore use
  // 3 + 2 + 1 = 6 draws.
  ScriptedRandom random({0.9, 0.9, 0.9, /*slot 2*/ 0.1, 0.9, /*slot 3*/ 0.9});
  // This request must not use up a draw either, or the script would be shifted for the real offer.
  EXPECT_EQ(system->PrepareAbilities(random, 0, true), std::nullopt) << "no level gained yet";
  progression->AddExperience(10);
  // The 4 is stored with the offer as its stage.
  const auto offer = system->PrepareAbilities(random, 4, true);
  // Slot 1 keeps "a"; slot 2 skips "a", takes "b", "c" replaces it, "d" does not; slot 3 has "b", "d".
  ASSERT_EQ(offer, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(record->LevelUpState->Stage, 4);
  const int draws = random.draws;
  EXPECT_EQ(system->PrepareAbilities(random, 0, true), offer);
  EXPECT_EQ(random.draws, draws) << "asking again draws nothing";

  system->OnAbilitySelected("d", false);
  EXPECT_TRUE(applier.applied.empty()) << "an id outside the offer is ignored";
  // An accepted choice does everything at once: it is passed to the applier, the offer is cleared
  // and marked as applied, level 2 counts as taken, and the completion signal is raised.
  system->OnAbilitySelected("c", false);
  EXPECT_EQ(applier.applied, std::vector<std::string>{"c"});
  EXPECT_FALSE(record->LevelUpState->LastGeneratedAbilities);
  EXPECT_TRUE(record->LevelUpState->IsApplied);
  EXPECT_EQ(system->LastTakenLevel(), 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(system->CanGenerate());
}

TEST_F(LevelUps, TheTalentsExtraChoiceIsUsedBeforeTheLevel) {
  // The talent value of 1 gives one extra choice, which is available at level 1 before any
  // experience.
  Build({{"a", 1}, {"b", 1}, {"c", 1}}, 1.0f);
  EXPECT_TRUE(system->CanGenerateAdditional());
  progression->AddExperience(10);
  // One extra choice and one gained level make two.
  EXPECT_EQ(system->TotalLevelUpCount(), 2);
  // Three ids need 2 + 1 = 3 draws for an offer, so ten are enough for both offers.
  ScriptedRandom random(std::deque<double>(10, 0.9));
  for (int choice = 0; choice < 2; ++choice) {
    const auto offer = system->PrepareAbilities(random, 0, true);
    ASSERT_TRUE(offer);
    system->OnAbilitySelected(offer->front(), false);
    EXPECT_EQ(record->LevelUpState->AdditionalLevelUpCount, 0);
    // The first choice uses up the extra one and leaves the last taken level at 1; only the second
    // one takes level 2.
    EXPECT_EQ(system->LastTakenLevel(), choice == 0 ? 1 : 2);
  }
  EXPECT_FALSE(system->CanGenerate());
  EXPECT_EQ(completions, 2);
}

TEST_F(LevelUps, TheRewardedOfferDrawsWithoutALevelAndTheTutorialMayChooseAnyId) {
  Build({{"a", 1}, {"b", 1}, {"c", 1}});
  ScriptedRandom random(std::deque<double>(10, 0.9));
  // The hero is at level 1 and has no extra choice, so this acceptance alone allows the draw.
  rewards.OnRewardedAbilityAccepted();
  const auto offer = system->PrepareAbilities(random, 0, true);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->size(), 3u);
  rewards.OnRewardedAbilityOfferEnded();
  // With true the id is not checked against the offer: "zeta" is not even in the pool, yet it is
  // applied. With false an id outside the offer is ignored, as the first test shows.
  system->OnAbilitySelected("zeta", true);
  EXPECT_EQ(applier.applied, std::vector<std::string>{"zeta"});
  EXPECT_EQ(system->LastTakenLevel(), 1) << "no level was due";
}

TEST_F(LevelUps, ASmallPoolGivesAShorterOfferAnEmptyOneNoneAndARemovedAbilityIsNotOffered) {
  Build({{"a", 1}, {"b", 1}, {"zero", 0}});
  progression->AddExperience(10);
  system->RemoveAbility("b");
  // No draws are scripted: "b" has been removed and "zero" has no weight, which leaves "a" as the
  // only candidate.
  ScriptedRandom random;
  EXPECT_EQ(system->PrepareAbilities(random, 0, true), std::vector<std::string>{"a"});
  // Declining has to clear the kept offer, or the next request would return it again.
  system->OnAbilityDecline();
  EXPECT_FALSE(record->LevelUpState->LastGeneratedAbilities);
  system->RemoveAbility("a");
  EXPECT_EQ(system->PrepareAbilities(random, 0, true), std::nullopt);
  EXPECT_FALSE(record->LevelUpState->LastGeneratedAbilities) << "an empty draw is not kept";
}

TEST_F(LevelUps, ANegativeExtraCountIsRaisedToZero) {
  // Filled in by hand, without NewState, to get a negative count into the record.
  record->LevelUpState = CL::BattleLogic::LevelUpSystemState{};
  record->LevelUpState->AdditionalLevelUpCount = -2;
  progression = std::make_unique<Progression>(&data, record, bus);
  LevelUpSystem levelUps(std::shared_ptr<CL::BattleLogic::LevelUpSystemState>(record, &*record->LevelUpState),
                         CL::BattleLogic::Abilities::RandomAbilityProvider({{"a", 1}}), applier, *progression,
                         rewards);
  // No method has been called in between, so the constructor itself corrects the count in the
  // record.
  EXPECT_EQ(record->LevelUpState->AdditionalLevelUpCount, 0);
}

TEST(RewardedOffer, OfferedOnceOutsideTheFirstSessionWhenTheConfigurationAllowsIt) {
  auto config = std::make_shared<CL::Configurations::MainConfig>();
  // By default the configuration does not allow the offer.
  EXPECT_FALSE(CL::BattleLogic::BattleRewardsSystem(config, nullptr).CanOfferAbilityForAds());
  config->AdditionalAds = true;
  CL::BattleLogic::BattleRewardsSystem rewards(config, nullptr);
  EXPECT_TRUE(rewards.CanOfferAbilityForAds());
  // After this report the same object refuses, although the configuration still allows the offer.
  rewards.OnRewardedOfferedOnce();
  EXPECT_FALSE(rewards.CanOfferAbilityForAds());
}

}  // namespace
}  // namespace TW::RH::Tests
