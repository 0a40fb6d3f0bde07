/*
 * Checks the buying of stat upgrades, by type through UpgradeStatsManager and by name through
 * UpgradeShopManager, inside started rules. A purchase needs a row left to buy, a high enough hero
 * level and enough of the right currency; then the level rises and the bus gets its events. The
 * tests read the outcome back from levels, balances and event counts, which also shows that a
 * refusal changed nothing. The last test loads a partial record instead, so it fills the store
 * before Start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Debug.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"
#include "RulesLogSink.h"

namespace {

using namespace TW::RH::Tests;
using namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats;
using TW::RH::CoreLogic::Currency::CurrencyType;
using StatsUpgradedEvent = TW::RH::CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent;
using ReloadCharacterEvent = TW::RH::CoreLogic::Characters::ReloadCharacterEvent;

class UpgradeStatsTest : public ProgressionRulesTest {
 protected:
  // Collects the rules layer's error lines while it lives.
  struct Errors {
    // Declared before sink because the sink's callback writes into it: members are built in this
    // order and destroyed in reverse, so the list outlives the sink.
    std::vector<std::string> lines;
    // The callback holds this, so an Errors object must stay where it was created.
    const TW::RH::Tests::RulesLogSink sink{[this](TW::RH::CoreLogic::LogType type, std::string_view line) {
      if (type == TW::RH::CoreLogic::LogType::Error) lines.emplace_back(line);
    }};
  };
};

TEST_F(UpgradeStatsTest, TheBonusSumsTheRowsBelowTheBoughtLevel) {
  auto& rules = Start();
  const auto upgrades = rules.Get<UpgradeStatsManager>();
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 1000);
  // The third purchase needs hero level 3, so without this the loop would stop rising at 2.
  rules.SetHeroLevel(3);
  // Indexed by the number of levels bought: each row adds 5, so two bought levels give rows 0 and
  // 1, or 10.
  const float expected[] = {0.0f, 5.0f, 10.0f, 15.0f};
  for (int32_t bought = 0; bought <= 3; ++bought) {
    SCOPED_TRACE(bought);
    EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Attack), bought);
    EXPECT_EQ(upgrades->GetSumOfValueByType(UpgradeType::Attack), expected[bought]);
    upgrades->UpgradeStatsLevel(UpgradeType::Attack);
  }
  EXPECT_EQ(upgrades->GetSumOfValueByType(UpgradeType::Dodge), 0.0f) << "a stat without rows adds nothing";
}

// The balance tells which calls paid: 350 falls to 150 after two purchases, stays there when the
// third is refused for the hero's level, and drops to 50 once the hero reaches 3.
TEST_F(UpgradeStatsTest, APurchaseWaitsForTheHerosLevelThenPaysAndAnnouncesTheBoughtRow) {
  auto& rules = Start();
  const auto upgrades = rules.Get<UpgradeStatsManager>();
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 350);
  EventRecorder<StatsUpgradedEvent, ReloadCharacterEvent> events(*rules.bus);
  upgrades->UpgradeStatsLevel(UpgradeType::Attack);
  upgrades->UpgradeStatsLevel(UpgradeType::Attack);
  ASSERT_EQ(upgrades->GetCurrentLevel(UpgradeType::Attack), 2);
  EXPECT_TRUE(upgrades->IsNeedHeroLevel(UpgradeType::Attack)) << "level 2 asks for hero level 3";
  upgrades->UpgradeStatsLevel(UpgradeType::Attack);
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Attack), 2);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 150);

  rules.SetHeroLevel(3);
  EXPECT_FALSE(upgrades->IsNeedHeroLevel(UpgradeType::Attack));
  upgrades->UpgradeStatsLevel(UpgradeType::Attack);
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Attack), 3);
  const auto& upgraded = events.Of<StatsUpgradedEvent>();
  ASSERT_EQ(upgraded.size(), 3u);
  // The event reports row 2, the one paid for, although the current level has already become 3.
  EXPECT_EQ(upgraded.back(), (StatsUpgradedEvent{UpgradeType::Attack, 5.0f, 2})) << "the bought row's level";
  EXPECT_EQ(events.Of<ReloadCharacterEvent>().size(), 3u);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 50);

  upgrades->UpgradeStatsLevel(UpgradeType::Health);
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Health), 0) << "no hard currency, nothing bought";
  EXPECT_EQ(upgraded.size(), 3u);
}

// Health has a single row. Once it is bought there is no current row, no hero level to wait for,
// and a second purchase leaves the 7 hard that remain of 10.
TEST_F(UpgradeStatsTest, AMaxedStatOrAnUnknownNameIsRefusedAndNothingIsBought) {
  auto& rules = Start();
  const auto upgrades = rules.Get<UpgradeStatsManager>();
  const auto shop = rules.Get<UpgradeShopManager>();
  rules.Wallet().AddCurrencyAmount(CurrencyType::Hard, 10);
  EventRecorder<StatsUpgradedEvent> events(*rules.bus);
  Errors errors;

  shop->UpgradeStat("Stat_health");
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Health), 1);
  EXPECT_EQ(upgrades->GetCurrentStatsData(UpgradeType::Health), nullptr);
  EXPECT_FALSE(upgrades->IsNeedHeroLevel(UpgradeType::Health));
  shop->UpgradeStat("Stat_health");
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Health), 1);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), 7);

  // Puts enough soft currency in the wallet for Attack, so buying it by mistake would show in the
  // level and the balance.
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 1000);
  shop->UpgradeStat("Stat_nothing");
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Attack), 0) << "an unknown name does not buy Attack";
  // Attack is also the answer for an unknown name, so this result alone does not prove the stat
  // exists; the null from GetStatDataByName does tell the two apart.
  EXPECT_EQ(upgrades->GetStatTypeById("Stat_nothing"), UpgradeType::Attack);
  EXPECT_EQ(upgrades->GetStatDataByName("Stat_nothing"), nullptr);
  EXPECT_EQ(events.Count(), 1u);
  // Counts the errors of the whole test, lookups included.
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 1000);
}

TEST_F(UpgradeStatsTest, ASavedStateMissingStatsReadsThemAsZeroAndTheDisplayBonusIsOneWithoutAHero) {
  // Written before Start so that the manager finds a record with one stat.
  store->texts[std::string(TW::RH::CoreLogic::TypeNames::UpgradeStatsManager)] =
      R"({"StatsLevel":{"Attack":2}})";
  auto& rules = Start();
  const auto upgrades = rules.Get<UpgradeStatsManager>();
  EXPECT_EQ(upgrades->GetCurrentLevel(UpgradeType::Attack), 2);
  EXPECT_EQ(upgrades->GetSumOfValueByType(UpgradeType::Attack), 10.0f);
  // The state's text lists all 14 stats, though the record that was loaded named just Attack.
  const auto saved = nlohmann::json::parse(
      store->CurrentText(TW::RH::CoreLogic::TypeNames::UpgradeStatsManager))["StatsLevel"];
  EXPECT_EQ(saved.size(), 14u);
  EXPECT_EQ(saved["MoveSpeed"], 0);
  // Walks the enum's name table, so a stat added there is covered too. Attack has a sum of 10 here
  // and still gives 1.
  for (const auto& entry : TW::RH::Common::kEnumNames<UpgradeType>)
    EXPECT_EQ(upgrades->GetBonus(entry.value), 1.0f) << entry.name;
  EXPECT_EQ(upgrades->GetCurrentStatValue(UpgradeType::Attack), 0.0f);
}

}  // namespace
