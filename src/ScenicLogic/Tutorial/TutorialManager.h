// The tutorial's run-time owner. It builds the run-time steps from the tutorial data, decides which step is
// current, keeps the player's progress in the saved TutorialState and holds the facts that the conditions
// read: the stack of open windows, the object just clicked, the scene objects marked active, the stage
// just finished. The world records visited characters and opened gates with VisitNpc and asks IsNpcVisited;
// the rules ask for dictated ability offers through ITutorialManager.
//
// An evaluation (UpdateStep), while IsEnable:
//   - a current step whose completion conditions hold completes (a saving one writes every saved state),
//     and the scan follows; one whose start conditions no longer hold is broken off; otherwise it stays;
//   - the scan starts the first pending step, in authoring order, whose start conditions hold;
//   - ClickedObject is emptied, so a click counts only for the evaluation it triggers.
// A step therefore starts in one evaluation and completes in a later one. Started, Completed and Break are
// raised synchronously; their handlers may call back into the manager.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Tutorial/ITutorialManager.h"
#include "CoreLogic/TypeNames.h"
#include "ScenicLogic/Tutorial/TutorialConditions.h"
#include "ScenicLogic/Tutorial/TutorialState.h"

namespace TamberWorks {
class TutorialDefinition;
}
namespace TW::RH::CoreLogic::BattleLogic {
class IBattleManager;
}
namespace TW::RH::CoreLogic::Configurations {
struct MainConfig;
}

namespace TW::RH::ScenicLogic::Tutorial {

class ITutorialData;
class TutorialStep;

class TutorialManager final : public CoreLogic::StateManager<TutorialState>,
                              public CoreLogic::Tutorial::ITutorialManager {
 public:
  static constexpr std::string_view kFullTypeName = CoreLogic::TypeNames::TutorialManager;
  // Abilities are dictated only up to this stage number.
  static constexpr int32_t StagesForAbilities = 20;

  // `battle` (the run's random source) and `provider` (the rules' facts, taken when the steps load) may
  // be empty: no draw among unpicked abilities without a battle, no rules' facts without a container.
  // `config` none reads as the tutorial off; `definition` none locks nothing.
  TutorialManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                  std::shared_ptr<CoreLogic::ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleManager> battle,
                  std::weak_ptr<CoreLogic::Container::IServiceProvider> provider,
                  std::shared_ptr<const CoreLogic::Configurations::MainConfig> config,
                  std::shared_ptr<const TamberWorks::TutorialDefinition> definition);
  ~TutorialManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // ---- steps ----
  [[nodiscard]] bool IsEnable() const { return isEnable_; }
  void SetIsEnable(bool enable) { isEnable_ = enable; }
  [[nodiscard]] TutorialStep* CurrentStep() const { return currentStep_; }
  [[nodiscard]] const std::vector<std::unique_ptr<TutorialStep>>& Steps() const { return steps_; }

  // Builds the run-time steps once (missing entries and locked steps left out), then evaluates when no
  // step is current. A step of a foreign kind throws TutorialConfigError and loads nothing.
  void LoadSteps(const ITutorialData& data);
  void UpdateStep();
  // Undoes the current step's StepsToBreak names, raises Break, leaves no step current, then evaluates.
  void BreakCurrentState();
  // Empties the window stack, forgets the finished stage, then BreakCurrentState.
  void ResetCurrentState();
  // Completes a loaded step by name without evaluating and without writing; nothing for an unknown name.
  void CompleteStep(const std::string& stepName);

  // ---- facts ----
  void SetOpenWindow(const std::string& windowName);
  void SetCloseWindow(const std::string& windowName);
  [[nodiscard]] const std::string& ActiveWindow() const { return activeWindow_; }
  [[nodiscard]] const std::vector<std::string>& Windows() const { return windows_; }
  void SetClickedObject(const std::string& objectName);
  // Sets the clicked object without evaluating (the click reporters evaluate themselves).
  void SetClickedObjectSilently(const std::string& objectName) { clickedObject_ = objectName; }
  [[nodiscard]] const std::string& ClickedObject() const { return clickedObject_; }
  void AddActiveSceneNode(const std::string& name);
  void RemoveActiveSceneNode(const std::string& name);
  [[nodiscard]] const std::vector<std::string>& ActiveSceneNodes() const { return activeSceneNodes_; }
  [[nodiscard]] int32_t StageCompleted() const { return stageCompleted_; }
  void SetStageCompleted(int32_t stage) { stageCompleted_ = stage; }
  // The battle controller's call each time a stage has loaded.
  void OnStageStarted() { UpdateStep(); }

  // The saved completed names followed by those completed since the last saving step.
  [[nodiscard]] std::vector<std::string> CompletedSteps() const;
  [[nodiscard]] bool IsStepCompleted(std::string_view stepName) const;
  // The step that leads the player through the first stage's results.
  static constexpr std::string_view kFirstResultsStep = "Step_Finish";

  // ---- world ----
  // Adds `name` to the saved set (once; an empty name is a name too).
  void VisitNpc(const std::string& name) { state_->VisitedNpc.insert(name); }
  [[nodiscard]] bool IsNpcVisited(const std::string& name) const { return state_->VisitedNpc.contains(name); }

  // ---- dictated abilities ----
  void LoadAbilities(std::vector<TutorialAbilityPool> pools) { pools_ = std::move(pools); }
  [[nodiscard]] bool IsFirstSession() const override { return state_->IsFirstSession; }
  [[nodiscard]] bool CanReceiveTutorialAbilities() const override;
  // Throws CoreLogic::Tutorial::NoSuitableVariantsError when no variant of the holder's pool applies.
  bool TryGetAbilities(CoreLogic::BattleLogic::AbilityHolder holder,
                       std::vector<std::string>& abilities) const override;
  [[nodiscard]] bool WillDictate(CoreLogic::BattleLogic::AbilityHolder holder) const override;
  void AbilitySelected(const std::string& abilityId) override;
  [[nodiscard]] const std::map<int32_t, TutorialAbility>& ReceivedAbilities() const {
    return state_->RecievedAbilities;
  }
  [[nodiscard]] int32_t LastSelectedPool() const { return state_->LastSelectedPool; }
  [[nodiscard]] const std::optional<TutorialAbilityVariant>& LastSelectedVariant() const {
    return state_->LastSelectedVariant;
  }

  Signal<TutorialStep&> Started;
  Signal<TutorialStep&> Completed;
  Signal<TutorialStep&> Break;

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<TutorialState>(); }
  void OnStateLoaded() override { stageCompletedCache_.clear(); }

 private:
  void Complete(TutorialStep& step, bool write);
  [[nodiscard]] bool StageAllowsAbilities() const;
  // The first pool of the holder without a recorded pick, while this session may dictate; none otherwise.
  [[nodiscard]] const TutorialAbilityPool* PoolToDictate(CoreLogic::BattleLogic::AbilityHolder holder) const;
  [[nodiscard]] int32_t CurrentStageNumber() const { return facts_.CurrentStage ? facts_.CurrentStage() : 0; }
  [[nodiscard]] std::optional<std::vector<std::string>> ApplyVariant(
      const TutorialAbilityVariant& variant) const;

  bool isEnable_ = false;
  TutorialStep* currentStep_ = nullptr;
  std::string activeWindow_;
  std::vector<std::string> windows_;
  std::string clickedObject_;
  std::vector<std::string> activeSceneNodes_;
  int32_t stageCompleted_ = -1;
  std::vector<std::unique_ptr<TutorialStep>> steps_;
  std::vector<std::string> stageCompletedCache_;
  std::shared_ptr<const TamberWorks::TutorialDefinition> definition_;
  std::vector<TutorialAbilityPool> pools_;
  CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleManager> battle_;
  std::weak_ptr<CoreLogic::Container::IServiceProvider> provider_;
  TutorialFacts facts_;
};

}  // namespace TW::RH::ScenicLogic::Tutorial
