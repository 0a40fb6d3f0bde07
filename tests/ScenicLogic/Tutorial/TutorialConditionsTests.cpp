// Every kind of tutorial condition: the record that stands for nothing makes no condition, and the facts
// under which a real one holds, read from fakes of the rules' managers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScenicLogic/Tutorial/Data/Conditions/ConditionsData.h"
#include "ScenicLogic/Tutorial/TutorialConditions.h"
#include "TutorialBed.h"

namespace TW::RH::Tests::Tutorial {
namespace {

using CoreLogic::Equipment::EquipmentType;
using SLT::HeldEquipment;
namespace DC = SLT::Data::Conditions;

// The facts a fake rules layer answers with; the test changes them between checks.
struct FakeRules {
  int64_t soft = 0;
  std::vector<HeldEquipment> equipment;
  std::vector<std::string> starting;
  // Empty means the shop does not know the chest, while 0 means it knows the chest but has no pack
  // available. The condition holds for neither.
  std::optional<int32_t> chestPacks;
  int32_t oldKeys = 0;
  int32_t level = 1;
  // Empty means there is no map to ask, which is a different answer from false.
  std::optional<bool> teleport;

  // The callbacks capture this object's address and read its fields when they are called. A test
  // can change a field after making a condition and see the new value at the next check, but the
  // object must stay in place for as long as the facts are used.
  [[nodiscard]] SLT::TutorialFacts Facts() {
    SLT::TutorialFacts facts;
    facts.SoftBalance = [this] { return soft; };
    facts.Equipment = [this] { return equipment; };
    facts.StartingEquipment = [this] { return starting; };
    facts.ChestPackAvailable = [this](const std::string& id) {
      // Only this one id is in the fake shop's table; any other id is answered as unknown.
      return id == "chest_common" ? chestPacks : std::nullopt;
    };
    facts.ChestKeyAmount = [this](CoreLogic::Shop::ChestKeyType key) {
      // Keys of any kind but Old are always counted as 0.
      return key == CoreLogic::Shop::ChestKeyType::Old ? oldKeys : 0;
    };
    facts.CurrentStage = [] { return 0; };
    facts.HeroLevel = [this] { return level; };
    facts.CanUseHubTeleport = [this] { return teleport; };
    return facts;
  }
};

class TutorialConditions : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading an empty list gives the conditions a manager that has been through LoadSteps but has
    // no step of its own to start or complete when a test evaluates it.
    bed_.Load({});
    facts_ = rules_.Facts();
  }
  template <class D>
  std::unique_ptr<SLT::IConditionBase> Make(D data) {
    // The record is taken by value and then frozen behind a shared pointer. Changing the test's
    // own copy later does not alter a condition already made, so a changed record needs another
    // Make.
    return SLT::CreateCondition(std::make_shared<const D>(std::move(data)), *bed_.manager, facts_);
  }

  // The order matters at the end of a test: members are destroyed in reverse, so the facts go
  // before the rules that their callbacks point to.
  TutorialBed bed_;
  FakeRules rules_;
  SLT::TutorialFacts facts_;
};

TEST_F(TutorialConditions, ARecordThatStandsForNothingMakesNoCondition) {
  EXPECT_EQ(Make(SLT::ConditionCurrencyData{}), nullptr);
  EXPECT_EQ(Make(SLT::ConditionCompletedStepData{}), nullptr);
  EXPECT_EQ(Make(SLT::ConditionNotFinishedStepData{}), nullptr);
  EXPECT_EQ(Make(SLT::ConditionAvailableEquipmentData{}), nullptr);
  EXPECT_EQ(Make(SLT::ConditionClickObjectData{}), nullptr);
  EXPECT_EQ(Make(SLT::ConditionActiveWindowData{}), nullptr);
  EXPECT_EQ(Make(SLT::ConditionAvailableForPurchaseChestData{}), nullptr);
  // Stage records need -1 to stand for nothing, because 0 is a real stage: a default record does
  // make a condition, as the stage checks further down rely on.
  SLT::ConditionBattleStageStartData start;
  start.stageId = -1;
  EXPECT_EQ(Make(start), nullptr);
  SLT::ConditionBattleStageFinishData finish;
  finish.stageId = -1;
  EXPECT_EQ(Make(finish), nullptr);
  EXPECT_EQ(Make(DC::ConditionCollectedTaroCardData{}), nullptr);
  DC::ConditionSufficientLevelData level;
  level.level = -1;
  EXPECT_EQ(Make(level), nullptr);
  EXPECT_EQ(Make(DC::ConditionHasEquipmentWithIdData{}), nullptr);
  EXPECT_EQ(Make(DC::ConditionActiveSceneNodeData{}), nullptr);
  // These two are never absent.
  EXPECT_NE(Make(DC::ConditionHasChestKeyData{}), nullptr);
  EXPECT_NE(Make(DC::ConditionCanUseHudMapTeleportData{}), nullptr);
  // A missing record is a configuration error and throws, unlike a record that is present but
  // stands for nothing, which quietly gives null.
  EXPECT_THROW((void)SLT::CreateCondition(nullptr, *bed_.manager, facts_), SLT::TutorialConfigError);
}

TEST_F(TutorialConditions, AStepOfAbsentConditionsOnlyStartsAtOnce) {
  TutorialBed bed;
  // A price of 0 makes no condition, so the start list is effectively empty and the step starts
  // during Load. The click on "x" is there to keep the step from completing.
  bed.Load({StepText("Free", R"([{"kind": "ConditionCurrencyData", "currencySoft": 0}])", Click("x"))});
  EXPECT_EQ(bed.Current(), "Free");
}

TEST_F(TutorialConditions, CurrencyLevelStageAndKeysCompareWithTheRules) {
  SLT::ConditionCurrencyData currency;
  currency.currencySoft = 100;
  // One condition is checked on both sides of its limit: 99 of 100 fails and 100 of 100 holds.
  // This shows that the limit is inclusive and that the balance is read at each check, not when
  // the condition is made.
  const auto soft = Make(currency);
  rules_.soft = 99;
  EXPECT_FALSE(soft->CheckCondition());
  rules_.soft = 100;
  EXPECT_TRUE(soft->CheckCondition());

  DC::ConditionSufficientLevelData levelData;
  levelData.level = 3;
  const auto level = Make(levelData);
  // The level limit is inclusive too: 2 fails against a required 3, and 3 holds.
  rules_.level = 2;
  EXPECT_FALSE(level->CheckCondition());
  rules_.level = 3;
  EXPECT_TRUE(level->CheckCondition());

  SLT::ConditionBattleStageStartData stage0, stage1;
  stage1.stageId = 1;
  EXPECT_TRUE(Make(stage0)->CheckCondition()) << "the rules' stage number is always 0";
  EXPECT_FALSE(Make(stage1)->CheckCondition());

  DC::ConditionHasChestKeyData keyData;
  keyData._keyType = CoreLogic::Shop::ChestKeyType::Old;
  const auto key = Make(keyData);
  // The key count starts at 0, so the condition fails until the fake holds one key of the asked
  // kind.
  EXPECT_FALSE(key->CheckCondition());
  rules_.oldKeys = 1;
  EXPECT_TRUE(key->CheckCondition());

  SLT::ConditionAvailableForPurchaseChestData chestData;
  chestData.chestId = "chest_common";
  const auto chest = Make(chestData);
  // The chest is known but has no packs, which must fail just as an unknown chest does.
  rules_.chestPacks = 0;
  EXPECT_FALSE(chest->CheckCondition());
  rules_.chestPacks = 2;
  EXPECT_TRUE(chest->CheckCondition());
  chestData.chestId = "chest_nobody_sells";
  EXPECT_FALSE(Make(chestData)->CheckCondition()) << "a chest the shop's table lacks does not hold";
}

TEST_F(TutorialConditions, TheTeleportComparesWithTheAskedAnswerAndNeedsAMap) {
  // The default record asks for the teleport to be unavailable, so the condition holds when the
  // answer is false.
  DC::ConditionCanUseHudMapTeleportData cannot;
  const auto condition = Make(cannot);
  struct Case {
    std::optional<bool> canUse;
    bool holds;
  };
  // Without a map the answer is empty, and that must not be taken for false: the third case fails
  // although the record asks for "cannot".
  for (const Case c : {Case{false, true}, Case{true, false}, Case{std::nullopt, false}}) {
    rules_.teleport = c.canUse;
    EXPECT_EQ(condition->CheckCondition(), c.holds);
  }
}

TEST_F(TutorialConditions, EquipmentConditionsReadTheHeldAndWornItems) {
  DC::ConditionCollectedTaroCardData taroData;
  // The default record makes no condition, so the flag has to be set before Make returns something
  // to check.
  taroData.enable = true;
  const auto taro = Make(taroData);
  SLT::ConditionAvailableEquipmentData availableData;
  availableData.enable = true;
  const auto available = Make(availableData);
  DC::ConditionHasEquipmentWithIdData idsData;
  idsData._ids = {"bow_rare"};
  const auto ids = Make(idsData);

  rules_.starting = {"knife"};
  // The knife is worn but also belongs to the starting set, so it does not count as an item the
  // hero chose to put on.
  rules_.equipment = {{"knife", EquipmentType::Weapon, true}};
  EXPECT_FALSE(taro->CheckCondition()) << "no tarot card held";
  EXPECT_FALSE(available->CheckCondition()) << "nothing else to put on";
  EXPECT_FALSE(ids->CheckCondition());

  rules_.equipment.push_back({"tarot_sun", EquipmentType::Taro, false});
  rules_.equipment.push_back({"quest_map", EquipmentType::Quest, false});
  EXPECT_TRUE(taro->CheckCondition());
  EXPECT_FALSE(available->CheckCondition()) << "tarot cards and quest items are not equipment to wear";

  // The bow is a weapon that is held, not worn and not in the starting set, which is what the
  // available-equipment condition looks for. The id condition needs only that the item is held.
  rules_.equipment.push_back({"bow_rare", EquipmentType::Weapon, false});
  EXPECT_TRUE(available->CheckCondition());
  EXPECT_TRUE(ids->CheckCondition());

  // Index 1 is the tarot card added above. Wearing it turns both conditions off, although the
  // unworn bow is still held.
  rules_.equipment[1].Equipped = true;
  EXPECT_FALSE(taro->CheckCondition()) << "a tarot card is worn";
  EXPECT_FALSE(available->CheckCondition()) << "the hero wears an item outside his starting equipment";
}

TEST_F(TutorialConditions, ManagerFactsWindowsClicksStepsStagesAndActiveNodes) {
  SLT::ConditionActiveWindowData windowData;
  // One matching name is enough, but only the window on top of the stack is compared.
  windowData.windowsName = {"A", "B"};
  const auto window = Make(windowData);
  bed_.manager->SetOpenWindow("B");
  EXPECT_TRUE(window->CheckCondition());
  bed_.manager->SetOpenWindow("C");
  EXPECT_FALSE(window->CheckCondition()) << "B lies under C";

  SLT::ConditionClickObjectData clickData;
  clickData.objectName = "Play";
  const auto click = Make(clickData);
  // The silent call leaves the click in place without evaluating. SetClickedObject would evaluate
  // and clear the click before the condition could be checked here; UpdateStep below does that
  // clearing.
  bed_.manager->SetClickedObjectSilently("Play");
  EXPECT_TRUE(click->CheckCondition());
  bed_.manager->UpdateStep();
  EXPECT_FALSE(click->CheckCondition());

  SLT::ConditionBattleStageFinishData finishData;
  // The default record asks about stage 0, and the condition stays false until the manager is told
  // that this stage was completed.
  const auto finish = Make(finishData);
  EXPECT_FALSE(finish->CheckCondition());
  bed_.manager->SetStageCompleted(0);
  EXPECT_TRUE(finish->CheckCondition());

  DC::ConditionActiveSceneNodeData nodeData;
  nodeData._sceneNodeNames = {"Battle", "Arena"};
  const auto node = Make(nodeData);
  EXPECT_FALSE(node->CheckCondition());
  bed_.manager->AddActiveSceneNode("Arena");
  // The second add of the same name is deliberate: a single removal must still clear it, so nodes
  // are not counted.
  bed_.manager->AddActiveSceneNode("Arena");
  EXPECT_TRUE(node->CheckCondition());
  bed_.manager->RemoveActiveSceneNode("Arena");
  EXPECT_FALSE(node->CheckCondition()) << "the name was kept once";

  // A separate bed is needed because the fixture's manager has no steps. Load starts A, and its
  // click condition keeps it unfinished for the first two checks.
  TutorialBed steps;
  steps.Load({StepText("A", "[]", Click("a"))});
  SLT::ConditionCompletedStepData completedData;
  completedData.stepName = "A";
  SLT::ConditionNotFinishedStepData pendingData;
  pendingData.stepName = "A";
  // Make always binds to the fixture's manager, so these conditions are created directly against
  // the other bed's manager.
  const auto completed = SLT::CreateCondition(
      std::make_shared<const SLT::ConditionCompletedStepData>(completedData), *steps.manager, facts_);
  const auto pending = SLT::CreateCondition(
      std::make_shared<const SLT::ConditionNotFinishedStepData>(pendingData), *steps.manager, facts_);
  EXPECT_FALSE(completed->CheckCondition());
  EXPECT_TRUE(pending->CheckCondition());
  // This click evaluates at once and completes A. StepText leaves "save" false by default, so the
  // completion is known to the manager only.
  steps.manager->SetClickedObject("a");
  EXPECT_TRUE(completed->CheckCondition()) << "a completion not yet saved counts";
  EXPECT_FALSE(pending->CheckCondition());
}

TEST_F(TutorialConditions, WithoutTheRulesTheirConditionsDoNotHold) {
  // Default facts have no rules behind them, so the conditions must answer false without asking
  // for a balance or a level.
  const SLT::TutorialFacts none;
  SLT::ConditionCurrencyData currency;
  currency.currencySoft = 1;
  DC::ConditionSufficientLevelData level;
  EXPECT_FALSE(
      SLT::CreateCondition(std::make_shared<const SLT::ConditionCurrencyData>(currency), *bed_.manager, none)
          ->CheckCondition());
  EXPECT_FALSE(SLT::CreateCondition(std::make_shared<const DC::ConditionSufficientLevelData>(level),
                                    *bed_.manager, none)
                   ->CheckCondition());
}

}  // namespace
}  // namespace TW::RH::Tests::Tutorial
