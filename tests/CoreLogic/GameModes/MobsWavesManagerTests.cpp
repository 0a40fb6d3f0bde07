// The mob-wave arena's rules over the progression rules: the reward of a run and of its group, the level
// gate of the next wave, the try flags, the checkpoint's one step and the definitions check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
namespace CL = TW::RH::CoreLogic;
using CL::Currency::CurrencyType;
using CL::GameModes::MobsWave::MobsWavesManager;

// A key given twice keeps its last amount. Keys differ by case, so "Soft" and "soft" are two
// entries.
MobsWavesManager::RewardMap Reward(std::initializer_list<std::pair<std::string, int32_t>> pairs) {
  MobsWavesManager::RewardMap map;
  for (const auto& [key, amount] : pairs) map.insert_or_assign(key, amount);
  return map;
}

// Adds a waves record to the progression definitions. The record is passed as bare members,
// without outer braces, because the type field is written in front of it.
std::string WithWaves(const std::string& record) {
  std::string text(kProgressionRulesDefinitions);
  const std::string end = "}]}";
  // The last "}]}" closes the final record, the array and the document. It is replaced by the end
  // of that record, the new one and the same closing; searching from the back skips equal text
  // deeper inside.
  text.replace(text.rfind(end), end.size(),
               R"(},{"$type":"CoreLogic.GameModes.MobsWave.Data.MobsWavesDataContainer",)" + record + "}]}");
  return text;
}

// Levels 1, 1, 2; offers of 5 hard for 100 soft (loser) and 10 hard for 300 soft (winner).
const std::string kWaves = WithWaves(R"(
  "commonData":{"formulaConst":5,"loserOfferCurrency":1,"loserOfferCost":5,)"
                                     R"("loserOfferReward":{"SoftCurrency":100},
                "winnerOfferCurrency":"Hard","winnerOfferCost":10,"winnerOfferReward":{"SoftCurrency":300}},
  "wavesData":[{"ArenaName":"a","Level":1,"WaveNumber":1,"Mobs":{"mob":2},"Reward":{"Soft":10}},
               {"ArenaName":"a","Level":1,"WaveNumber":2,"Mobs":{"mob":2},"Reward":{"Soft":10}},
               {"ArenaName":"a","Level":2,"WaveNumber":3,"Mobs":{"boss":1},"Reward":{"Hard":2}}])");

// The rewards and battle managers are passed as lazy dependencies over a weak pointer to the
// provider, so creating this manager does not create them at once, and the singleton does not keep
// its own container alive.
void RegisterWaves(CL::Container::ServiceCollection& services) {
  services.AddSingleton<MobsWavesManager>([](CL::Container::ServiceProvider& provider) {
    return std::make_shared<MobsWavesManager>(
        provider.GetRequiredService<CL::StateLoading::IStateProvider>(),
        provider.GetRequiredService<CL::ILog>(), provider.GetRequiredService<CL::Events::EventManager>(),
        provider.GetService<const CL::GameModes::MobsWave::Data::MobsWavesDataContainer>(),
        CL::Container::LazyDependency<CL::Rewards::RewardsManager>(provider.weak_from_this()),
        CL::Container::LazyDependency<CL::BattleLogic::BattleManager>(provider.weak_from_this()));
  });
}
const CL::Container::Assembly kWavesAssembly{"MobsWaves", &RegisterWaves};

class MobsWavesManagerTest : public ProgressionRulesTest {
 protected:
  // Hands the extra registration to the base fixture in the constructor, before a test body can
  // call Start.
  MobsWavesManagerTest() { extra_ = &kWavesAssembly; }
  static MobsWavesManager& Waves(ProgressionRules& rules) { return *rules.Get<MobsWavesManager>(); }
};

TEST_F(MobsWavesManagerTest, AWaveRewardAddedTwiceBecomesLootByKindAndAnUnknownKeyIsIgnored) {
  auto& waves = Waves(Start(kWaves));
  // The amounts of both calls add up by key: Soft 10 + 10 becomes 20 Crystals and Hard 2 + 2
  // becomes 4 Gold. The lower-case "soft" matches no currency and adds nothing to the loot.
  waves.AddReward(Reward({{"Soft", 10}, {"Hard", 2}, {"soft", 7}}));
  waves.AddReward(Reward({{"Soft", 10}, {"Hard", 2}, {"Souls", 1}, {"Amethyst", 3}}));
  for (const auto& loot : {waves.GetWavesGroupLoot(), waves.GetExtraLoot()}) {
    EXPECT_EQ(loot.Crystals, 20.0f);
    EXPECT_EQ(loot.Gold, 4);
    EXPECT_EQ(loot.Souls, 1);
    EXPECT_EQ(loot.Amethysts, 3);
    EXPECT_EQ(loot.Experience, 0.0f);
    EXPECT_TRUE(loot.LootObjects.empty());
  }
  EXPECT_EQ(waves.CollectedReward().at("soft"), 7) << "kept in the map, skipped as loot";
}

// An added reward goes into two sums, one for the run and one for the group of waves.
// ResetCollectedReward clears the first alone, StartRun clears both.
TEST_F(MobsWavesManagerTest, ResettingTheRunKeepsTheGroupAndARunStartForfeitsBoth) {
  auto& waves = Waves(Start(kWaves));
  waves.AddReward(Reward({{"Soft", 10}}));
  waves.ResetCollectedReward();
  EXPECT_TRUE(waves.CollectedReward().empty());
  EXPECT_EQ(waves.GetWavesGroupLoot().Crystals, 10.0f);
  waves.StartRun();
  EXPECT_TRUE(waves.CollectedReward().empty());
  EXPECT_EQ(waves.GetWavesGroupLoot().Crystals, 0.0f) << "a group left by a run ended by death is never paid";
}

TEST_F(MobsWavesManagerTest, TheNextWaveIsOpenWhenANotBankedWaveIsWithinTheHerosLevel) {
  // Wave levels are 1, 1 and 2. Banked 1 with hero 1 is closed, as the level-2 wave remains;
  // banked 2 is closed for any hero, as no wave is left. The needed level is 2 for hero 1, the
  // next wave level above the hero, and the hero's own level when no wave lies above it, as with 5
  // for hero 5.
  const struct {
    int32_t banked;
    int32_t hero;
    bool open;
    int32_t needed;
  } cases[] = {{0, 1, true, 2}, {2, 3, false, 3}, {1, 1, false, 2}, {1, 2, true, 2}, {0, 5, true, 5}};
  auto& waves = Waves(Start(kWaves));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "banked " << c.banked << ", hero " << c.hero);
    waves.SetMaxAchievedLevel(c.banked);
    // Starts at -1, which no case expects, so a call that leaves the output untouched fails.
    int32_t needed = -1;
    EXPECT_EQ(waves.IsEnoughCharacterLevelToNextWave(c.hero, needed), c.open);
    EXPECT_EQ(needed, c.needed);
  }
  // Banking level 1 covers two of the three waves; completion needs the highest level in the list,
  // 2.
  waves.SetMaxAchievedLevel(1);
  EXPECT_FALSE(waves.AllWavesCompleted());
  waves.SetMaxAchievedLevel(2);
  EXPECT_TRUE(waves.AllWavesCompleted());
}

// The inner block ends the life of the first reference before Restart replaces the rules it points
// into. The last end was a loss, so after the restart the success set earlier must not come back.
TEST_F(MobsWavesManagerTest, TheTryFlagsFollowTheLastEndAndSurviveARestart) {
  {
    auto& waves = Waves(Start(kWaves));
    EXPECT_FALSE(waves.IsAlreadyPlayed());
    waves.SetSuccessTry();
    EXPECT_TRUE(waves.IsLastTrySuccessful());
    waves.SetLoseTry();
    EXPECT_TRUE(waves.IsAlreadyPlayed());
    EXPECT_FALSE(waves.IsLastTrySuccessful());
  }
  auto& waves = Waves(Restart(kWaves));
  EXPECT_TRUE(waves.IsAlreadyPlayed());
  EXPECT_FALSE(waves.IsLastTrySuccessful());
}

// The level and the payment reach the save together: a restart right after the checkpoint has both.
TEST_F(MobsWavesManagerTest, ACheckpointBanksPaysTheGroupOnceAndSavesAndADeathForfeitsTheGroup) {
  {
    auto& rules = Start(kWaves);
    auto& waves = Waves(rules);
    waves.StartRun();
    waves.AddReward(Reward({{"Soft", 10}, {"Hard", 2}}));
    const int64_t soft = rules.Wallet().GetCurrencyAmount(CurrencyType::Soft);
    const int64_t hard = rules.Wallet().GetCurrencyAmount(CurrencyType::Hard);
    // Pays the group's loot into the wallet, returns what was paid, empties the group and banks
    // level 1. The emptied group is what keeps a later checkpoint from paying the same waves
    // again.
    const auto paid = waves.CompleteCheckpoint(1);
    EXPECT_EQ(paid.Crystals, 10.0f);
    EXPECT_EQ(paid.Gold, 2);
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 10);
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), hard + 2);
    EXPECT_EQ(waves.GetWavesGroupLoot().Crystals, 0.0f);
    EXPECT_EQ(waves.GetExtraLoot().Crystals, 10.0f) << "the run's reward stays for the extra payment";
    EXPECT_TRUE(waves.IsLastTrySuccessful());
    // The store is read before any restart, so the text found here can only come from the
    // checkpoint's own save.
    const auto saved = store->texts.find(std::string(MobsWavesManager::kFullTypeName));
    ASSERT_NE(saved, store->texts.end()) << "written by the checkpoint itself";
    EXPECT_NE(saved->second.find("\"MaxAchievedLevel\":1"), std::string::npos) << saved->second;
    // The extra payment uses the run's sum, which the checkpoint left alone: 2 hard from the
    // checkpoint and 2 more here make the 4 checked next.
    EXPECT_EQ(waves.CollectExtraReward().Gold, 2);
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), hard + 4);
    // A new reward after the checkpoint, still unpaid when the run fails: the group drops to 0,
    // the wallet does not move, and the banked level 1 remains after the restart.
    waves.AddReward(Reward({{"Soft", 50}}));
    const int64_t before = rules.Wallet().GetCurrencyAmount(CurrencyType::Soft);
    waves.FailRun();
    EXPECT_EQ(waves.GetWavesGroupLoot().Crystals, 0.0f);
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), before);
    EXPECT_FALSE(waves.IsLastTrySuccessful());
  }
  auto& waves = Waves(Restart(kWaves));
  EXPECT_EQ(waves.MaxAchievedLevel(), 1);
}

// The developer's shortcut banks any level, below the banked one too, and a restart keeps it.
TEST_F(MobsWavesManagerTest, TheCheatBanksTheGivenLevelWhateverWasBankedBefore) {
  {
    auto& waves = Waves(Start(kWaves));
    waves.Cheat_SetMobsWaveFromLevel(2);
    EXPECT_TRUE(waves.AllWavesCompleted());
    int32_t needed = 0;
    EXPECT_FALSE(waves.IsEnoughCharacterLevelToNextWave(5, needed)) << "no wave left to open";
    // Lowers the banked level from 2 to 1. A rule that kept the higher of the two would leave the
    // level-2 wave closed.
    waves.Cheat_SetMobsWaveFromLevel(1);
    EXPECT_FALSE(waves.IsEnoughCharacterLevelToNextWave(1, needed));
    EXPECT_EQ(needed, 2) << "the level-2 wave is open again, for a hero of level 2";
    EXPECT_TRUE(waves.IsEnoughCharacterLevelToNextWave(2, needed));
  }
  EXPECT_EQ(Waves(Restart(kWaves)).MaxAchievedLevel(), 1);
}

TEST_F(MobsWavesManagerTest, TheOffersReadTheirCurrencyByNumberOrNameAndCreditTheirReward) {
  auto& rules = Start(kWaves);
  auto& waves = Waves(rules);
  // The loser's currency is written as the number 1 and the winner's as the name "Hard"; both must
  // read as the same currency.
  EXPECT_EQ(waves.GetLoserOfferData(), std::make_pair(CurrencyType::Hard, 5));
  EXPECT_EQ(waves.GetWinnerOfferData(), std::make_pair(CurrencyType::Hard, 10));
  EXPECT_EQ(waves.GetFormulaConst(), 5.0f);
  const int64_t soft = rules.Wallet().GetCurrencyAmount(CurrencyType::Soft);
  ASSERT_NE(waves.ApplyWinnerOfferReward(), nullptr);
  ASSERT_NE(waves.ApplyLoserOfferReward(), nullptr);
  // 300 from the winner's offer and 100 from the loser's make 400.
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 400);
}

TEST_F(MobsWavesManagerTest, TheCheckReportsAListThatIsNoMultipleOfFiveAndABossWaveOfTwoEnemies) {
  // Six waves are no multiple of five, which gives the issue under "wavesData". Wave 5 has two
  // enemies, a and b, which gives the issue under its wave number.
  auto& rules = Start(WithWaves(R"("commonData":{},"wavesData":[
    {"Level":1,"WaveNumber":1,"Mobs":{"a":1}},{"Level":1,"WaveNumber":2,"Mobs":{"a":1}},
    {"Level":1,"WaveNumber":3,"Mobs":{"a":1}},{"Level":1,"WaveNumber":4,"Mobs":{"a":1}},
    {"Level":1,"WaveNumber":5,"Mobs":{"a":1,"b":1}},{"Level":2,"WaveNumber":6,"Mobs":{"a":1}}])"));
  const auto data = rules.Get<const CL::GameModes::MobsWave::Data::MobsWavesDataContainer>();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->Issues.size(), 2u);
  EXPECT_EQ(data->Issues[0].Id, "wavesData");
  EXPECT_EQ(data->Issues[1].Id, "5");
  EXPECT_EQ(data->WavesData.size(), 6u) << "reported, kept";
  // Three waves are no multiple of five either, and the manager still holds the full list.
  EXPECT_TRUE(Waves(Start(kWaves)).WavesData().size() == 3u);
}

}  // namespace
