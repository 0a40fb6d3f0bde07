// A tutorial manager over a save store of texts, with steps written as tutorial data text: what the
// tutorial's rules tests drive. `Restart` is the next start of the game over the same save texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::Tutorial {

namespace SLT = TW::RH::ScenicLogic::Tutorial;

// The run's random source of a battle, and nothing else of it.
class FakeBattle final : public CoreLogic::BattleLogic::IBattleManager {
 public:
  // The generator is made once and shared, so callers of Random() on one battle all draw from the
  // same sequence.
  explicit FakeBattle(int32_t seed) : random_(std::make_shared<TW::RH::Common::SystemRandom>(seed)) {}
  [[nodiscard]] const std::shared_ptr<TW::RH::Common::SystemRandom>& Random() const override {
    return random_;
  }
  // Code driven through this fake must not reach for projectiles, because there is no system
  // behind the pointer.
  [[nodiscard]] CoreLogic::BattleLogic::IProjectilesSystem* ProjectilesSystem() override { return nullptr; }
  [[nodiscard]] TW::RH::Common::Signal<>& StageCompleted() override { return stageCompleted_; }
  [[nodiscard]] CoreLogic::BattleLogic::CheatManager& CheatManager() override { return cheats_; }

 private:
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  TW::RH::Common::Signal<> stageCompleted_;
  CoreLogic::BattleLogic::CheatManager cheats_;
};

// A step record of tutorial data, as content writes it.
inline std::string StepText(const std::string& name, const std::string& start = "[]",
                            const std::string& done = "[]", bool save = false,
                            const std::string& stepsToBreak = "[]") {
  // The pieces are pasted in without escaping. `start`, `done` and `stepsToBreak` must already be
  // JSON arrays, and a quote inside `name` would break the record. StepText("A") gives a step "A"
  // with "save": false and four empty lists.
  return R"({"stepName": ")" + name + R"(", "save": )" + (save ? "true" : "false") +
         R"(, "activatedConditions": )" + start + R"(, "activatedActions": [], "completedConditions": )" +
         done + R"(, "stepsToBreak": )" + stepsToBreak + "}";
}
// Returns a whole array holding one condition, so the result fits straight into the `start` or
// `done` argument of StepText.
inline std::string Click(const std::string& object) {
  return R"([{"kind": "ConditionClickObjectData", "objectName": ")" + object + R"("}])";
}
// The record takes a list of windows, and this helper fills it with a single name.
inline std::string Window(const std::string& window) {
  return R"([{"kind": "ConditionActiveWindowData", "windowsName": [")" + window + R"("]}])";
}
inline std::string Finished(const std::string& step) {
  return R"([{"kind": "ConditionCompletedStepData", "stepName": ")" + step + R"("}])";
}

// The store and the bus live as long as the bed, while the manager is replaced by each Restart.
// What a test sees after a Restart therefore came through the store's texts.
class TutorialBed {
 public:
  explicit TutorialBed(std::vector<std::string> lockedSteps = {}, int32_t seed = 7)
      : battle_(std::make_shared<FakeBattle>(seed)) {
    std::vector<TamberWorks::TutorialStepLocksData> locks;
    // Every name passed in is entered as locked; a test that needs an unlocked entry has to build
    // its own definition.
    for (auto& name : lockedSteps) locks.push_back({name, true});
    definition_ = std::make_shared<TamberWorks::TutorialDefinition>(locks);
    CoreLogic::Container::ServiceCollection services;
    services.AddInstance<CoreLogic::BattleLogic::IBattleManager>(battle_);
    // The provider must be in place before Restart runs, since Restart hands it to the manager as
    // the source of the battle.
    provider_ = CoreLogic::Container::ServiceProvider::Build(services);
    Restart();
  }

  // The next start of the game: a new manager over the saved texts.
  void Restart() {
    auto config = std::make_shared<CoreLogic::Configurations::MainConfig>();
    config->EnableTutorial = true;
    // The new manager has no steps yet: a test calls Load again after a Restart before it asks for
    // the current step. Signal connections made on the old manager do not carry over to this one.
    manager = std::make_shared<SLT::TutorialManager>(
        store, nullptr, bus,
        CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleManager>(provider_),
        std::weak_ptr<CoreLogic::Container::IServiceProvider>(), config, definition_);
    manager->Setup();
  }

  // Loads the steps of `steps`, a list of StepText records.
  void Load(const std::vector<std::string>& steps) {
    std::string text = R"({"steps": [)";
    // The separator goes before every record but the first, so records a and b give "a, b", and an
    // empty list leaves a valid empty array.
    for (size_t i = 0; i < steps.size(); ++i) text += (i ? ", " : "") + steps[i];
    // The bed keeps the parsed data in a member because LoadSteps receives it by reference, so the
    // records stay alive after Load returns.
    data_ = SLT::TutorialData::FromJson(text + "]}");
    manager->LoadSteps(*data_);
  }

  // An empty string stands for "no current step", which lets tests compare names without a null
  // check.
  [[nodiscard]] std::string Current() const {
    return manager->CurrentStep() != nullptr ? manager->CurrentStep()->StepName() : std::string();
  }

  // The initialisers here run before the constructor's body, which is why the constructor can call
  // Restart and find the store and the bus ready.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  std::shared_ptr<SLT::TutorialManager> manager;

 private:
  std::shared_ptr<FakeBattle> battle_;
  std::shared_ptr<TamberWorks::TutorialDefinition> definition_;
  std::shared_ptr<CoreLogic::Container::ServiceProvider> provider_;
  std::shared_ptr<const SLT::TutorialData> data_;
};

}  // namespace TW::RH::Tests::Tutorial
