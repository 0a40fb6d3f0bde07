// The packed tutorial: its steps read, the steps they name exist, its templates are there, and every ability
// pool ends with a variant that always applies, so neither reading failure nor a missing variant ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Tutorial/TutorialAbilitiesConfig.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Tutorial {
namespace {

namespace SLT = TW::RH::ScenicLogic::Tutorial;

TEST(TutorialContent, EveryPoolEndsWithAVariantThatAlwaysApplies) {
  const auto config = TW::RH::Common::Json::ReadText<SLT::TutorialAbilitiesConfig>(
      ReadFile(ContentDir() / "Tutorial" / "TutorialAbilities.json"));
  ASSERT_FALSE(config.Pools().empty());
  std::set<int32_t> ids;
  for (const auto& pool : config.Pools()) {
    SCOPED_TRACE(pool.id);
    EXPECT_TRUE(ids.insert(pool.id).second) << "a pool id is the key of its pick";
    ASSERT_FALSE(pool.variants.empty());
    EXPECT_EQ(pool.variants.back().condition, SLT::ConditionType::None);
    for (const auto& variant : pool.variants) EXPECT_FALSE(variant.abilities.empty());
  }
}

TEST(TutorialContent, TheStepsReadAndNameOnlyStepsAndTemplatesThatExist) {
  const auto data = SLT::TutorialData::FromJson(ReadFile(ContentDir() / "Tutorial" / "TutorialData.json"));
  std::set<std::string> names;
  for (const auto& step : data->Steps()) {
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(names.insert(step->stepName).second) << step->stepName;
  }
  const Engine::Resources resources(ContentDir());
  for (const auto& step : data->Steps()) {
    SCOPED_TRACE(step->stepName);
    for (const auto& name : step->stepsToBreak) EXPECT_TRUE(names.contains(name)) << name;
    for (const auto& list : {step->activatedConditions, step->completedConditions})
      for (const auto& condition : list)
        if (const auto* completed = dynamic_cast<const SLT::ConditionCompletedStepData*>(condition.get()))
          EXPECT_TRUE(names.contains(completed->stepName)) << completed->stepName;
    for (const auto& action : step->activatedActions) {
      if (const auto* select = dynamic_cast<const SLT::ActionSelectObjectData*>(action.get()))
        EXPECT_TRUE(resources.Resolve("Windows/" + select->objectTemplate)) << select->objectTemplate;
      if (const auto* arrow = dynamic_cast<const SLT::ActionWorldArrowData*>(action.get()))
        EXPECT_TRUE(resources.Resolve("Templates/" + arrow->objectTemplate)) << arrow->objectTemplate;
      if (const auto* text = dynamic_cast<const SLT::ActionWorldTextData*>(action.get()))
        EXPECT_TRUE(resources.Resolve("Templates/" + text->objectTemplate)) << text->objectTemplate;
    }
  }
  for (const char* required : {"Step_Talent_1", "Step_Talent_2"}) EXPECT_TRUE(names.contains(required));
}

// The talents' step starts only with the first talent's price in the wallet: a player back from a stage left
// early is not led to a price he cannot pay (whose press would take him to the shop instead). Once it has
// started, the wallet does not change before the upgrade's press, which the next step waits for.
TEST(TutorialContent, TheTalentsStepWaitsForTheFirstTalentsPriceInTheWallet) {
  const auto definitions = nlohmann::json::parse(ReadFile(ContentDir() / "Definitions" / "Definitions.json"));
  const auto& first = definitions.at("container").at(0).at("talentsProgression").at(0);
  ASSERT_EQ(first.at("currency_type"), "Soft");
  const auto steps =
      nlohmann::json::parse(ReadFile(ContentDir() / "Tutorial" / "TutorialData.json")).at("steps");
  const auto step = std::find_if(steps.begin(), steps.end(),
                                 [](const auto& s) { return s.at("stepName") == "Step_Talent_1"; });
  ASSERT_NE(step, steps.end());
  const auto& conditions = step->at("activatedConditions");
  const auto wallet = std::find_if(conditions.begin(), conditions.end(),
                                   [](const auto& c) { return c.at("kind") == "ConditionCurrencyData"; });
  ASSERT_NE(wallet, conditions.end()) << "no wallet condition";
  EXPECT_EQ(wallet->at("currencySoft").template get<int64_t>(), first.at("currency_cost").get<int64_t>());
}

}  // namespace
}  // namespace TW::RH::Tests::Tutorial
