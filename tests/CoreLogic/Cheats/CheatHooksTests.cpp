/*
 * Runs the cheat functions on the wallet, account and talent manager of a rules object that
 * Start() supplies in each test, then checks the balances, levels and events they leave behind.
 * Wallet credits are observed from two sides: a signal connection turns each one into a line of
 * text, and an event recorder on the rules' bus keeps the collection events. Both are attached
 * before the first cheat is called, because the expected counts cover all of its credits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/TamberWorks/CheatExtensions.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::Account::AccountManager;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::Talents::TalentManager;
namespace Cheat = TamberWorks::CheatExtensions;

using CollectedEvents =
    EventRecorder<TamberWorks::CrystalCurrencyCollectedEvent, TamberWorks::GoldCurrencyCollectedEvent>;

// The balance loops check only what is listed here. The first test also expects as many credits as
// there are entries, with Soft first and HomewardBone last, so a change here has to be matched
// there.
constexpr CurrencyType kEveryCurrency[] = {CurrencyType::Soft,
                                           CurrencyType::Hard,
                                           CurrencyType::HeroProgress,
                                           CurrencyType::Amethyst,
                                           CurrencyType::FestivalCurrency,
                                           CurrencyType::RecurringCurrency,
                                           CurrencyType::BloodEssence,
                                           CurrencyType::HomewardBone};

class CheatHooksTest : public ProgressionRulesTest {
 protected:
  // The wallet's credits as "type amount source", in order.
  void ListenToWallet(ProgressionRules& rules) {
    // The handler captures this and writes to credits, so it must not run once the fixture is
    // gone.
    connections.push_back(rules.Wallet().CurrencyAdded().Connect(
        [this](CurrencyType type, int64_t amount, const std::string& source) {
          // An empty source still leaves the space before it, which is why some expected lines end
          // in a blank.
          credits.push_back(fmt::format("{} {} {}", TW::RH::Common::EnumToString(type), amount, source));
        }));
  }
  std::vector<std::string> credits;
  // Declared after credits and so destroyed before it.
  std::vector<TW::RH::Common::Connection> connections;
};

TEST_F(CheatHooksTest, EveryCurrencyGetsTheAmountFromCheatsWithOneCollectionForSoftAndHard) {
  auto& rules = Start();
  ListenToWallet(rules);
  CollectedEvents collected(*rules.bus);
  Cheat::Cheat_AddAllCurrencies(rules.Wallet(), 10000);
  for (const auto type : kEveryCurrency)
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(type), 10000) << static_cast<int>(type);
  // Stops the test on a wrong count, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(credits.size(), 8u);
  EXPECT_EQ(credits.front(), "Soft 10000 cheats");
  EXPECT_EQ(credits.back(), "HomewardBone 10000 cheats");
  // Eight credits lead to just one event of each type, so at least six of the currencies raise
  // neither.
  ASSERT_EQ(collected.Of<TamberWorks::CrystalCurrencyCollectedEvent>().size(), 1u);
  ASSERT_EQ(collected.Of<TamberWorks::GoldCurrencyCollectedEvent>().size(), 1u);

  Cheat::Cheat_ResetAllCurrencies(rules.Wallet());
  for (const auto type : kEveryCurrency) EXPECT_EQ(rules.Wallet().GetCurrencyAmount(type), 0);
}

TEST_F(CheatHooksTest, SingleCurrencyCheatsCarryTheirSourceAndTheWalletRefusesNegatives) {
  auto& rules = Start();
  ListenToWallet(rules);
  Cheat::Cheat_AddSoftValue(rules.Wallet(), 5);
  Cheat::Cheat_AddHardValue(rules.Wallet(), 6);
  Cheat::Cheat_AddAmethystValue(rules.Wallet(), 7);
  Cheat::Cheat_AddHeroProgressCurrency(rules.Wallet(), 8);
  Cheat::Cheat_AddSoftValue(rules.Wallet(), -100);
  // Four lines for five calls: the refused -100 reports no credit, and the Soft balance stays 5
  // rather than becoming -95. The Amethyst and HeroProgress cheats pass an empty source.
  EXPECT_EQ(credits,
            (std::vector<std::string>{"Soft 5 cheats", "Hard 6 cheats", "Amethyst 7 ", "HeroProgress 8 "}));
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 5);
}

TEST_F(CheatHooksTest, TheAccountLevelIsBoundedByTheMaximumAndALowerLevelTakesExperienceBack) {
  auto& rules = Start();
  const auto account = rules.Get<AccountManager>();
  account->AddExperience(120);
  // Without this starting point the step down to level 1 would prove nothing.
  ASSERT_EQ(account->Progression().Level(), 2);
  // Level 1 begins at 0 experience, so the cheat has to add 0 - 120 = -120.
  Cheat::Cheat_SetLevel(*account, 1);
  EXPECT_EQ(account->Progression().Experience(), 0.0f) << "a negative amount of 120 was passed";
  Cheat::Cheat_SetLevel(*account, 99);
  EXPECT_EQ(account->Progression().Level(), account->Progression().MaxLevel());
  EXPECT_EQ(account->Progression().Experience(), account->Progression().MaxExperience());
}

// The lowest number overflowed the table's index; below 1 reads as 1, whose experience is none.
TEST_F(CheatHooksTest, ATypedAccountLevelBelowOneTakesTheExperienceBackToLevelOnes) {
  auto& rules = Start();
  const auto account = rules.Get<AccountManager>();
  for (const int32_t typed : {std::numeric_limits<int32_t>::min(), 0}) {
    // The round before ended at 0 experience, so each typed value starts again from 120.
    account->AddExperience(120);
    Cheat::Cheat_SetLevel(*account, typed);
    EXPECT_EQ(account->Progression().Experience(), 0.0f) << typed;
  }
}

// The wallet wraps past its stored type: an amount typed into the panel or the console stops at the
// largest balance instead of turning it negative.
TEST_F(CheatHooksTest, ATypedAmountStopsAtTheLargestBalanceTheWalletHolds) {
  auto& rules = Start();
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  Cheat::Cheat_AddSoftValue(rules.Wallet(), 1000);
  // With 1000 already held, only kLargest - 1000 still fits; adding the full amount would pass the
  // top of int64_t.
  Cheat::Cheat_AddSoftValue(rules.Wallet(), kLargest);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), kLargest);
  // Covers two cases in one call: Soft is already full and has no room left, while the other
  // currencies take the whole amount from zero.
  Cheat::Cheat_AddAllCurrencies(rules.Wallet(), kLargest);
  for (const auto type : kEveryCurrency)
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(type), kLargest) << static_cast<int>(type);
  Cheat::Cheat_AddAmethystValue(rules.Wallet(), 5);
  Cheat::Cheat_AddHeroProgressCurrency(rules.Wallet(), 5);
  // The same limit, reached through the function that takes the currency as an argument.
  Cheat::Cheat_AddCurrencyValue(rules.Wallet(), CurrencyType::Hard, 5);
  for (const auto type : kEveryCurrency)
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(type), kLargest) << static_cast<int>(type);
}

TEST_F(CheatHooksTest, UnlockAllTakesEveryOfferedTalentStepWithoutAPrice) {
  auto& rules = Start();
  const auto talents = rules.Get<TalentManager>();
  Cheat::Cheat_UnlockAll(*talents);
  EXPECT_EQ(talents->Level(), talents->MaxLevel());
  // The wallet was given nothing beforehand, so the top level was reached with no Soft to pay for
  // it, and the balance did not go below zero either.
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 0);
}

}  // namespace
