// The dungeons' rules over the progression rules: a plain dungeon of an hour's cooldown that may lower
// its difficulty, a boss dungeon that may not; completions add 0.2, failures take 0.1 down to 0.7.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Dungeons/Data/DungeonsDataContainer.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
namespace CL = TW::RH::CoreLogic;
using CL::Dungeons::DungeonsManager;

// Splices one more record into the shared definitions text: the last "}]}" closes the last record,
// the array and the object, so it becomes "}," + block + "]}". The search runs from the end
// because the same three characters may also occur inside a record. A text without them would make
// rfind answer npos and replace throw.
std::string WithDungeons(const std::string& block) {
  std::string text(kProgressionRulesDefinitions);
  const std::string end = "}]}";
  text.replace(text.rfind(end), end.size(), "}," + block + "]}");
  return text;
}

const std::string kDungeons = WithDungeons(R"({"$type":"TW.RH.CoreLogic.Data.DungeonsDataContainer",
  "commonData":{"IncreasePercent":0.2,"DecreasePercent":0.1,"MinPercent":0.7},
  "dungeonsData":[{"id":"crypt","Cooldown":3600000,"DecreaseStatsOnFail":true},
                  {"id":"lair","Cooldown":60000,"DecreaseStatsOnFail":false}]})");

// The definitions are asked for with GetService while the other services are required, because one
// test starts the manager with no dungeons record at all.
void RegisterDungeons(CL::Container::ServiceCollection& services) {
  services.AddSingleton<DungeonsManager>([](CL::Container::ServiceProvider& provider) {
    return std::make_shared<DungeonsManager>(provider.GetRequiredService<CL::StateLoading::IStateProvider>(),
                                             provider.GetRequiredService<CL::ILog>(),
                                             provider.GetRequiredService<CL::Events::EventManager>(),
                                             provider.GetService<const CL::Data::DungeonsDataContainer>(),
                                             provider.GetRequiredService<CL::TimeManagement::TimeTool>());
  });
}
const CL::Container::Assembly kDungeonsAssembly{"Dungeons", &RegisterDungeons};

class DungeonsManagerTest : public ProgressionRulesTest {
 protected:
  // The fixture keeps only the address of the assembly, which lives at namespace scope and so
  // outlasts each test. It is set in the constructor, before Begin or Again can start anything.
  DungeonsManagerTest() { extra_ = &kDungeonsAssembly; }
  DungeonsManager& Begin() { return *Start(kDungeons).Get<DungeonsManager>(); }
  // The restart replaces the manager that Begin returned, so tests keep the first reference in a
  // block of its own and use the new one afterwards.
  DungeonsManager& Again() { return *Restart(kDungeons).Get<DungeonsManager>(); }
};

TEST_F(DungeonsManagerTest, AnEnteredDungeonIsAvailableAgainExactlyAtItsStampPlusItsCooldown) {
  auto& dungeons = Begin();
  // The order of these three checks matters. The time is 0 while the dungeon has no state; the
  // availability check then adds one with stamp 0, after which the time is 0 + 3,600,000 - now,
  // far below zero.
  EXPECT_EQ(dungeons.GetTimeToDungeonActivation("crypt"), 0) << "not seen yet";
  EXPECT_TRUE(dungeons.IsAvailableDungeon("crypt")) << "never entered";
  EXPECT_LT(dungeons.GetTimeToDungeonActivation("crypt"), 0) << "its stamp 0 is long past";
  const int64_t entered = device.Now();
  dungeons.UpdateDungeonActivationTime("crypt");
  const struct {
    int64_t after;
    bool available;
    // Time left is stamp + cooldown - now and is not clamped: 3,599,999 ms after entering leaves
    // 1, one ms past the cooldown gives -1. The dungeon opens once the value is 0 or less.
    int64_t left;
  } cases[] = {{0, false, 3'600'000}, {3'599'999, false, 1}, {3'600'000, true, 0}, {3'600'001, true, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    // Each case sets the clock from the entry time, so the cases do not add up.
    device.SetNow(entered + c.after);
    EXPECT_EQ(dungeons.IsAvailableDungeon("crypt"), c.available);
    EXPECT_EQ(dungeons.GetTimeToDungeonActivation("crypt"), c.left);
  }
}

TEST_F(DungeonsManagerTest, TheStampAndTheCurrentDungeonSurviveARestart) {
  {
    auto& dungeons = Begin();
    dungeons.UpdateDungeonActivationTime("crypt");
    dungeons.SetCurrentDungeon("crypt");
  }
  device.Advance(1'000'000);
  auto& dungeons = Again();
  EXPECT_EQ(dungeons.CurrentDungeon(), "crypt");
  EXPECT_FALSE(dungeons.IsAvailableDungeon("crypt"));
  // 3,600,000 - 1,000,000 ms: the cooldown goes on counting across the restart.
  EXPECT_EQ(dungeons.GetTimeToDungeonActivation("crypt"), 2'600'000);
  dungeons.ResetCurrentDungeon();
  EXPECT_EQ(dungeons.CurrentDungeon(), "");
  EXPECT_NE(dungeons.CurrentDungeon(), "crypt");
  // A reset stores an empty string, not an empty optional, so code that reads the state must not
  // take has_value() for "inside a dungeon".
  EXPECT_EQ(dungeons.State().CurrentDungeonId, std::optional<std::string>(""));
}

TEST_F(DungeonsManagerTest, FailuresLowerANeverCompletedDungeonDownToTheFloorAndACompletionStopsThem) {
  auto& dungeons = Begin();
  (void)dungeons.GetDungeonStatsMultiplier("crypt");
  std::vector<float> seen;
  for (int failure = 0; failure < 4; ++failure) {
    dungeons.TryDecreaseMonsterStatsMultiplier("crypt");
    seen.push_back(dungeons.GetDungeonStatsMultiplier("crypt"));
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(seen[0], 0.9f);
  EXPECT_FLOAT_EQ(seen[1], 0.8f);
  EXPECT_FLOAT_EQ(seen[2], 0.7f);
  // The fourth failure would give 0.6, but MinPercent holds it at 0.7.
  EXPECT_FLOAT_EQ(seen[3], 0.7f);
  dungeons.IncreaseDungeonMonstersStatsMultiplier("crypt");
  // The increase starts from the lowered value, 0.7 + 0.2, and not from 1.0.
  EXPECT_FLOAT_EQ(dungeons.GetDungeonStatsMultiplier("crypt"), 0.9f);
  EXPECT_EQ(dungeons.GetDungeonCompletingCount("crypt"), 1);
  EXPECT_FALSE(dungeons.IsNewDifficultyShowed("crypt")) << "the next difficulty is still to be shown";
  // The crypt's definition still allows lowering; it is the completion count of 1 that now blocks
  // it.
  dungeons.TryDecreaseMonsterStatsMultiplier("crypt");
  EXPECT_FLOAT_EQ(dungeons.GetDungeonStatsMultiplier("crypt"), 0.9f) << "once completed, failures keep it";
  dungeons.ShowIncreasingDungeonDifficulty("crypt");
  EXPECT_TRUE(dungeons.IsNewDifficultyShowed("crypt"));
}

TEST_F(DungeonsManagerTest, ADungeonWhoseDefinitionForbidsItOrAnUnknownIdIsNeverLowered) {
  auto& dungeons = Begin();
  (void)dungeons.GetDungeonStatsMultiplier("lair");
  dungeons.TryDecreaseMonsterStatsMultiplier("lair");
  EXPECT_FLOAT_EQ(dungeons.GetDungeonStatsMultiplier("lair"), 1.0f);
  dungeons.TryDecreaseMonsterStatsMultiplier("unknown");
  EXPECT_FALSE(dungeons.IsAvailableDungeon("unknown"));
  EXPECT_EQ(dungeons.GetTimeToDungeonActivation("unknown"), 0);
  // The one entry is the lair's; three calls with the unknown id added none.
  EXPECT_TRUE(dungeons.State().DungeonsStates.size() == 1u) << "undefined ids are not looked up";
}

TEST_F(DungeonsManagerTest, TheFirstLookupOfANewIdAnswersTheDefaultsAndAddsExactlyOneEntry) {
  auto& dungeons = Begin();
  EXPECT_FLOAT_EQ(dungeons.GetDungeonStatsMultiplier("crypt"), 1.0f);
  ASSERT_EQ(dungeons.State().DungeonsStates.size(), 1u);
  // Compares the whole state, so every field besides Id must still have its default.
  EXPECT_EQ(dungeons.State().DungeonsStates[0], (CL::Dungeons::DungeonState{.Id = "crypt"}));
  EXPECT_EQ(dungeons.GetDungeonCompletingCount("crypt"), 0);
  EXPECT_TRUE(dungeons.IsNewDifficultyShowed("crypt"));
  EXPECT_EQ(dungeons.State().DungeonsStates.size(), 1u);
}

TEST_F(DungeonsManagerTest, ACompletionOfADungeonNotSeenBeforeIsCountedAndSaved) {
  {
    auto& dungeons = Begin();
    // The completion is the first call to touch the lair, so it has to create the entry as well as
    // count: 1.0 + 0.2 = 1.2, one completion.
    dungeons.IncreaseDungeonMonstersStatsMultiplier("lair");
  }
  auto& dungeons = Again();
  EXPECT_EQ(dungeons.GetDungeonCompletingCount("lair"), 1);
  EXPECT_FLOAT_EQ(dungeons.GetDungeonStatsMultiplier("lair"), 1.2f);
  EXPECT_EQ(dungeons.State().DungeonsStates.size(), 1u);
}

TEST_F(DungeonsManagerTest, WithoutDefinitionsNoDungeonIsAvailable) {
  // Start without a text leaves out the dungeons record, and both queries must then answer quietly
  // instead of failing.
  auto& dungeons = *Start().Get<DungeonsManager>();
  EXPECT_FALSE(dungeons.IsAvailableDungeon("crypt"));
  EXPECT_EQ(dungeons.GetTimeToDungeonActivation("crypt"), 0);
}

}  // namespace
