// The tutorial's rules: which step is current after each evaluation, what a break undoes, what the lock
// table and the saving steps do to the end of the tutorial, the window stack, and what reaches the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Common/Definitions.h"
#include "TutorialBed.h"

namespace TW::RH::Tests::Tutorial {
namespace {

// Load itself evaluates once, which is why A is current before any update. B has nothing to wait
// for at its end, yet it stays current after the click because it started in that same evaluation.
TEST(TutorialEvaluation, AStepStartsInOneEvaluationAndCompletesOnlyInALaterOne) {
  TutorialBed bed;
  bed.Load({StepText("A", "[]", Click("Play")), StepText("B", Finished("A"))});
  EXPECT_EQ(bed.Current(), "A");
  // The click of the evaluation that starts nothing new completes A, and B starts in the same scan.
  bed.manager->SetClickedObject("Play");
  EXPECT_TRUE(bed.manager->IsStepCompleted("A"));
  EXPECT_EQ(bed.Current(), "B");
  // B has no completion conditions: the next evaluation completes it.
  bed.manager->UpdateStep();
  EXPECT_TRUE(bed.manager->IsStepCompleted("B"));
  EXPECT_EQ(bed.Current(), "");
}

TEST(TutorialEvaluation, AClickCountsOnlyForTheEvaluationItTriggers) {
  TutorialBed bed;
  // B waits for a click it cannot see while A is current.
  bed.Load({StepText("A", "[]", Click("Other")), StepText("B", "[]", Click("Play"))});
  // "Play" comes while A waits for "Other" and is lost, not kept for B. "Other" then completes A
  // and starts B, and an unrelated click leaves B where it is.
  struct Case {
    const char* clicked;
    const char* current;
  };
  for (const Case& c : {Case{"Play", "A"}, Case{"Other", "B"}, Case{"Nothing", "B"}}) {
    SCOPED_TRACE(c.clicked);
    bed.manager->SetClickedObject(c.clicked);
    // The click is cleared after every evaluation, whether or not a step used it.
    EXPECT_EQ(bed.manager->ClickedObject(), "");
    EXPECT_EQ(bed.Current(), c.current);
  }
  // B started in the evaluation of "Other"; the click that completes it is a new one.
  bed.manager->SetClickedObject("Play");
  EXPECT_TRUE(bed.manager->IsStepCompleted("B"));
}

TEST(TutorialEvaluation, OfTwoPendingStepsWhoseConditionsHoldTheEarlierStarts) {
  TutorialBed bed;
  // Both steps become startable through the same window, so only their order in the list can
  // decide between them.
  bed.Load({StepText("First", Window("Hub"), Click("x")), StepText("Second", Window("Hub"), Click("x"))});
  EXPECT_EQ(bed.Current(), "");
  bed.manager->SetOpenWindow("Hub");
  EXPECT_EQ(bed.Current(), "First");
}

TEST(TutorialEvaluation, AStepWhoseStartNoLongerHoldsIsBrokenOffAndTheScanGoesOn) {
  TutorialBed bed;
  // InWindow comes first in the list but its window is not open, so the scan passes over it and
  // starts Anywhere.
  bed.Load({StepText("InWindow", Window("A"), Click("x")), StepText("Anywhere", "[]", Click("y"))});
  EXPECT_EQ(bed.Current(), "Anywhere");
  // Anywhere is completed first so that it cannot be picked up again after InWindow is broken off;
  // the scan then ends with no current step.
  bed.manager->SetClickedObject("y");
  bed.manager->SetOpenWindow("A");
  EXPECT_EQ(bed.Current(), "InWindow");
  std::vector<std::string> broken;
  // The listener is connected once InWindow is already current, so the list records only the break
  // caused by closing the window.
  const auto connection =
      bed.manager->Break.Connect([&](SLT::TutorialStep& step) { broken.push_back(step.StepName()); });
  bed.manager->SetCloseWindow("A");
  EXPECT_EQ(broken, std::vector<std::string>{"InWindow"});
  EXPECT_EQ(bed.Current(), "");
  EXPECT_FALSE(bed.manager->IsStepCompleted("InWindow"));
}

TEST(TutorialBreaks, ABreakUndoesItsNamesAndANameNoStepBearsIsOnlyRemovedFromTheLists) {
  TutorialBed bed;
  // Done needs one update to complete and is written to the save. Breaker waits for a click that
  // never comes, so it is still current when the break is called.
  bed.Load({StepText("Done", "[]", "[]", true),
            StepText("Breaker", Window("W"), Click("never"), false, R"(["Done", "Ghost"])")});
  bed.manager->UpdateStep();  // completes Done (a saving step)
  ASSERT_TRUE(bed.manager->IsStepCompleted("Done"));
  bed.manager->CompleteStep("Ghost");  // no step bears it: nothing
  bed.manager->SetOpenWindow("W");
  ASSERT_EQ(bed.Current(), "Breaker");
  // The break walks Breaker's list: Done loses its completion, and Ghost matches no step and must
  // not cause a failure.
  bed.manager->BreakCurrentState();
  EXPECT_FALSE(bed.manager->IsStepCompleted("Done"));
  // Done is pending again and starts at once.
  EXPECT_EQ(bed.Current(), "Done");
  // The name has to leave the completed list as well as the step, or the undone step would still
  // count as finished there.
  EXPECT_TRUE(bed.manager->CompletedSteps().empty());
}

TEST(TutorialLocks, ALockedStepIsNeverLoadedAndDoesNotCountTowardsTheEnd) {
  TutorialBed bed({"Locked"});
  // The locked record sits between the other two to show that it is skipped without disturbing the
  // chain from A to B.
  bed.Load({StepText("A", "[]", "[]", true), StepText("Locked"), StepText("B", Finished("A"), "[]", true)});
  ASSERT_EQ(bed.manager->Steps().size(), 2u);
  // Load has started A. This update completes A and starts B, leaving one saved name for two
  // loaded steps; the next one completes B and reaches the end. Had the locked step been counted,
  // two names of three would leave the tutorial on.
  bed.manager->UpdateStep();
  EXPECT_TRUE(bed.manager->IsEnable());
  bed.manager->UpdateStep();
  EXPECT_FALSE(bed.manager->IsEnable()) << "two saved names of two loaded steps end the tutorial";
  EXPECT_FALSE(bed.manager->IsStepCompleted("Locked"));
}

TEST(TutorialLocks, TheLockTableOfTheDefinitionsKeepsTheLastEntryOfAName) {
  // A appears twice, first locked and then unlocked. Three entries give a table of two names, and
  // the later entry for A wins.
  const auto definitions = CoreLogic::Common::Definitions::FromJson(R"({"container": [
      {"$type": "TamberWorks.TutorialDefinition", "stepLocksData": [{"id": "A", "is_locked": true},
        {"id": "B", "is_locked": true}, {"id": "A", "is_locked": false}]}]})");
  const auto locks = definitions.Find<TamberWorks::TutorialDefinition>();
  ASSERT_NE(locks, nullptr);
  ASSERT_EQ(locks->StepLocksData.size(), 2u);
  EXPECT_FALSE(locks->StepLocksData.at("A").IsLocked);
  EXPECT_TRUE(locks->StepLocksData.at("B").IsLocked);
}

TEST(TutorialLocks, TheTutorialEndsWhenTheSavedNamesReachTheLoadedSteps) {
  struct Case {
    int saved;
    bool enabled;
  };
  // The two cases stand on either side of the end: with four steps, three saved names leave the
  // tutorial on and the fourth turns it off.
  for (const Case c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.saved);
    TutorialBed bed;
    std::vector<std::string> steps;
    for (int i = 0; i < 4; ++i) {
      const std::string name = "S" + std::to_string(i);
      // Each step after S0 waits for the one before it, so every update completes exactly one step
      // and starts the next.
      steps.push_back(StepText(name, i == 0 ? "[]" : Finished("S" + std::to_string(i - 1)), "[]", true));
    }
    bed.Load(steps);
    for (int i = 0; i < c.saved; ++i) bed.manager->UpdateStep();
    EXPECT_EQ(bed.manager->IsEnable(), c.enabled);
    EXPECT_EQ(bed.store->saves, c.saved) << "each saving completion writes every saved state";
  }
}

TEST(TutorialLocks, ANameSavedTwiceDoesNotStandInForAStepNeverDone) {
  TutorialBed bed;
  bed.Load({StepText("A", "[]", "[]", true), StepText("B", Finished("A"), "[]", true),
            StepText("C", Finished("B"), "[]", true)});
  bed.manager->UpdateStep();
  ASSERT_EQ(bed.Current(), "B");
  // Completing a finished step by name adds its name again, which builds the duplicate this test
  // needs.
  bed.manager->CompleteStep("A");
  ASSERT_EQ(bed.manager->CompletedSteps(), (std::vector<std::string>{"A", "A"}));
  // This completes B, so the list is A, A, B: its length equals the number of loaded steps, but
  // only two different steps are done. Comparing lengths alone would end the tutorial before C.
  bed.manager->UpdateStep();
  EXPECT_TRUE(bed.manager->IsEnable()) << "three saved names, two of the three steps";
  EXPECT_EQ(bed.Current(), "C");
  bed.manager->UpdateStep();
  EXPECT_FALSE(bed.manager->IsEnable());
}

TEST(TutorialLocks, AfterTheEndTheNextStartLoadsEveryStepCompletedAndStartsNone) {
  TutorialBed bed;
  const std::vector<std::string> steps{StepText("A", "[]", "[]", true)};
  bed.Load(steps);
  bed.manager->UpdateStep();
  ASSERT_FALSE(bed.manager->IsEnable());
  bed.Restart();
  // The switch comes from the configuration, which the bed turns on at every start. That the
  // tutorial ended earlier is seen only through the saved step names.
  EXPECT_TRUE(bed.manager->IsEnable());
  bed.Load(steps);
  EXPECT_EQ(bed.Current(), "");
  // The step is still loaded and marked completed from its saved name, rather than being left out
  // of the list.
  EXPECT_TRUE(bed.manager->Steps().front()->IsCompleted());
}

TEST(TutorialSaves, CompletionsWithoutSaveReachStorageOnlyWithALaterSavingStep) {
  TutorialBed bed;
  // Only B has the save flag, so it is the one step whose completion writes to storage.
  const std::vector<std::string> steps{StepText("A", "[]", Click("a")),
                                       StepText("B", Finished("A"), Click("b"), true),
                                       StepText("C", Finished("B"), Click("c"))};
  bed.Load(steps);
  // A completes in memory alone, and the restart that follows loses it.
  bed.manager->SetClickedObject("a");
  bed.Restart();
  bed.Load(steps);
  EXPECT_EQ(bed.Current(), "A") << "A was never saved";
  bed.manager->SetClickedObject("a");
  // Completing B writes the whole list, so A's earlier completion is stored with it. The click on
  // "c" then completes C without a write.
  bed.manager->SetClickedObject("b");
  bed.manager->SetClickedObject("c");
  bed.Restart();
  bed.Load(steps);
  EXPECT_EQ(bed.Current(), "C") << "A and B were saved with B, C was not";
}

TEST(TutorialWindows, TheStackKeepsRepeatsAndClosingRemovesTheFirst) {
  TutorialBed bed;
  bed.Load({});
  // The second "A" is kept because "B" lies between the two; only a window that is already on top
  // is not pushed again.
  for (const char* window : {"A", "B", "A"}) bed.manager->SetOpenWindow(window);
  EXPECT_EQ(bed.manager->Windows(), (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(bed.manager->ActiveWindow(), "A");
  bed.manager->SetOpenWindow("A");
  EXPECT_EQ(bed.manager->Windows().size(), 3u) << "the top window opened again pushes nothing";
  // Closing searches from the bottom, so the A at the front goes and the one on top stays active:
  // A, B, A becomes B, A.
  bed.manager->SetCloseWindow("A");
  EXPECT_EQ(bed.manager->Windows(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(bed.manager->ActiveWindow(), "A");
  bed.manager->SetCloseWindow("Never");
  EXPECT_EQ(bed.manager->Windows().size(), 2u);
  // The reset empties the window stack, after which the active window reads as an empty string.
  bed.manager->ResetCurrentState();
  EXPECT_TRUE(bed.manager->Windows().empty());
  EXPECT_EQ(bed.manager->ActiveWindow(), "");
}

TEST(TutorialSwitch, WhileOffNothingLoadsEvaluatesOrCompletes) {
  TutorialBed bed;
  // The switch must be off before Load, since loading would otherwise create the step and evaluate
  // it straight away.
  bed.manager->SetIsEnable(false);
  bed.Load({StepText("A")});
  EXPECT_TRUE(bed.manager->Steps().empty());
  bed.manager->CompleteStep("A");
  EXPECT_TRUE(bed.manager->CompletedSteps().empty());
}

TEST(TutorialData, AForeignKindOrAnEmptyEntryFailsTheReadNamingTheStep) {
  // The three entries are a kind the reader does not know, a null in place of an object, and an
  // object with no kind at all.
  for (const char* entry : {R"({"kind": "ConditionWeatherData"})", "null", "{}"}) {
    SCOPED_TRACE(entry);
    try {
      (void)SLT::TutorialData::FromJson(std::string(R"({"steps": [)") + StepText("Good") + ", " +
                                        StepText("Bad", std::string("[") + entry + "]") + "]}");
      // Reached only when the read did not throw, so a bad record that is accepted fails the test
      // instead of passing unnoticed.
      ADD_FAILURE() << "read";
    } catch (const SLT::TutorialConfigError& error) {
      // The message is a fixed text and does not name the step; callers get the name from
      // StepName(). Good comes first in the list, so the name must be that of the failing step and
      // not simply of the first one.
      EXPECT_STREQ(error.what(), "Не доконфигурированы конфиги");
      EXPECT_EQ(error.StepName(), "Bad");
    }
  }
}

TEST(TutorialState, EveryFieldReadsBackEqual) {
  TutorialBed bed;
  bed.Load({});
  SLT::TutorialAbilityVariant variant{
      {"a", "b"}, SLT::ConditionType::UseUnselectedAbilityFromPrevPools, 4, "a", {1, 2}};
  // Pool 9 has a single variant, and that variant depends on abilities offered by earlier pools.
  bed.manager->LoadAbilities({{9, CoreLogic::BattleLogic::AbilityHolder::Angel, {variant}}});
  bed.manager->VisitNpc("Angel");
  bed.manager->VisitNpc("Angel");
  // No candidate in the empty history: the variant does not apply.
  std::vector<std::string> offer;
  // A pool exists for this holder but none of its variants applies, which is reported by an
  // exception, not by returning false.
  EXPECT_THROW((void)bed.manager->TryGetAbilities(CoreLogic::BattleLogic::AbilityHolder::Angel, offer),
               CoreLogic::Tutorial::NoSuitableVariantsError);
  // The same pool is loaded again with a second variant that has no condition. The first still
  // does not apply, so the offer falls to the one holding "c".
  bed.manager->LoadAbilities(
      {{9,
        CoreLogic::BattleLogic::AbilityHolder::Angel,
        {variant, SLT::TutorialAbilityVariant{{"c"}, SLT::ConditionType::None, 0, "", {}}}}});
  ASSERT_TRUE(bed.manager->TryGetAbilities(CoreLogic::BattleLogic::AbilityHolder::Angel, offer));
  // The choice fills the fields checked after the restart: the last pool 9, its variant, and "c"
  // as the ability received from that pool.
  bed.manager->AbilitySelected("c");
  (void)bed.store->Save(false, {});
  bed.Restart();
  EXPECT_TRUE(bed.manager->IsNpcVisited("Angel"));
  EXPECT_FALSE(bed.manager->IsNpcVisited("Demon"));
  EXPECT_EQ(bed.manager->LastSelectedPool(), 9);
  ASSERT_TRUE(bed.manager->LastSelectedVariant().has_value());
  EXPECT_EQ(bed.manager->LastSelectedVariant()->abilities, std::vector<std::string>{"c"});
  ASSERT_EQ(bed.manager->ReceivedAbilities().count(9), 1u);
  EXPECT_EQ(bed.manager->ReceivedAbilities().at(9).AbilityId, "c");
  // The variant is stored in two places in the record, and after reading both copies must still
  // compare equal.
  EXPECT_EQ(bed.manager->ReceivedAbilities().at(9).Variant, bed.manager->LastSelectedVariant());
  EXPECT_TRUE(bed.manager->IsFirstSession());
  // The whole record, including a full variant, is the same text after a read.
  const std::string key(SLT::TutorialManager::kFullTypeName);
  // Texts are compared, not values, so the order and spelling of the keys are part of what must
  // stay the same.
  EXPECT_EQ(bed.store->CurrentText(key), bed.store->texts.at(key));
  // This record gives every field a value of its own, including those the steps above leave at
  // their defaults, so that a field dropped on reading or writing shows up as a difference. The
  // key spellings belong to the saved format, and changing one breaks the comparison.
  const std::string full =
      R"({"CompletedSteps":["x"],"OnceLeavingToMenu":true,"IsFirstSession":false,)"
      R"("RecievedAbilities":{"2":{"Variant":{"abilities":["a"],)"
      R"("condition":"UseUnselectedAbilityFromPrevPools",)"
      R"("prevPool":3,"prevSelectedAbility":"s","prevPools":[1,2]},"AbilityId":"a"}},"LastSelectedPool":2,)"
      R"("LastSelectedVariant":{"abilities":["a"],"condition":"NoOneSelected","prevPool":1,)"
      R"("prevSelectedAbility":"z","prevPools":[5]},"VisitedNpc":["Gate"]})";
  // The text is put straight into the store, and the restart makes a new manager read it in place
  // of the state saved above.
  bed.store->texts[key] = full;
  bed.Restart();
  EXPECT_EQ(bed.store->CurrentText(key), full);
}

}  // namespace
}  // namespace TW::RH::Tests::Tutorial
