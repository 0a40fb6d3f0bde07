/*
 * Exercises the currency wallet from loading and saving to crediting, spending and the texts made
 * from amounts, along with the battle's own currency counters. The fixture builds a
 * CurrencyManager over a text store, an event bus and a clock that a test can lock, then writes
 * the wallet's callbacks to a journal and the bus events to a recorder. Wallets started in the
 * same test share that store, which is how a restart is played through. The conversion and battle
 * tests need no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Currency/BattleCurrencySystem.h"
#include "CoreLogic/Currency/BattleCurrencySystemState.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "EventRecorder.h"
#include "TextStateProvider.h"

namespace {

using namespace TW::RH::CoreLogic;
using Currency::CurrencyChanged;
using Currency::CurrencyManager;
using Currency::CurrencyType;
using TamberWorks::CrystalCurrencyCollectedEvent;
using TamberWorks::GoldCurrencyCollectedEvent;
using Recorder = TW::RH::Tests::EventRecorder<GoldCurrencyCollectedEvent, CrystalCurrencyCollectedEvent,
                                              Currency::Events::HardCurrencySpentEvent>;

class WalletTest : public ::testing::Test {
 protected:
  // Callbacks are connected after Setup, so the journal holds nothing that loading may raise. A
  // second call in one test gives a new wallet over the same store and bus, and its callbacks
  // write to the same journal.
  std::shared_ptr<CurrencyManager> Start() {
    auto wallet = std::make_shared<CurrencyManager>(store, nullptr, bus, nullptr, clock);
    wallet->Setup();
    connections.push_back(wallet->CurrencyAmountChanged().Connect([this] { journal.push_back("changed"); }));
    connections.push_back(
        wallet->CurrencyAdded().Connect([this](CurrencyType type, int64_t amount, const std::string& tag) {
          // An entry reads like "Hard 100 mob_die"; an empty tag leaves a trailing space.
          journal.push_back(std::string(TW::RH::Common::EnumToString(type)) + " " + std::to_string(amount) +
                            " " + tag);
        }));
    return wallet;
  }

  std::shared_ptr<TW::RH::Tests::TextStateProvider> store =
      std::make_shared<TW::RH::Tests::TextStateProvider>();
  std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus =
      std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
  std::shared_ptr<TimeManagement::SharedLogicTime> time = std::make_shared<TimeManagement::SharedLogicTime>();
  // Built on `time`, so locking that member fixes the wallet's clock. Members are initialised in
  // order of declaration, which is why `time` has to stand above it.
  std::shared_ptr<TimeManagement::TimeTool> clock = std::make_shared<TimeManagement::TimeTool>(
      time, std::make_shared<Configurations::MainConfig>(), nullptr);
  // Bound to the bus at construction, so it must stay below `bus`.
  Recorder recorder{*bus};
  std::vector<std::string> journal;
  std::vector<TW::RH::Common::Connection> connections;
};

TEST_F(WalletTest, ANewWalletHoldsEveryCurrencyAtZeroInBothTables) {
  auto wallet = Start();
  // The text is compared literally, so the order of fields and currencies counts as well as the
  // zeros. Adding or reordering a currency changes the saved form and shows up here.
  EXPECT_EQ(store->CurrentText(CurrencyManager::kFullTypeName),
            R"({"maxSoftCurrencyAmountFromMobs":0,"lastSoftCalculatingTime":0,"maxHeroProgressCurrency":0,)"
            R"("CurrencyAmount":{"Soft":0,"Hard":0,"HeroProgress":0,"Amethyst":0,"FestivalCurrency":0,)"
            R"("RecurringCurrency":0,"BloodEssence":0,"HomewardBone":0},)"
            R"("SpentCurrencyAmount":{"Soft":0,"Hard":0,"HeroProgress":0,"Amethyst":0,"FestivalCurrency":0,)"
            R"("RecurringCurrency":0,"BloodEssence":0,"HomewardBone":0}})");
}

TEST_F(WalletTest, AnOlderSaveMissingACurrencyReadsItAsZeroAndKeepsTheRest) {
  // Leaves out the three leading counters, six of the eight balances and all spent amounts but
  // one. The eight entries counted below show that the gaps in the spent table are filled with
  // currencies the save does not name.
  store->texts[std::string(CurrencyManager::kFullTypeName)] =
      R"({"CurrencyAmount":{"Hard":40,"Soft":7},"SpentCurrencyAmount":{"Hard":3}})";
  auto wallet = Start();
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 40);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::HomewardBone), 0);
  EXPECT_EQ(wallet->SpentCurrencyAmount().size(), 8u);
  EXPECT_EQ(wallet->SpentCurrencyAmount().find(CurrencyType::Hard)->second, 3);
}

// What one credit raises: the wallet's own callbacks, and the bus only for hard and soft currency whose
// tag is not the enemies' loot.
struct CreditCase {
  CurrencyType type;
  int64_t amount;
  const char* tag;  // null: no source record
  // Expected callback entries, compared in order.
  std::vector<std::string> journal;
  int gold;
  int crystal;
};

class CreditTest : public WalletTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditTest, RaisesWhatTheTagAndCurrencyCall) {
  const auto& c = GetParam();
  auto wallet = Start();
  const int savesBefore = store->saves;
  // Kept in a local so that the pointer passed below stays valid through the call; without a tag
  // the wallet gets null.
  std::optional<CurrencyChanged> source;
  if (c.tag) source.emplace(c.tag);
  wallet->AddCurrencyAmount(c.type, c.amount, source ? &*source : nullptr);
  EXPECT_EQ(journal, c.journal);
  EXPECT_EQ(recorder.Of<GoldCurrencyCollectedEvent>().size(), static_cast<size_t>(c.gold));
  EXPECT_EQ(recorder.Of<CrystalCurrencyCollectedEvent>().size(), static_cast<size_t>(c.crystal));
  EXPECT_EQ(wallet->GetCurrencyAmount(c.type), c.amount > 0 ? c.amount : 0);
  EXPECT_EQ(store->saves, savesBefore) << "the save hook writes nothing";
}

// Amounts of 0 and below change nothing and raise nothing. Hard currency raises the gold event and
// soft the crystal event, but the "mob_die" row raises neither, and nor do amethysts. The row
// without a source reports an empty tag, hence "Soft 30 " with its trailing space, and still
// raises the crystal event. In the credited rows the added entry comes before "changed".
INSTANTIATE_TEST_SUITE_P(
    Wallet, CreditTest,
    ::testing::Values(
        CreditCase{CurrencyType::Hard, 0, "store_purchased", {}, 0, 0},
        CreditCase{CurrencyType::Hard, -5, "store_purchased", {}, 0, 0},
        CreditCase{CurrencyType::Hard, 100, "mob_die", {"Hard 100 mob_die", "changed"}, 0, 0},
        CreditCase{CurrencyType::Hard, 100, "store_purchased", {"Hard 100 store_purchased", "changed"}, 1, 0},
        CreditCase{CurrencyType::Soft, 30, nullptr, {"Soft 30 ", "changed"}, 0, 1},
        CreditCase{
            CurrencyType::Amethyst, 50, "quest_reward", {"Amethyst 50 quest_reward", "changed"}, 0, 0}));

TEST_F(WalletTest, AHardCreditAnnouncesItsTagAndAmount) {
  auto wallet = Start();
  const CurrencyChanged source("store_purchased");
  wallet->AddCurrencyAmount(CurrencyType::Hard, 100, &source);
  ASSERT_EQ(recorder.Of<GoldCurrencyCollectedEvent>().size(), 1u);
  EXPECT_EQ(recorder.Of<GoldCurrencyCollectedEvent>()[0], GoldCurrencyCollectedEvent("store_purchased", 100));
}

TEST_F(WalletTest, SpendingSucceedsUpToTheBalanceAndRefusesNegativeAmounts) {
  auto wallet = Start();
  wallet->AddCurrencyAmount(CurrencyType::Hard, 50);
  // Drops the entries of the credit, so the checks below see the spending alone.
  journal.clear();
  EXPECT_FALSE(wallet->TryToSpendCurrency(CurrencyType::Hard, -10)) << "a negative price would credit";
  EXPECT_FALSE(wallet->TryToSpendCurrency(CurrencyType::Hard, 51));
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 50);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(recorder.Of<Currency::Events::HardCurrencySpentEvent>().empty());

  EXPECT_TRUE(wallet->TryToSpendCurrency(CurrencyType::Hard, 50));
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 0);
  EXPECT_EQ(wallet->SpentCurrencyAmount().find(CurrencyType::Hard)->second, 50);
  // Spending raises the change callback but not the added one, and the spent total grows by the
  // same 50 that left the balance.
  EXPECT_EQ(journal, std::vector<std::string>{"changed"});
  ASSERT_EQ(recorder.Of<Currency::Events::HardCurrencySpentEvent>().size(), 1u);
  EXPECT_EQ(recorder.Of<Currency::Events::HardCurrencySpentEvent>()[0].Amount, 50);

  EXPECT_TRUE(wallet->TryToSpendCurrency(CurrencyType::Soft, 0)) << "a free price always succeeds";
}

TEST_F(WalletTest, BalancesSurviveARestart) {
  auto wallet = Start();
  wallet->AddCurrencyAmount(CurrencyType::BloodEssence, 12);
  wallet->ChangeMaxHeroCurrencyAmount(7);
  // A credit writes nothing to the store by itself, so the save has to come before the second
  // wallet starts, or that wallet would not see the 12.
  store->Save(false, {});
  auto next = Start();
  EXPECT_EQ(next->GetCurrencyAmount(CurrencyType::BloodEssence), 12);
  EXPECT_EQ(next->MaxHeroProgressCurrencyAmount(), 7);
}

TEST_F(WalletTest, APriceTableMustHoldExactlyOneCurrency) {
  auto wallet = Start();
  wallet->AddCurrencyAmount(CurrencyType::Soft, 10);
  TW::RH::Common::OrderedMap<CurrencyType, int64_t> prices;
  // An empty table has no price to read. std::out_of_range derives from std::logic_error, so the
  // check at the end of this test would accept either type, while this one takes the narrower type
  // alone.
  EXPECT_THROW((void)wallet->TryToSpendCurrency(prices), std::out_of_range);
  prices[CurrencyType::Soft] = 4;
  EXPECT_TRUE(wallet->TryToSpendCurrency(prices));
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), 6);
  prices[CurrencyType::Hard] = 1;
  EXPECT_THROW((void)wallet->TryToSpendCurrency(prices), std::logic_error);
}

TEST_F(WalletTest, SoftSamplingDropsTheLargestOfThreeOrMoreAtMostOnceAMinute) {
  auto wallet = Start();
  // Far enough from the initial calculating time of 0 for the first sample to be due: 100000 ms is
  // more than a minute.
  time->LockTime(100000);
  wallet->TryUpdateSumAtIntervalSoftValue(5);
  wallet->TryUpdateSumAtIntervalSoftValue(9);
  EXPECT_EQ(wallet->MaxAverageSoftCurrencyAmountFromMobs(), 0) << "fewer than three drops";
  // The third drop completes a sample: 5 + 9 + 7 = 21 less the largest, 9, is 12. These drops are
  // then used up, as the next sum does not contain them.
  wallet->TryUpdateSumAtIntervalSoftValue(7);
  EXPECT_EQ(wallet->MaxAverageSoftCurrencyAmountFromMobs(), 12);

  time->LockTime(160000);  // exactly a minute later: too early, the drops pile up
  for (int64_t drop : {20, 30, 40}) wallet->TryUpdateSumAtIntervalSoftValue(drop);
  EXPECT_EQ(wallet->MaxAverageSoftCurrencyAmountFromMobs(), 12);
  time->LockTime(160001);
  // The waiting drops are now 20, 30, 40 and 1; their sum of 91 less 40 is 51. One millisecond
  // past the minute is enough, since the comparison is strict.
  wallet->TryUpdateSumAtIntervalSoftValue(1);
  EXPECT_EQ(wallet->MaxAverageSoftCurrencyAmountFromMobs(), 51) << "20 + 30 + 1";
  time->LockTime(300000);
  // Three drops of 1 give 2, which is below 51 and so does not replace it.
  for (int64_t drop : {1, 1, 1}) wallet->TryUpdateSumAtIntervalSoftValue(drop);
  EXPECT_EQ(wallet->MaxAverageSoftCurrencyAmountFromMobs(), 51) << "the highest sum is kept";
}

TEST_F(WalletTest, TheRecurringCurrencyAndCheatsResetOneBalance) {
  auto wallet = Start();
  wallet->AddCurrencyAmount(CurrencyType::RecurringCurrency, 9);
  wallet->AddCurrencyAmount(CurrencyType::Hard, 9);
  wallet->ResetRecurringCurrency();
  wallet->Cheat_ResetCurrencyAmount(CurrencyType::Hard);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::RecurringCurrency), 0);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 0);
}

struct TextCase {
  int64_t amount;
  const char* text;
};

TEST(WalletTexts, ConvertCurrencyShortensFromAThousandOn) {
  // Two decimals are used below 100 units and one from there on. Unit and decimals are picked
  // before rounding, so 99999 is 99.999K and becomes "100.00K", and 999999 becomes "1000.0K"
  // instead of moving on to M. The negative amount is not shortened, and 1000000000000 gives an
  // empty text.
  const TextCase cases[] = {{-2000, "-2000"},      {0, "0"},
                            {999, "999"},          {1000, "1.00K"},
                            {1125, "1.13K"},       {1500, "1.50K"},
                            {99999, "100.00K"},    {100000, "100.0K"},
                            {250000, "250.0K"},    {999999, "1000.0K"},
                            {1000000, "1.00M"},    {3000000, "3.00M"},
                            {2500000000, "2.50B"}, {999000000000, "999.0B"},
                            {1000000000000, ""}};
  for (const auto& c : cases) EXPECT_EQ(CurrencyManager::ConvertCurrency(c.amount), c.text) << c.amount;
}

TEST(WalletTexts, ConvertHpBarRewardShortensFromAMillionOn) {
  // The unit lags one step behind the size: millions are written in K, billions in M and trillions
  // in B, without decimals. 2500500 is 2500.5K and rounds up to "2501K". Below a million the
  // number is written out, as 12.5 shows, and 2e15 gives an empty text.
  const struct {
    float amount;
    const char* text;
  } cases[] = {{12.5f, "12.5"},   {999999.0f, "999999"}, {2500000.0f, "2500K"},
               {1.5e9f, "1500M"}, {2500500.0f, "2501K"}, {2.5e12f, "2500B"},
               {2e15f, ""}};
  for (const auto& c : cases) EXPECT_EQ(CurrencyManager::ConvertHpBarReward(c.amount), c.text) << c.amount;
}

TEST(BattleCurrencySystem, AddsWholeUnitsRoundedUpAndNotifies) {
  auto counters = std::make_shared<Currency::BattleCurrencySystemState>();
  Currency::BattleCurrencySystem system(counters);
  int changes = 0;
  auto connection = system.CurrencyAmountChanged().Connect([&changes] { ++changes; });
  // The fraction is rounded away at each credit: 2.1 becomes 3, 3.0 stays 3 and 0.5 becomes 1.
  system.AddSoftCurrency(2.1f);
  system.AddHardCurrency(3.0f);
  system.AddHeroProgressCurrency(0.5f);
  EXPECT_EQ(system.SoftCurrencyAmount(), 3);
  // Read through the shared state object rather than the system, which shows that the system
  // counts in the object it was given.
  EXPECT_EQ(counters->HardCurrency, 3);
  EXPECT_EQ(counters->HeroProgressCurrency, 1);
  EXPECT_EQ(changes, 3);
  EXPECT_THROW((void)system.GetCurrencyAmount(CurrencyType::Soft), std::logic_error);
}

}  // namespace
