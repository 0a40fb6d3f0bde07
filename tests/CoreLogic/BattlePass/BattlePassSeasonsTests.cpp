// The battle pass over the rules container: seasons by their dates, experience and levels, bought
// levels and passes, the rewards of both tracks, leftovers of ended seasons and what a restart keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattlePassRules.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "EventRecorder.h"
#include "TestPaths.h"

#include <fstream>
#include <iterator>

namespace TW::RH::Tests::BattlePass {
namespace {

using CL::Currency::CurrencyType;
using CL::TimeManagement::Timestamp;
using Status = BP::BattlePassRewardStatus;
using Ints = std::vector<int32_t>;

// The store and the device belong to the fixture and outlive each set of rules, which lets a
// second start read what the first one saved. A test that needs a new player replaces the store
// before it starts.
class BattlePassSeasons : public ::testing::Test {
 protected:
  std::unique_ptr<QuestRules> Start(int64_t now, const SeasonParts& parts = {}) {
    return std::make_unique<QuestRules>(BattlePassDefinitions(parts), store, device, now,
                                        &kBattlePassAssembly);
  }
  // Quits, moves the clock and starts again from the saved files.
  std::unique_ptr<QuestRules> Restart(std::unique_ptr<QuestRules>& rules, int64_t now,
                                      const SeasonParts& parts = {}) {
    // The order matters: progress is saved while the old rules still live, and they are destroyed
    // before new ones read the same store. References to the old manager, state or wallet are
    // invalid afterwards, so the tests fetch them again.
    store->Save(false, nullptr);
    rules.reset();
    return Start(now, parts);
  }
  static BP::BattlePassManager& Pass(QuestRules& rules) { return *rules.Get<BP::BattlePassManager>(); }
  // A reference to the live state and not a snapshot: later calls on the same rules show through
  // it.
  static const BP::BattlePassProcessorState& State(QuestRules& rules) {
    return Pass(rules).Processor().State();
  }
  static CL::Currency::CurrencyManager& Wallet(QuestRules& rules) {
    return *rules.Get<CL::Currency::CurrencyManager>();
  }
  // The index is a position in the list sorted by level, and one past the end throws. There must
  // be an active season. The season owns the reward, so the pointer is good only as long as these
  // rules are.
  static const BP::DefaultBattlePassReward* Free(QuestRules& rules, size_t index) {
    return Pass(rules).Processor().ActiveSeason()->FreeRewards().at(index).get();
  }
  static const BP::DefaultBattlePassReward* Premium(QuestRules& rules, size_t index) {
    return Pass(rules).Processor().ActiveSeason()->PremiumRewards().at(index).get();
  }
  // Tells just whether the claim was accepted. The granted items are dropped, so what was paid is
  // checked on the wallet.
  static bool Take(QuestRules& rules, const BP::IBattlePassReward* reward) {
    std::shared_ptr<CL::Rewards::RewardItems> items;
    return Pass(rules).TryTakeReward(reward, items);
  }

  ProgressionDevice device;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
};

// A season includes its start and excludes its end, so at the shared boundary exactly one of the
// two is active.
TEST_F(BattlePassSeasons, TheSeasonIsPickedByItsDatesAtStartUp) {
  // The next check is the moment at which the active season can change: the coming start while
  // none is active, the end while one runs, and the end of time when no season is left.
  struct Case {
    const char* name;
    int64_t now;
    const char* active;  // "" for none
    int64_t nextCheck;
  };
  const std::vector<Case> cases = {
      {"before the first", kSeasonOneStart - 1, "", kSeasonOneStart},
      {"the first starts exactly now", kSeasonOneStart, "s1", kSeasonTwoStart},
      // The first ends exactly as the second starts: it is not picked again.
      {"the first ends exactly now", kSeasonTwoStart, "s2", kSeasonTwoEnd},
      {"after the last", kSeasonTwoEnd, "", Timestamp::EndOfTime.value},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case, or the season saved by the case before would take part in the
    // choice.
    store = std::make_shared<TextStateProvider>();
    auto rules = Start(c.now);
    auto& pass = Pass(*rules);
    EXPECT_EQ(pass.IsActive(), std::string(c.active) != "");
    EXPECT_EQ(State(*rules).SeasonId.value_or(""), c.active);
    EXPECT_EQ(pass.NextCheckTime().value, c.nextCheck);
  }
}

TEST_F(BattlePassSeasons, ASeasonEndedWhileClosedIsFinishedSilentlyWithItsLeftovers) {
  auto rules = Start(kSeasonOneStart);
  // 150 points at 100 a level reach level 1, which opens indexes 0 and 1.
  Pass(*rules).AddExperience(150);
  EXPECT_EQ(State(*rules).NotTakenFreeRewards, (Ints{0, 1}));
  rules = Restart(rules, kSeasonTwoStart + kHourMs);
  // Attached after the restart has finished, so it records what the ticks below send and nothing
  // from the start-up itself.
  EventRecorder<BP::Events::BattlePassStartedEvent, BP::Events::BattlePassFinishedEvent,
                BP::Events::BattlePassHasRewardsFromFinishedEvent>
      events(*rules->bus);
  const auto& state = State(*rules);
  EXPECT_EQ(state.SeasonId, "s2");
  EXPECT_EQ(state.Experience, 0);
  // Index 0 is open without any experience, so even an untouched season has one reward to leave
  // behind.
  EXPECT_EQ(state.NotTakenFreeRewards, (Ints{0}));
  ASSERT_TRUE(state.FinishedBattlePassRewards);
  EXPECT_EQ(state.FinishedBattlePassRewards->SeasonId, "s1");
  EXPECT_EQ(state.FinishedBattlePassRewards->NotTakenFreeRewards, (Ints{0, 1}));
  // The list is absent and not just empty when the pass was not bought.
  EXPECT_FALSE(state.FinishedBattlePassRewards->NotTakenPremiumRewards) << "no premium, no premium leftovers";
  EXPECT_EQ(Pass(*rules).NextCheckTime().value, kSeasonTwoEnd);
  // Two hours in is well before the next check time, so the tick returns without any effect.
  Pass(*rules).Tick(Timestamp(kSeasonTwoStart + 2 * kHourMs));
  EXPECT_EQ(events.Count(), 0u) << "nothing to check before the second's end";

  // The second ends on a tick: its leftovers replace the first's, which are paid first.
  const int64_t soft = Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft);
  // One tick does two things in order: it pays the waiting leftovers of the first season, 2 x 10
  // soft, and then stores those of the second. The other way round, the first season's record
  // would be overwritten unpaid.
  Pass(*rules).Tick(Timestamp(kSeasonTwoEnd));
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft + 20) << "two free rewards of 10 soft";
  EXPECT_EQ(events.Of<BP::Events::BattlePassHasRewardsFromFinishedEvent>().size(), 1u);
  EXPECT_EQ(events.Of<BP::Events::BattlePassFinishedEvent>().size(), 1u);
  // No third season follows, so a finish comes without a start.
  EXPECT_EQ(events.Of<BP::Events::BattlePassStartedEvent>().size(), 0u);
  ASSERT_TRUE(State(*rules).FinishedBattlePassRewards);
  EXPECT_EQ(State(*rules).FinishedBattlePassRewards->SeasonId, "s2");
  EXPECT_EQ(Pass(*rules).NextCheckTime(), Timestamp::EndOfTime);

  // Collected once; the record goes, and a restart pays nothing again.
  std::shared_ptr<CL::Rewards::RewardItems> items;
  // Index 0 of the second season pays 10 more, which brings the total to 30 above the amount read
  // before the tick.
  EXPECT_TRUE(Pass(*rules).TryTakeFinishedBattlePassReward(items));
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft + 30);
  EXPECT_FALSE(Pass(*rules).TryTakeFinishedBattlePassReward(items));
  rules = Restart(rules, kSeasonTwoEnd + kHourMs);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft + 30);
  EXPECT_FALSE(State(*rules).FinishedBattlePassRewards);
}

// Experience is followed up to its cap. Besides the level it moves the open indexes on both tracks
// and, past the last default level, the number of additional rewards.
TEST_F(BattlePassSeasons, ExperienceOpensLevelsAndClampsAtTheLastAdditionalLevel) {
  auto rules = Start(kSeasonOneStart);
  EventRecorder<BP::Events::BattlePassLevelGotEvent, BP::Events::BattlePassExperienceChangedEvent,
                BP::Events::BattlePassRewardsAmountChangedEvent>
      events(*rules->bus);
  auto& pass = Pass(*rules);
  auto& processor = pass.Processor();
  // Index 0 is open at once on both tracks.
  EXPECT_EQ(processor.GetStatusForReward(Free(*rules, 0)), Status::ReadyToTake);
  EXPECT_EQ(processor.GetStatusForReward(Free(*rules, 1)), Status::Disabled);
  EXPECT_EQ(Free(*rules, 1)->Icon(), "free_1") << "rows are ordered by level";

  // 250 points are two full levels of 100 with 50 left over.
  pass.AddExperience(250);
  EXPECT_EQ(processor.SeasonLevel(), 2);
  EXPECT_EQ(processor.CurrentLevelExperience(), 50);
  EXPECT_EQ(events.Of<BP::Events::BattlePassLevelGotEvent>().back().Level, 2);
  EXPECT_EQ(State(*rules).NotTakenPremiumRewards, (Ints{0, 1, 2})) << "premium indexes open without premium";

  // Past the default track: 400 + 2 x 50 is the most; A x E = L lifts the level to N.
  pass.AddExperience(10'000);
  // Index 0 is free, so five rows need four levels of 100, and two additional levels of 50 follow:
  // 400 + 100 = 500. The rest of the 10,000 is lost.
  EXPECT_EQ(processor.CurrentExperience(), 500);
  // The level is still counted in steps of 100, so the 100 points of additional levels lift it
  // from 4 to 5. That opens index 5 although the rows end at index 4.
  EXPECT_EQ(processor.SeasonLevel(), 5);
  EXPECT_EQ(State(*rules).NotTakenFreeRewards, (Ints{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(State(*rules).AvailableAdditionalRewards, 2);
  // Past the default track a level costs the additional 50 and no longer 100.
  EXPECT_EQ(processor.CurrentLevelRequiredExperience(), 50);
  // Remembered so that the next two calls, a gain at the cap and a negative amount, can be shown
  // to send no event.
  const auto count = events.Count();
  pass.AddExperience(1);
  pass.AddExperience(-5);
  EXPECT_EQ(events.Count(), count) << "a full season changes nothing";
}

TEST_F(BattlePassSeasons, ABoughtLevelKeepsTheProgressInsideTheLevelAndCostsTheTruncatedPrice) {
  auto rules = Start(kSeasonOneStart);
  auto& pass = Pass(*rules);
  auto& wallet = Wallet(*rules);
  // Enough hard currency for the purchase, so that a refusal further down is not for lack of
  // money.
  wallet.AddCurrencyAmount(CurrencyType::Hard, 100, nullptr);
  const int64_t hard = wallet.GetCurrencyAmount(CurrencyType::Hard);
  pass.AddExperience(30);
  EXPECT_EQ(pass.Processor().CalculateNextLevelHardPrice(), 33) << "float(0.333 x 100) truncated";
  EventRecorder<BP::Events::BattlePassUpgradeLevelBuyEvent> bought(*rules->bus);
  // Buying adds a whole level of 100 points and does not round up to the next boundary: 30 becomes
  // 130 and the 30 inside the level stays.
  pass.TryToBuyNextBattlePassLevel();
  EXPECT_EQ(pass.Processor().CurrentExperience(), 130);
  EXPECT_EQ(pass.Processor().CurrentLevelExperience(), 30);
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Hard), hard - 33);
  ASSERT_EQ(bought.Of<BP::Events::BattlePassUpgradeLevelBuyEvent>().size(), 1u);
  EXPECT_EQ(bought.Of<BP::Events::BattlePassUpgradeLevelBuyEvent>()[0],
            (BP::Events::BattlePassUpgradeLevelBuyEvent{1, 33, false}));

  // From L x (N - 1) on, buying is refused.
  pass.AddExperience(270);
  EXPECT_EQ(pass.Processor().CurrentExperience(), 400);
  EXPECT_FALSE(pass.Processor().CanBuyNextLevel());
  EXPECT_EQ(pass.Processor().CalculateNextLevelHardPrice(), 0);
  pass.TryToBuyNextBattlePassLevel();
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Hard), hard - 33);

  // Without the hard currency nothing happens.
  rules = Restart(rules, kSeasonOneStart);
  // Fetched again, because the restart destroyed the rules that the earlier pass and wallet
  // references point into.
  auto& poor = Wallet(*rules);
  ASSERT_TRUE(poor.TryToSpendCurrency(CurrencyType::Hard, poor.GetCurrencyAmount(CurrencyType::Hard)));
  Pass(*rules).TryToBuyNextBattlePassLevel();
  EXPECT_EQ(Pass(*rules).Processor().CurrentExperience(), 400);
}

TEST_F(BattlePassSeasons, APassBoughtWithoutASeasonWaitsForTheNextStart) {
  // An hour before the first season, so a purchase has nothing to unlock yet.
  auto rules = Start(kSeasonOneStart - kHourMs);
  EventRecorder<BP::Events::BattlePassPurchaseProcessedEvent, BP::Events::BattlePassStartedEvent> events(
      *rules->bus);
  // An in-app id that belongs to no season is ignored and does not count as a bought pass.
  Pass(*rules).ApplyDelayedPurchase("bp_unknown");
  EXPECT_EQ(State(*rules).PremiumBoughtCount, 0);
  // Without an active season a successful purchase only raises the count. Premium stays off until
  // a season can use it.
  Pass(*rules).ProcessBattlePassPurchase(true);
  EXPECT_EQ(State(*rules).PremiumBoughtCount, 1);
  EXPECT_FALSE(State(*rules).IsPremiumEnabled);
  // Still one millisecond before the start, so the count of 1 can only come from the save.
  rules = Restart(rules, kSeasonOneStart - 1);
  EXPECT_EQ(State(*rules).PremiumBoughtCount, 1);
  // The starting season uses up the waiting pass: the count goes from 1 to 0 as premium is
  // switched on. The notification flag is set in the same step.
  Pass(*rules).Tick(Timestamp(kSeasonOneStart));
  EXPECT_TRUE(State(*rules).IsPremiumEnabled);
  EXPECT_TRUE(State(*rules).IsNotificationShowed);
  EXPECT_EQ(State(*rules).PremiumBoughtCount, 0);
  EXPECT_TRUE(Pass(*rules).HasBoughtBattlePass());
  EXPECT_FALSE(Pass(*rules).IsAvailableForPurchase());
}

TEST_F(BattlePassSeasons, APassOfAnEndedSeasonDeliveredLateUnlocksTheCurrentOne) {
  auto rules = Start(kSeasonTwoStart + kHourMs);
  // The id names the first season while the second is running. The purchase is not lost: it goes
  // to the season that is active when it arrives.
  Pass(*rules).ApplyDelayedPurchase("bp_s1");
  EXPECT_TRUE(State(*rules).IsPremiumEnabled);
  Pass(*rules).ProcessBattlePassPurchase(false);
  EXPECT_EQ(State(*rules).PremiumBoughtCount, 0) << "a failed purchase changes nothing";
}

// The window includes its edge: with exactly three days left the promotion shows, one millisecond
// earlier it does not.
TEST_F(BattlePassSeasons, TheFinishPromotionComesInsideTheLastThreeDays) {
  const struct {
    int64_t now;
    bool finish;
  } cases[] = {{kSeasonTwoStart - 3 * kDayMs - 1, false}, {kSeasonTwoStart - 3 * kDayMs, true}};
  for (const auto& c : cases) {
    // Each case buys the pass, so a new store keeps the second case from starting with premium.
    store = std::make_shared<TextStateProvider>();
    auto rules = Start(c.now);
    EXPECT_EQ(Pass(*rules).Processor().CanShowFinishPromo(Timestamp(c.now)), c.finish);
    EXPECT_EQ(Pass(*rules).GetTimeLeft(), kSeasonTwoStart - c.now);
    EXPECT_TRUE(Pass(*rules).NeedToOpenPromoWindow()) << "the start promotion is never marked as shown here";
    // Once premium is bought there is nothing left to promote, and the window stays closed even
    // inside the last three days.
    Pass(*rules).ProcessBattlePassPurchase(true);
    EXPECT_FALSE(Pass(*rules).NeedToOpenPromoWindow());
  }
}

TEST_F(BattlePassSeasons, FreeAndPremiumRewardsAreClaimedOnceAndStayClaimedAfterARestart) {
  auto rules = Start(kSeasonOneStart);
  auto& wallet = Wallet(*rules);
  const int64_t soft = wallet.GetCurrencyAmount(CurrencyType::Soft);
  const int64_t hard = wallet.GetCurrencyAmount(CurrencyType::Hard);
  // 200 points reach level 2, so indexes 0 to 2 are open on both tracks, though the premium ones
  // cannot be claimed yet.
  Pass(*rules).AddExperience(200);
  auto& processor = Pass(*rules).Processor();
  EXPECT_EQ(processor.GetStatusForReward(Premium(*rules, 1)), Status::Disabled) << "premium locked";
  EXPECT_FALSE(Take(*rules, Premium(*rules, 1)));
  EXPECT_TRUE(Take(*rules, Free(*rules, 1)));
  EXPECT_FALSE(Take(*rules, Free(*rules, 1))) << "a second claim";
  EXPECT_EQ(processor.GetStatusForReward(Free(*rules, 1)), Status::Taken);
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Soft), soft + 10);

  // The purchase works backwards as well: the premium rewards of levels already reached become
  // claimable at once. Index 3 would need 300 points and stays disabled.
  Pass(*rules).ProcessBattlePassPurchase(true);
  for (size_t i = 0; i <= 2; ++i)
    EXPECT_EQ(processor.GetStatusForReward(Premium(*rules, i)), Status::ReadyToTake) << i;
  EXPECT_EQ(processor.GetStatusForReward(Premium(*rules, 3)), Status::Disabled);
  EventRecorder<BP::Events::BattlePassRewardReceivedEvent> received(*rules->bus);
  EXPECT_TRUE(Take(*rules, Premium(*rules, 2)));
  ASSERT_EQ(received.Of<BP::Events::BattlePassRewardReceivedEvent>().size(), 1u);
  EXPECT_FALSE(received.Of<BP::Events::BattlePassRewardReceivedEvent>()[0].IsFreeReward);
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Hard), hard + 3);

  rules = Restart(rules, kSeasonOneStart + kHourMs);
  // The amounts are the same as before the restart, so loading neither pays a reward again nor
  // loses it.
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft + 10);
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Hard), hard + 3);
  EXPECT_FALSE(Take(*rules, Free(*rules, 1)));
  EXPECT_FALSE(Take(*rules, Premium(*rules, 2)));
  // Index 2 was claimed and is gone from the list; 0 and 1 are still waiting.
  EXPECT_EQ(State(*rules).NotTakenPremiumRewards, (Ints{0, 1}));

  // A reward object of another season is refused.
  rules = Restart(rules, kSeasonTwoStart + kHourMs);
  // The first season is over but still defined, so its reward objects exist. A claim has to check
  // which season a reward belongs to, since its index alone would also fit the active one.
  const auto& first = *Pass(*rules).Processor().Seasons().front();
  EXPECT_FALSE(Take(*rules, first.FreeRewards()[0].get()));
  EXPECT_EQ(Pass(*rules).Processor().GetStatusForReward(first.FreeRewards()[0].get()), Status::Undefined);
}

TEST_F(BattlePassSeasons, AdditionalLevelsAndTheIndexPastTheLastRow) {
  auto rules = Start(kSeasonOneStart);
  // Bought before the experience is added, so premium applies to the whole track and to the
  // additional rewards.
  Pass(*rules).ProcessBattlePassPurchase(true);
  Pass(*rules).AddExperience(500);
  auto& processor = Pass(*rules).Processor();
  EXPECT_TRUE(processor.IsAdditionalRewardEnabled());
  // One reward object stands for all additional levels, so it is claimed by count and not by
  // index: two levels allow two claims of the same object.
  const auto& additional = processor.ActiveSeason()->AdditionalReward();
  EventRecorder<BP::Events::BattlePassAdditionalRewardReceivedEvent> received(*rules->bus);
  EXPECT_TRUE(Take(*rules, &additional));
  EXPECT_TRUE(Take(*rules, &additional));
  EXPECT_FALSE(Take(*rules, &additional)) << "two additional levels, two draws";
  ASSERT_EQ(received.Of<BP::Events::BattlePassAdditionalRewardReceivedEvent>().size(), 2u);
  // The number starts at 1, so the second claim reports 2.
  EXPECT_EQ(received.Of<BP::Events::BattlePassAdditionalRewardReceivedEvent>()[1].RewardNumber, 2);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(Take(*rules, Free(*rules, i)));
    EXPECT_TRUE(Take(*rules, Premium(*rules, i)));
  }
  // Index 5 has no row on either track: it stays in the lists and counts for nothing, so the badge
  // goes out.
  EXPECT_EQ(State(*rules).NotTakenFreeRewards, (Ints{5}));
  EXPECT_EQ(State(*rules).NotTakenPremiumRewards, (Ints{5}));
  EXPECT_FALSE(processor.HasAvailableRewards());

  // At the end it leaves nothing to collect.
  EventRecorder<BP::Events::BattlePassHasRewardsFromFinishedEvent> leftovers(*rules->bus);
  // The clock moves past the first season's end inside the same run, so this goes through the tick
  // and not through a start.
  Pass(*rules).Tick(Timestamp(kSeasonTwoStart));
  EXPECT_FALSE(State(*rules).FinishedBattlePassRewards);
  EXPECT_EQ(leftovers.Count(), 0u);
  std::shared_ptr<CL::Rewards::RewardItems> items;
  // With no record kept, collecting answers false instead of paying an empty reward.
  EXPECT_FALSE(Pass(*rules).TryTakeFinishedBattlePassReward(items));
}

// At level 5 index 5 is open but has no row. It must not light the badge, and it must not be
// carried into the record of an ended season.
TEST_F(BattlePassSeasons, ALevelWithoutARowLightsNothingAndIsLeftOutOfTheLeftovers) {
  auto rules = Start(kSeasonOneStart);
  Pass(*rules).AddExperience(500);
  auto& processor = Pass(*rules).Processor();
  ASSERT_EQ(processor.SeasonLevel(), 5);
  // After four claims index 4 is left and there is still something to take. After five only the
  // rowless index 5 remains, so the answer changes to false.
  const struct {
    size_t taken;  // free rewards claimed, from index 0
    bool available;
  } cases[] = {{0, true}, {4, true}, {5, false}};
  // Carried over from case to case, so each case claims just the rows still missing: none, then
  // four, then one.
  size_t claimed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taken);
    for (; claimed < c.taken; ++claimed) ASSERT_TRUE(Take(*rules, Free(*rules, claimed)));
    EXPECT_EQ(processor.HasAvailableRewards(), c.available);
  }
  EXPECT_FALSE(processor.IsPremiumSeason()) << "the premium rows count only with premium";

  // A new player's season with one row left untaken: the record holds only that index.
  rules.reset();
  // Replaced after the old rules are gone, so the new ones start without the claims made above.
  store = std::make_shared<TextStateProvider>();
  rules = Start(kSeasonOneStart);
  Pass(*rules).AddExperience(500);
  for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(Take(*rules, Free(*rules, i)));
  rules = Restart(rules, kSeasonTwoStart);
  ASSERT_TRUE(State(*rules).FinishedBattlePassRewards);
  // Indexes 4 and 5 were both untaken at the end, and only the one with a row is kept.
  EXPECT_EQ(State(*rules).FinishedBattlePassRewards->NotTakenFreeRewards, (Ints{4}));
}

TEST_F(BattlePassSeasons, PremiumLeftoversArePaidWithTheFreeOnes) {
  auto rules = Start(kSeasonOneStart);
  Pass(*rules).ProcessBattlePassPurchase(true);
  // 450 = 4 x 100 + 50, so the track is open to its last row and one additional reward waits.
  Pass(*rules).AddExperience(450);  // level 4 and one additional level
  rules = Restart(rules, kSeasonTwoStart);
  // Refers into the state, and the record is removed when it is collected, so it is read only
  // before that.
  const auto& record = *State(*rules).FinishedBattlePassRewards;
  EXPECT_EQ(record.NotTakenPremiumRewards, (Ints{0, 1, 2, 3, 4}));
  EXPECT_EQ(record.AvailableAdditionalRewards, 1);
  // Both amounts are read after the restart, so the differences below come from collecting alone.
  const int64_t soft = Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft);
  const int64_t hard = Wallet(*rules).GetCurrencyAmount(CurrencyType::Hard);
  std::shared_ptr<CL::Rewards::RewardItems> items;
  EXPECT_TRUE(Pass(*rules).TryTakeFinishedBattlePassReward(items));
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Soft), soft + 50);
  // Five premium rows of 3 hard plus one additional reward of 3 make 18. The five free rows paid 5
  // x 10 = 50 soft.
  EXPECT_EQ(Wallet(*rules).GetCurrencyAmount(CurrencyType::Hard), hard + 5 * 3 + 3);
  EXPECT_FALSE(State(*rules).IsPremiumEnabled) << "the pass was for the first season only";
}

TEST_F(BattlePassSeasons, FeaturesAnswerOnlyWithPremiumWhileTheOfferListsThem) {
  auto rules = Start(kSeasonOneStart);
  auto& pass = Pass(*rules);
  // Both start at -1, so that the zeros checked below must have been written by the calls even
  // though the feature is not active.
  int32_t energy = -1;
  float experience = -1.0f;
  EXPECT_FALSE(pass.TryGetEnergyMaxValue(energy));
  EXPECT_EQ(energy, 0);
  pass.TryGetAccountExperienceIncreaseProb(experience);
  EXPECT_EQ(experience, 0.0f);
  EXPECT_FALSE(pass.IsBattleMasterAdsDisabled());
  // The container answers what the season offers whether or not the pass was bought, so an offer
  // window can list it. The getters above also ask for premium.
  EXPECT_TRUE(pass.FeaturesContainer().IsFeatureContainsInActiveSeason(BP::BattlePassFeature::Energy40));
  EXPECT_FALSE(pass.FeaturesContainer().IsFeatureContainsInActiveSeason(BP::BattlePassFeature::TimeReward20));

  pass.ProcessBattlePassPurchase(true);
  EXPECT_TRUE(pass.TryGetEnergyMaxValue(energy));
  // The value comes from the feature the season lists: Energy40 gives a maximum of 40, and
  // accountexp10 gives a probability of 0.1.
  EXPECT_EQ(energy, 40);
  pass.TryGetAccountExperienceIncreaseProb(experience);
  EXPECT_FLOAT_EQ(experience, 0.1f);
  EXPECT_TRUE(pass.IsBattleMasterAdsDisabled());
}

// Joins the two systems: kills complete a quest, and taking the quest's reward must raise the pass
// experience without a direct call to the pass.
TEST_F(BattlePassSeasons, ACompletedDailyQuestRaisesThePassExperience) {
  auto rules = Start(kSeasonOneStart);
  // Three kills complete the quest at position 0 of the shared quest definitions.
  for (int i = 0; i < 3; ++i)
    rules->bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  const auto* quest = rules->Quests().Quests().at(0);
  ASSERT_TRUE(quest);
  rules->Quests().TakeQuestReward(*quest);
  EXPECT_EQ(Pass(*rules).Processor().CurrentExperience(), 60);
  rules = Restart(rules, kSeasonOneStart + kHourMs);
  // Still 60, not 120: the restart keeps the points and does not credit the taken quest again.
  EXPECT_EQ(Pass(*rules).Processor().CurrentExperience(), 60);
}

TEST_F(BattlePassSeasons, ASavedSeasonNoLongerDefinedIsResetAndBoughtPassesStay) {
  auto rules = Start(kSeasonOneStart);
  Pass(*rules).AddExperience(120);
  Pass(*rules).ProcessBattlePassPurchase(true);
  Pass(*rules).ProcessBattlePassPurchase(true);  // a second one waits
  SeasonParts without;
  without.withSeasonOne = false;
  // The saved state names "s1", which the new definitions no longer have. Everything tied to that
  // season is cleared, its premium included, but nothing is moved to the leftovers this test
  // reads.
  rules = Restart(rules, kSeasonOneStart + kHourMs, without);
  const auto& state = State(*rules);
  EXPECT_FALSE(state.SeasonId);
  EXPECT_EQ(state.Experience, 0);
  EXPECT_FALSE(state.IsPremiumEnabled);
  // Two passes were bought: the first was spent on the removed season, and the second was still
  // waiting and stays for the next one.
  EXPECT_EQ(state.PremiumBoughtCount, 1);
  EXPECT_EQ(Pass(*rules).NextCheckTime().value, kSeasonTwoStart);
}

// Faults in the data are collected as issues, and loading goes on. A season that cannot run is
// dropped, while a reward row with an unknown group stays but pays nothing.
TEST(BattlePassDefinitions, SeasonsThatCannotRunAndUnknownGroupsAreReportedAndLeftOut) {
  struct Case {
    SeasonParts parts;
    std::string message;
  };
  // Changes just the fields of season one and the group of its free rows, so season two stays
  // valid as the control.
  auto make = [](std::string one, std::string freeGroup = "g_soft") {
    SeasonParts parts;
    parts.seasonOne = std::move(one);
    parts.freeGroup = std::move(freeGroup);
    return parts;
  };
  // Each case breaks a single field, so exactly one issue is expected: a level cost of 0, a
  // negative additional cost and a feature name that is not known.
  const std::vector<Case> cases = {
      {make(R"("levels_exp":0,"add_levels_exp":50)"),
       R"(BattlePassData "s1": levels_exp 0 is not above 0; the season is left out)"},
      {make(R"("levels_exp":100,"add_levels_exp":-1)"),
       R"(BattlePassData "s1": add_levels_exp -1 is not above 0; the season is left out)"},
      {make(R"("levels_exp":100,"add_levels_exp":50,"features":["Energy50"])"),
       R"(BattlePassData "s1": feature "Energy50" is no battle pass feature; the season is left out)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto definitions = CL::Common::Definitions::FromJson(BattlePassDefinitions(c.parts));
    const auto data = definitions.Find<BP::BattlePassDataContainer>();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Issues.size(), 1u);
    EXPECT_EQ(data->Issues[0].Message(), c.message);
    // The broken season is left out alone, and the second one is still there.
    ASSERT_EQ(data->BattlePasses.size(), 1u);
    EXPECT_EQ(data->BattlePasses[0]->ID(), "s2");
  }
  const auto definitions =
      CL::Common::Definitions::FromJson(BattlePassDefinitions(make(SeasonParts{}.seasonOne, "g_gone")));
  const auto data = definitions.Find<BP::BattlePassDataContainer>();
  // One issue for each of the five free rows of season one that name the missing group. The rows
  // of season two use "g_soft" and are not reported.
  ASSERT_EQ(data->Issues.size(), 5u);
  EXPECT_EQ(data->Issues[0].Message(),
            R"(BattlePassBaseFreeRewardData "c1": rew_ids "g_gone" names no reward group)");
  EXPECT_TRUE(data->FreeRewards[0]->rewardsWithWeight.empty());
  // An unknown group does not cost the season itself, so both remain.
  EXPECT_EQ(data->BattlePasses.size(), 2u);
}

}  // namespace
}  // namespace TW::RH::Tests::BattlePass

namespace TW::RH::Tests::BattlePass {
namespace {

// Checks the definitions shipped with the content instead of the record built for the tests, so an
// edit there that breaks the season dates, the track or the purchase ids shows up here.
TEST(PackedBattlePass, ASeasonCoversTheTestClockAndTheWinterWithALaterOneAfterIt) {
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto definitions = CL::Common::Definitions::FromJson(text);
  const auto data = definitions.Find<BP::BattlePassDataContainer>();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->Issues.empty());
  ASSERT_EQ(data->BattlePasses.size(), 2u);
  // One table of reward groups is shared by both seasons.
  const auto groups = std::make_shared<const BP::RewardGroups>(data->RewardGroupsById);
  const BP::BattlePassSeason first(data->BattlePasses[0], *data, groups);
  const BP::BattlePassSeason later(data->BattlePasses[1], *data, groups);
  // 2026-01-01 00:00 UTC and 2026-12-29 00:00 UTC.
  for (const int64_t now : {1'767'225'600'000LL, 1'798'502'400'000LL}) {
    EXPECT_LE(first.StartDate().value, now);
    EXPECT_GT(first.EndDate().value, now);
  }
  // The later season starts at the very moment the first ends, so there is neither a gap nor an
  // overlap between them.
  EXPECT_EQ(later.StartDate(), first.EndDate());
  EXPECT_EQ(first.LevelsCount(), 10);
  EXPECT_EQ(first.LevelsExperience(), 100);
  EXPECT_EQ(first.AdditionalPassMaxExperience(), 100);
  EXPECT_EQ(first.Features().size(), 2u);
  // As many rows as levels on both tracks, so no level of the default track is without a reward.
  EXPECT_EQ(first.FreeRewards().size(), 10u);
  EXPECT_EQ(first.PremiumRewards().size(), 10u);
  EXPECT_TRUE(first.AdditionalReward().IsAdditionalReward());
  EXPECT_TRUE(later.AdditionalReward().IsAdditionalReward());
  const auto iap = definitions.Find<CL::Data::IapDataContainer>();
  ASSERT_NE(iap, nullptr);
  // The pass is sold through the in-app catalogue, so the id of each season has to be listed among
  // its battle pass packs.
  EXPECT_TRUE(iap->BattlePassPacks.contains(first.InAppId()));
  EXPECT_TRUE(iap->BattlePassPacks.contains(later.InAppId()));
}

}  // namespace
}  // namespace TW::RH::Tests::BattlePass
