/*
 * Checks the talent rules at two levels: TalentProgression built directly from hand-made rows, and
 * TalentManager inside started rules with a wallet, an event bus and a store. A purchase finds the
 * kinds open at the overall level, draws one, pays, and then raises it and announces it. The tests
 * stop that path at different points and check what a refusal leaves untouched. Draws come from a
 * script that has to be installed before the purchase. The overall level is the sum of the levels
 * of the kinds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/ScriptedRandom.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"
#include "RulesLogSink.h"

namespace {

using namespace TW::RH::Tests;
using namespace TW::RH::CoreLogic::Talents;
using TW::RH::CoreLogic::Currency::CurrencyType;

// The ID joins kind and level, so Row(TalentType::Power, 1, 5) is "Power_1" and two rows of the
// same kind and level share it. No parameters are filled in, which the missing-parameter check
// below depends on.
TalentCommonData Row(TalentType type, int32_t level, int32_t requiredLevel, bool enable = true) {
  TalentCommonData row;
  row.ID_ = std::string(TW::RH::Common::EnumToString(type)) + "_" + std::to_string(level);
  row.Type = type;
  row.Level = level;
  row.RequiredLevel = requiredLevel;
  row.Enable = enable;
  return row;
}

struct AvailabilityCase {
  const char* name;
  // Learned levels of Strength, Power and Recover.
  int32_t strength, power, recover;
  // Passed straight to the query and not derived from the learned levels above, so a case may
  // combine values that do not add up.
  int32_t overallLevel;
  // Compared as a vector, so the order of the kinds counts too.
  std::vector<TalentType> expected;
};

// Strength's next row (level 1) opens at 3, Power's at 5; Recover's level 2 is disabled and Agile is at
// its last level.
TEST(TalentAvailability, RowsOpenAtTheirLevelAndARowOpeningExactlyThereIsTheForcedStep) {
  // A kind is judged by the row one above its learned level. Recover's level 2 would be open from
  // overall level 1, so its absence from the results below comes from the disabled flag alone.
  const std::vector<TalentCommonData> rows = {
      Row(TalentType::Strength, 1, 3),       Row(TalentType::Power, 1, 5), Row(TalentType::Recover, 1, 0),
      Row(TalentType::Recover, 2, 1, false), Row(TalentType::Agile, 1, 0),
  };
  // A row is open once the overall level reaches its required level, but one that opens at exactly
  // that level is offered alone. At 5 both Strength (3) and Power (5) are open and just Power is
  // returned; at 9 neither matches exactly, so both are. With Strength already at 1 there is no
  // level 2 row, which leaves Power at 6.
  const AvailabilityCase cases[] = {
      {"at 3 the row opening at 3 is forced", 0, 0, 1, 3, {TalentType::Strength}},
      {"at 4 the row of 5 is not offered", 0, 0, 1, 4, {TalentType::Strength}},
      {"at 5 the row opening at 5 is forced", 0, 0, 1, 5, {TalentType::Power}},
      {"below both", 0, 0, 1, 2, {}},
      {"Recover's first row is open, Agile at its last level is not", 0, 0, 0, 2, {TalentType::Recover}},
      {"a raised kind offers its next row", 1, 0, 1, 6, {TalentType::Power}},
      {"past every opening both stay open", 0, 0, 1, 9, {TalentType::Strength, TalentType::Power}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<TalentProgressionState>();
    state->Talents[TalentType::Strength] = c.strength;
    state->Talents[TalentType::Power] = c.power;
    state->Talents[TalentType::Recover] = c.recover;
    state->Talents[TalentType::Agile] = 1;
    TalentProgression progression(std::make_shared<TW::RH::CoreLogic::Events::EventManager>(), rows, {},
                                  state, std::make_shared<ScriptedRandom>());
    EXPECT_EQ(progression.GetAvailableTalent(c.overallLevel), c.expected);
  }
}

// Bad data is refused when the model is built, not at the first purchase. A null random source is
// accepted there, as the last model in this test shows.
TEST(TalentAvailability, TheModelRefusesDuplicateRowsAndMissingParameters) {
  const auto events = std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
  // The rows differ in their required level, so sharing kind and level is enough for a refusal.
  const std::vector<TalentCommonData> twice = {Row(TalentType::Power, 1, 0), Row(TalentType::Power, 1, 2)};
  EXPECT_THROW(TalentProgression(events, twice, {}, std::make_shared<TalentProgressionState>(), nullptr),
               std::invalid_argument);
  TalentProgressionData price;
  price.id_ = "1";
  EXPECT_THROW(
      TalentProgression(events, {}, {price, price}, std::make_shared<TalentProgressionState>(), nullptr),
      std::invalid_argument);
  EXPECT_THROW(TalentProgression(events, {}, {}, nullptr, nullptr), std::invalid_argument);

  auto state = std::make_shared<TalentProgressionState>();
  // With one level of Power bought, Damage has to read that row and look for its key. The error
  // must name the missing parameter.
  state->Talents[TalentType::Power] = 1;
  TalentProgression progression(events, {Row(TalentType::Power, 1, 0)}, {}, state, nullptr);
  try {
    (void)progression.Damage();
    // FAIL returns from the test by default instead of throwing, so the catch below does not pick
    // it up.
    FAIL() << "a row without the kind's key was read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "TalentCommonData does not contain parameter 'attack_bonus' in config data");
  }
}

class TalentTest : public ProgressionRulesTest {
 protected:
  // Replaces the random source of this manager's model with fixed integer draws and an empty list
  // of doubles. The fixture keeps the same object, so a test can look at the last range and the
  // number of draws.
  void Script(TalentManager& talents, std::deque<int32_t> draws) {
    random = std::make_shared<ScriptedRandom>(std::deque<double>{}, std::move(draws));
    talents.Progression().SetRandom(random);
  }
  std::shared_ptr<ScriptedRandom> random;
};

TEST_F(TalentTest, AFreshStateHasEveryKindAtZeroAndNoBonus) {
  auto& rules = Start();
  const auto talents = rules.Get<TalentManager>();
  EXPECT_EQ(talents->Level(), 0);
  EXPECT_EQ(talents->MaxLevel(), 4);
  for (const auto type : {TalentType::Strength, TalentType::Power, TalentType::Recover,
                          TalentType::TimeReward, TalentType::CriticalChance})
    EXPECT_EQ(talents->GetTalentLevel(type), 0);
  EXPECT_EQ(talents->MaxHealth(), 0.0f);
  EXPECT_EQ(talents->CriticalChance(), 0.0f);
  EXPECT_EQ(talents->SoftCurrencyTimeReward(), 0.0f);
  EXPECT_EQ(talents->CurrencyType(), CurrencyType::Soft);
  EXPECT_EQ(talents->CurrencyCost(), 100);
  // Both sides are parsed, so spacing and key order do not matter, but the set of kinds does: each
  // one is written even at zero.
  EXPECT_EQ(nlohmann::json::parse(store->CurrentText(TW::RH::CoreLogic::TypeNames::TalentManager)),
            nlohmann::json::parse(R"({"ProgressionState":{"Talents":{"Strength":0,"Power":0,"Recover":0,
              "TimeReward":0,"CriticalChance":0}}})"));
}

// Follows two purchases at 100 soft each, from the offered kinds through the draw to the signal,
// the bus events and a restart.
TEST_F(TalentTest, APurchaseRaisesADrawnKindAnnouncesItAndReloadsTheHero) {
  auto& rules = Start();
  const auto talents = rules.Get<TalentManager>();
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 250);
  EventRecorder<TW::RH::CoreLogic::TalentsUpgradedEvent, TW::RH::CoreLogic::Characters::ReloadCharacterEvent>
      events(*rules.bus);
  std::vector<TalentType> heard;
  const auto connection =
      talents->OnTalentUpgraded().Connect([&](TalentType type) { heard.push_back(type); });
  // One draw is used per purchase, even when a single kind is offered: 0 picks Strength, then 1
  // picks the second of two. Had the first purchase skipped its draw, the second would have taken
  // 0 and raised TimeReward.
  Script(*talents, {0, 1});

  TalentType talent{};
  std::vector<TalentType> available;
  ASSERT_TRUE(talents->TryToUpgradeRandomTalent(talent, available));
  EXPECT_EQ(available, std::vector<TalentType>{TalentType::Strength}) << "the row opening at 0 is forced";
  EXPECT_EQ(talent, TalentType::Strength);
  EXPECT_EQ(talents->MaxHealth(), 10.0f);

  ASSERT_TRUE(talents->TryToUpgradeRandomTalent(talent, available));
  EXPECT_EQ(available, (std::vector<TalentType>{TalentType::TimeReward, TalentType::CriticalChance}));
  EXPECT_EQ(random->lastRange, (std::pair<int32_t, int32_t>{0, 2}));
  EXPECT_EQ(talent, TalentType::CriticalChance);
  EXPECT_FLOAT_EQ(talents->CriticalChance(), 0.05f) << "the table's 5 read as a fraction";

  EXPECT_EQ(heard, (std::vector<TalentType>{TalentType::Strength, TalentType::CriticalChance}));
  const auto& upgraded = events.Of<TW::RH::CoreLogic::TalentsUpgradedEvent>();
  ASSERT_EQ(upgraded.size(), 2u);
  // The event carries the overall level after the purchase, 2, then the kind and that kind's own
  // new level, 1.
  EXPECT_EQ(upgraded[1], (TW::RH::CoreLogic::TalentsUpgradedEvent{2, TalentType::CriticalChance, 1}));
  EXPECT_EQ(events.Of<TW::RH::CoreLogic::Characters::ReloadCharacterEvent>().size(), 2u);
  // 250 less two payments of 100.
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 50);

  auto& again = Restart();
  const auto restored = again.Get<TalentManager>();
  EXPECT_EQ(restored->Level(), 2);
  EXPECT_EQ(restored->GetTalentLevel(TalentType::Strength), 1);
  EXPECT_EQ(restored->GetTalentLevel(TalentType::CriticalChance), 1);
}

// The draw comes before the payment, so talent and available are filled in even when the call
// returns false. Callers must go by the return value.
TEST_F(TalentTest, ARefusedPaymentChangesNothingButTheDrawIsReported) {
  auto& rules = Start();
  const auto talents = rules.Get<TalentManager>();
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 99);
  EventRecorder<TW::RH::CoreLogic::TalentsUpgradedEvent> events(*rules.bus);
  Script(*talents, {0});
  // True means the wallet falls short: 99 against a price of 100.
  EXPECT_TRUE(talents->ConditionCost());
  TalentType talent{};
  std::vector<TalentType> available;
  EXPECT_FALSE(talents->TryToUpgradeRandomTalent(talent, available));
  EXPECT_EQ(talent, TalentType::Strength);
  EXPECT_EQ(available.size(), 1u);
  EXPECT_EQ(talents->Level(), 0);
  EXPECT_EQ(events.Count(), 0u);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 99);
}

// The model is raised directly, which skips the price and the maximum level, and so the overall
// level can reach 6 where the fresh state reported a maximum of 4.
TEST_F(TalentTest, WithNoKindToRaiseThePurchaseIsRefusedBeforeAnySpend) {
  auto& rules = Start();
  const auto talents = rules.Get<TalentManager>();
  auto& model = talents->Progression();
  for (const auto type : {TalentType::Strength, TalentType::TimeReward, TalentType::TimeReward,
                          TalentType::CriticalChance, TalentType::Strength, TalentType::Power})
    model.UpgradeTalent(type);
  EXPECT_EQ(talents->Level(), 6);
  EXPECT_TRUE(talents->ConditionMaxLevel());
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 1000);
  std::vector<std::string> errors;
  const RulesLogSink sink([&](TW::RH::CoreLogic::LogType type, std::string_view line) {
    if (type == TW::RH::CoreLogic::LogType::Error) errors.emplace_back(line);
  });
  EventRecorder<TW::RH::CoreLogic::TalentsUpgradedEvent> events(*rules.bus);
  Script(*talents, {});

  TalentType talent{};
  // Starts with a kind in it, so the empty list afterwards shows that the call cleared it.
  std::vector<TalentType> available{TalentType::Glory};
  EXPECT_FALSE(talents->TryToUpgradeRandomTalent(talent, available));
  EXPECT_TRUE(available.empty());
  EXPECT_EQ(random->draws, 0) << "no draw from an empty list";
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(talents->Level(), 6);
  EXPECT_EQ(events.Count(), 0u);
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), 1000);
}

// Three direct raises bring the overall level to 3, where the price is 7 hard instead of the 100
// soft asked at level 0.
TEST_F(TalentTest, ThePriceFollowsTheOverallLevelAndTheWalletIsComparedInSixtyFourBits) {
  auto& rules = Start();
  const auto talents = rules.Get<TalentManager>();
  for (const auto type : {TalentType::Strength, TalentType::TimeReward, TalentType::TimeReward})
    talents->Progression().UpgradeTalent(type);
  EXPECT_EQ(talents->CurrencyType(), CurrencyType::Hard);
  EXPECT_EQ(talents->CurrencyCost(), 7);
  rules.Wallet().AddCurrencyAmount(CurrencyType::Hard, 6);
  EXPECT_TRUE(talents->ConditionCost());
  // The wallet now holds exactly the price, and that is enough.
  rules.Wallet().AddCurrencyAmount(CurrencyType::Hard, 1);
  EXPECT_FALSE(talents->ConditionCost());
  // 2^32 + 4 hard: a 32-bit comparison would read 4, below the price.
  rules.Wallet().AddCurrencyAmount(CurrencyType::Hard, (int64_t{1} << 32) - 3);
  EXPECT_FALSE(talents->ConditionCost());
  EXPECT_FLOAT_EQ(talents->Progression().ScrollTimeReward(), 1.0f);
  EXPECT_FLOAT_EQ(talents->Progression().HeroProgressCurrencyTimeReward(), 3.0f);
  EXPECT_FLOAT_EQ(talents->SoftCurrencyTimeReward(), 2.0f);
}

}  // namespace
