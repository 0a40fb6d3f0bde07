// The dictated ability offers of the first session: which pool and variant answer a holder, what a pick
// records, and that a pool is used once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialBed.h"

namespace TW::RH::Tests::Tutorial {
namespace {

using CoreLogic::BattleLogic::AbilityHolder;
using SLT::ConditionType;
using SLT::TutorialAbilityPool;
using SLT::TutorialAbilityVariant;

// Feeds hand-made pools to a tutorial manager and follows the exchange of asking for an offer and
// reporting a pick. A holder's pool tries its variants in order and answers with the first whose
// condition fits the picks so far. Offer starts a dictation and AbilitySelected ends it, recording
// the pick under that pool's number, so the tests call them in this order. TutorialBed supplies
// the manager and the stored state it starts from.
TutorialAbilityVariant Variant(std::vector<std::string> abilities,
                               ConditionType condition = ConditionType::None, int32_t prevPool = 0,
                               std::string prevSelected = {}, std::vector<int32_t> prevPools = {}) {
  return {std::move(abilities), condition, prevPool, std::move(prevSelected), std::move(prevPools)};
}

// The content's pools: two level-up pools, the second depending on the first, and the wheel's.
std::vector<TutorialAbilityPool> Pools() {
  // Order matters inside a pool: the variant without a condition stands last, because in front it
  // would answer for every history. Picking "front_arrow" in pool 1 makes pool 2 offer
  // "multishot"; any other pick there leads to "swiftness".
  return {{1, AbilityHolder::LevelUp, {Variant({"front_arrow", "strength"})}},
          {2,
           AbilityHolder::LevelUp,
           {Variant({"multishot"}, ConditionType::SelectedAbilityInPrevPool, 1, "front_arrow"),
            Variant({"swiftness"})}},
          {3,
           AbilityHolder::FortuneTeller,
           {Variant({"fire_arrows"}, ConditionType::UseUnselectedAbilityFromPrevPools, 0, {}, {1, 2}),
            Variant({"ice_arrows"})}}};
}

// Turns a refusal into the list "(none)", so that tests compare one kind of value and can tell a
// refusal from an empty offer.
std::vector<std::string> Offer(SLT::TutorialManager& manager, AbilityHolder holder) {
  std::vector<std::string> offer;
  if (!manager.TryGetAbilities(holder, offer)) return {"(none)"};
  return offer;
}

TEST(TutorialAbilities, TwoLevelUpPoolsThenTheHoldersOwnOffers) {
  TutorialBed bed;
  bed.manager->LoadAbilities(Pools());
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp),
            (std::vector<std::string>{"front_arrow", "strength"}));
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp),
            (std::vector<std::string>{"front_arrow", "strength"}))
      << "asked again before a pick, the pool answers again";
  bed.manager->AbilitySelected("front_arrow");
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp), std::vector<std::string>{"multishot"});
  bed.manager->AbilitySelected("multishot");
  // Both level-up pools are used up. Pool 3 is still unused, but it belongs to another holder and
  // does not step in.
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp), std::vector<std::string>{"(none)"});
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::Angel), std::vector<std::string>{"(none)"})
      << "no pool for the angel";
}

TEST(TutorialAbilities, APickFromAnotherAbilityDecidesTheNextPoolsVariant) {
  TutorialBed bed;
  bed.manager->LoadAbilities(Pools());
  (void)Offer(*bed.manager, AbilityHolder::LevelUp);
  bed.manager->AbilitySelected("strength");
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp), std::vector<std::string>{"swiftness"});
}

TEST(TutorialAbilities, VariantsWithoutTheirHistoryDoNotApply) {
  struct Case {
    const char* name;
    TutorialAbilityVariant variant;
  };
  // Each variant is placed before an unconditional "fallback", so getting the fallback proves that
  // the condition was tried and failed. The cast value 9 must be treated as not fitting, not as
  // having no condition.
  const Case cases[] = {
      {"SelectedAbilityInPrevPool without a pick there",
       Variant({"a"}, ConditionType::SelectedAbilityInPrevPool, 1, "front_arrow")},
      {"UseUnselectedAbilityFromPrevPools where the only offer was taken",
       Variant({"a"}, ConditionType::UseUnselectedAbilityFromPrevPools, 0, {}, {5})},
      {"NoOneSelected once one of its abilities was picked",
       Variant({"only", "b"}, ConditionType::NoOneSelected)},
      {"a condition outside the list", Variant({"a"}, static_cast<ConditionType>(9))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialBed bed;
    // History: pool 5 offered "only" and the player took it.
    bed.manager->LoadAbilities({{5, AbilityHolder::Demon, {Variant({"only"})}},
                                {6, AbilityHolder::Angel, {c.variant, Variant({"fallback"})}}});
    (void)Offer(*bed.manager, AbilityHolder::Demon);
    bed.manager->AbilitySelected("only");
    EXPECT_EQ(Offer(*bed.manager, AbilityHolder::Angel), std::vector<std::string>{"fallback"});
  }
}

TEST(TutorialAbilities, NoOneSelectedAppliesWhileNoneOfItsAbilitiesWasPicked) {
  TutorialBed bed;
  bed.manager->LoadAbilities(
      {{1, AbilityHolder::Angel, {Variant({"x", "y"}, ConditionType::NoOneSelected)}}});
  bed.manager->AbilitySelected("z");  // before any dictation: recorded under pool 0
  EXPECT_EQ(bed.manager->ReceivedAbilities().at(0).AbilityId, "z");
  EXPECT_FALSE(bed.manager->ReceivedAbilities().at(0).Variant.has_value());
  // The earlier pick "z" is not among this variant's own abilities, so the condition still holds.
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::Angel), (std::vector<std::string>{"x", "y"}));
}

TEST(TutorialAbilities, APoolWithNoVariantForTheHistoryRaisesNamingThePool) {
  TutorialBed bed;
  // The only variant needs a pick in pool 1, which never took place, and nothing unconditional
  // follows it. The pool therefore has no answer and must raise instead of refusing quietly.
  bed.manager->LoadAbilities(
      {{4, AbilityHolder::LevelUp, {Variant({"a"}, ConditionType::SelectedAbilityInPrevPool, 1, "b")}}});
  std::vector<std::string> offer;
  try {
    (void)bed.manager->TryGetAbilities(AbilityHolder::LevelUp, offer);
    ADD_FAILURE() << "answered";
  } catch (const CoreLogic::Tutorial::NoSuitableVariantsError& error) {
    EXPECT_STREQ(error.what(), "No suitable variants in pool 4");
  }
}

TEST(TutorialAbilities, TheAbilityAppliedRightAfterADictationIsItsPickWhateverItsSource) {
  TutorialBed bed;
  bed.manager->LoadAbilities(Pools());
  (void)Offer(*bed.manager, AbilityHolder::LevelUp);
  // An equipment ability applied before the player chose: it is the pool's pick.
  bed.manager->AbilitySelected("red_cloak_armor_epic");
  // The dictation ended with the armour's ability, so this pick no longer counts for pool 1. That
  // is why the next pool answers "swiftness" even though "front_arrow" was taken.
  bed.manager->AbilitySelected("front_arrow");
  EXPECT_EQ(bed.manager->ReceivedAbilities().at(1).AbilityId, "red_cloak_armor_epic");
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp), std::vector<std::string>{"swiftness"});
}

TEST(TutorialAbilities, OutsideTheFirstSessionNothingIsDictatedOrRecorded) {
  TutorialBed bed;
  const std::string key(SLT::TutorialManager::kFullTypeName);
  // The state is put into the store under the manager's type name before the restart, so that the
  // manager starts from it.
  bed.store->texts[key] = R"({"IsFirstSession": false})";
  bed.Restart();
  bed.manager->LoadAbilities(Pools());
  EXPECT_FALSE(bed.manager->CanReceiveTutorialAbilities());
  EXPECT_EQ(Offer(*bed.manager, AbilityHolder::LevelUp), std::vector<std::string>{"(none)"});
  bed.manager->AbilitySelected("front_arrow");
  EXPECT_TRUE(bed.manager->ReceivedAbilities().empty());
}

TEST(TutorialAbilities, TheUnpickedAbilityIsDrawnWithTheRunsRandomSource) {
  const auto draw = [](int32_t seed) {
    TutorialBed bed({}, seed);
    bed.manager->LoadAbilities(Pools());
    (void)Offer(*bed.manager, AbilityHolder::LevelUp);
    // Pool 1 leaves "front_arrow" untaken. Pool 2 then offers only "swiftness", which is taken,
    // and "multishot" was never offered, so a single candidate remains.
    bed.manager->AbilitySelected("strength");
    (void)Offer(*bed.manager, AbilityHolder::LevelUp);
    bed.manager->AbilitySelected("swiftness");
    return Offer(*bed.manager, AbilityHolder::FortuneTeller);
  };
  const auto first = draw(11);
  // The variant's own ability comes first and the drawn one is added after it.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], "fire_arrows");
  EXPECT_EQ(first[1], "front_arrow") << "the only ability offered and not taken";
  EXPECT_EQ(draw(11), first);
  // With two candidates, one seed always draws the same one.
  const auto twoCandidates = [](int32_t seed) {
    TutorialBed bed({}, seed);
    bed.manager->LoadAbilities(
        {{1, AbilityHolder::LevelUp, {Variant({"a", "b", "c"})}},
         {3,
          AbilityHolder::FortuneTeller,
          {Variant({}, ConditionType::UseUnselectedAbilityFromPrevPools, 0, {}, {1})}}});
    (void)Offer(*bed.manager, AbilityHolder::LevelUp);
    // Taking "a" leaves "b" and "c" to draw from. The variant lists no ability of its own, so the
    // offer holds nothing but the draw.
    bed.manager->AbilitySelected("a");
    return Offer(*bed.manager, AbilityHolder::FortuneTeller);
  };
  // Only runs with the same seed are compared. Different seeds may well draw the same ability, so
  // nothing is expected between them.
  for (int32_t seed : {1, 2, 3, 4}) EXPECT_EQ(twoCandidates(seed), twoCandidates(seed));
}

}  // namespace
}  // namespace TW::RH::Tests::Tutorial
