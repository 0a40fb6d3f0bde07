// links: ScenicLogic CoreLogic Common
// One tutorial evaluation over 200 loaded steps of three start conditions each, none of which starts (the
// top window and a pending step hold, the click does not), so the scan tests all 600 conditions; against
// the same three tests written inline over 200 plain records. Goal: under 20 us an evaluation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "NoSaves.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace {

namespace SLT = TW::RH::ScenicLogic::Tutorial;
namespace CL = TW::RH::CoreLogic;

// Compares the tutorial manager's evaluation with a hand-written loop over equivalent data.
// `StepsText` generates the steps as JSON, which `BM_TutorialEvaluation` loads into a manager
// before timing `UpdateStep`; `BM_InlineScan` fills `PlainStep` records with the same windows,
// step name and click targets. Both depend on no step starting, because a started step would end
// the scan early.
constexpr int kSteps = 200;

std::string StepsText() {
  std::string text = R"({"steps": [)";
  for (int i = 0; i < kSteps; ++i) {
    // The separator precedes every step but the first, which keeps the array valid JSON. Step 7
    // becomes "Step_7" and waits for a click on "Button_7".
    text +=
        (i ? ", " : "") + std::string(R"({"stepName": "Step_)") + std::to_string(i) +
        R"(", "activatedConditions": [{"kind": "ConditionActiveWindowData", "windowsName": ["Shop", "Main"]},
               {"kind": "ConditionNotFinishedStepData", "stepName": "Step_Other"},
               {"kind": "ConditionClickObjectData", "objectName": "Button_)" +
        std::to_string(i) + R"("}],
            "activatedActions": [], "completedConditions": []})";
  }
  return text + "]}";
}

void BM_TutorialEvaluation(benchmark::State& state) {
  auto config = std::make_shared<CL::Configurations::MainConfig>();
  config->EnableTutorial = true;
  SLT::TutorialManager manager(std::make_shared<TW::RH::Bench::NoSaves>(), nullptr, nullptr,
                               CL::Container::LazyDependency<CL::BattleLogic::IBattleManager>({}), {}, config,
                               nullptr);
  manager.Setup();
  const auto data = SLT::TutorialData::FromJson(StepsText());
  manager.LoadSteps(*data);
  // "Main" is in every step's window list, and no step is called "Step_Other", so evaluation gets
  // past the first two conditions and stops at the click.
  manager.SetOpenWindow("Main");
  for (auto _ : state) {
    manager.UpdateStep();
    benchmark::DoNotOptimize(manager.CurrentStep());
  }
  // Guards the premise of the measurement: if a step has started, the result is reported as an
  // error and not as a time.
  if (manager.CurrentStep() != nullptr) state.SkipWithError("a step started");
}
BENCHMARK(BM_TutorialEvaluation);

struct PlainStep {
  std::vector<std::string> windows;
  std::string pendingStep;
  std::string click;
  bool completed = false;
};

void BM_InlineScan(benchmark::State& state) {
  std::vector<PlainStep> steps;
  for (int i = 0; i < kSteps; ++i)
    steps.push_back({{"Shop", "Main"}, "Step_Other", "Button_" + std::to_string(i)});
  const std::string activeWindow = "Main";
  const std::vector<std::string> completed;
  // Stays empty throughout, so it matches no "Button_" name and the loop below reaches all 200
  // steps.
  std::string clicked;
  for (auto _ : state) {
    const PlainStep* started = nullptr;
    for (const PlainStep& step : steps) {
      if (step.completed) continue;
      // "Shop" is compared first and "Main" matches second, so this test costs two string
      // comparisons per step.
      if (std::find(step.windows.begin(), step.windows.end(), activeWindow) == step.windows.end()) continue;
      // The `completed` list is empty, so this search ends at once and the step counts as pending.
      if (std::find(completed.begin(), completed.end(), step.pendingStep) != completed.end()) continue;
      if (clicked != step.click) continue;
      started = &step;
      break;
    }
    clicked.clear();
    benchmark::DoNotOptimize(started);
  }
}
BENCHMARK(BM_InlineScan);

}  // namespace
