/*
 * Runs the tutorial as a loop of facts and evaluations: a window, click or scene node call changes
 * one fact and then UpdateStep decides whether the current step completes, breaks off or stays,
 * and whether another starts. LoadSteps has to come first, since without steps there is nothing to
 * scan. Completed names wait in stageCompletedCache_ until a saving step moves them into the saved
 * state. The ability half shares that state but not the steps: TryGetAbilities notes the pool and
 * variant it offered, and AbilitySelected files the pick under that note, so the two must be
 * called in that order.
 */
#include "ScenicLogic/Tutorial/TutorialManager.h"

#include <algorithm>

#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

// Removes the first occurrence of `name`; true when there was one.
bool RemoveFirst(std::vector<std::string>& names, const std::string& name) {
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return false;
  names.erase(it);
  return true;
}

}  // namespace

TutorialManager::TutorialManager(
    std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state, std::shared_ptr<CoreLogic::ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleManager> battle,
    std::weak_ptr<CoreLogic::Container::IServiceProvider> provider,
    std::shared_ptr<const CoreLogic::Configurations::MainConfig> config,
    std::shared_ptr<const TamberWorks::TutorialDefinition> definition)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      isEnable_(config && config->EnableTutorial),
      definition_(std::move(definition)),
      battle_(std::move(battle)),
      provider_(std::move(provider)) {}

// Defined here, where TutorialStep is a complete type; the header only declares it, and destroying
// the vector of unique_ptr needs the full definition.
TutorialManager::~TutorialManager() = default;

void TutorialManager::LoadSteps(const ITutorialData& data) {
  if (!isEnable_) return;
  if (steps_.empty()) {
    // The facts are taken before any step is made because each step is handed them. If the
    // container is gone, facts_ stays as it was.
    if (const auto provider = provider_.lock()) facts_ = TutorialFacts::FromContainer(*provider);
    // Collected in a local list and moved into steps_ at the end, so an exception on the way
    // leaves steps_ empty and a later call starts over.
    std::vector<std::unique_ptr<TutorialStep>> steps;
    for (const auto& record : data.Steps()) {
      if (!record) continue;
      if (definition_) {
        // A locked step gets no TutorialStep at all, so Complete does not wait for it when it
        // decides whether the tutorial is over.
        const auto lock = definition_->StepLocksData.find(record->stepName);
        if (lock != definition_->StepLocksData.end() && lock->second.IsLocked) continue;
      }
      const bool completed = std::find(state_->CompletedSteps.begin(), state_->CompletedSteps.end(),
                                       record->stepName) != state_->CompletedSteps.end();
      steps.push_back(std::make_unique<TutorialStep>(record, completed, *this, facts_));
    }
    steps_ = std::move(steps);
  }
  if (currentStep_ == nullptr) UpdateStep();
}

void TutorialManager::UpdateStep() {
  if (!isEnable_) return;
  if (currentStep_ != nullptr) {
    if (currentStep_->CheckCompletedCondition()) {
      Complete(*currentStep_, true);
      currentStep_ = nullptr;
    } else if (!currentStep_->CheckActivatedCondition()) {
      // BreakCurrentState evaluates again itself. If that nested pass started a step, this one
      // must stop, or the scan below would start a second step over it.
      BreakCurrentState();
      if (currentStep_ != nullptr) {
        clickedObject_.clear();
        return;
      }
    } else {
      clickedObject_.clear();
      return;
    }
  }
  for (const auto& step : steps_) {
    if (step->IsCompleted() || !step->CheckActivatedCondition()) continue;
    currentStep_ = step.get();
    Started.Emit(*step);
    break;
  }
  clickedObject_.clear();
}

void TutorialManager::BreakCurrentState() {
  if (currentStep_ != nullptr) {
    for (const std::string& name : currentStep_->StepsToBreak()) {
      // The name may be in the saved list or still in the cache, depending on whether a saving
      // step has completed since, so both are searched. Nothing is written to storage here.
      RemoveFirst(state_->CompletedSteps, name);
      RemoveFirst(stageCompletedCache_, name);
      for (const auto& step : steps_)
        if (step->StepName() == name) step->OnBreak();
    }
    TutorialStep& broken = *currentStep_;
    Break.Emit(broken);
    broken.OnBreak();
    currentStep_ = nullptr;
  }
  UpdateStep();
}

void TutorialManager::ResetCurrentState() {
  // The facts go first because BreakCurrentState ends in an evaluation, which must not see the old
  // windows or stage. Active scene nodes are kept.
  windows_.clear();
  activeWindow_.clear();
  stageCompleted_ = -1;
  BreakCurrentState();
}

void TutorialManager::CompleteStep(const std::string& stepName) {
  if (!isEnable_) return;
  for (const auto& step : steps_) {
    if (step->StepName() != stepName) continue;
    Complete(*step, false);
    return;
  }
}

void TutorialManager::Complete(TutorialStep& step, bool write) {
  stageCompletedCache_.push_back(step.StepName());
  // A saving step also carries the steps done before it. If A does not save and B does, completing
  // A leaves the cache at [A], and completing B appends A and B to the saved names and empties the
  // cache. With write false the names still move, only the call to the provider is left out.
  if (step.Save()) {
    state_->CompletedSteps.insert(state_->CompletedSteps.end(), stageCompletedCache_.begin(),
                                  stageCompletedCache_.end());
    stageCompletedCache_.clear();
    // Over once every loaded step is saved as done: a name saved twice (a step broken off and done
    // again) must not stand in for a step never done.
    isEnable_ = std::any_of(steps_.begin(), steps_.end(), [this](const auto& loaded) {
      return std::find(state_->CompletedSteps.begin(), state_->CompletedSteps.end(), loaded->StepName()) ==
             state_->CompletedSteps.end();
    });
    if (write && StateProvider) (void)StateProvider->Save(false);
  }
  Completed.Emit(step);
  step.OnCompleted();
}

void TutorialManager::SetOpenWindow(const std::string& windowName) {
  if (windowName != activeWindow_) {
    windows_.push_back(windowName);
    activeWindow_ = windows_.back();
  }
  UpdateStep();
}

void TutorialManager::SetCloseWindow(const std::string& windowName) {
  RemoveFirst(windows_, windowName);
  // The window opened last among those left becomes active: with [Map, Shop], closing Shop makes
  // Map active, while closing Map leaves Shop active.
  activeWindow_ = windows_.empty() ? std::string() : windows_.back();
  UpdateStep();
}

void TutorialManager::SetClickedObject(const std::string& objectName) {
  clickedObject_ = objectName;
  UpdateStep();
}

void TutorialManager::AddActiveSceneNode(const std::string& name) {
  // A name is held once however often it is added, so a single removal ends it.
  if (std::find(activeSceneNodes_.begin(), activeSceneNodes_.end(), name) == activeSceneNodes_.end())
    activeSceneNodes_.push_back(name);
  UpdateStep();
}

void TutorialManager::RemoveActiveSceneNode(const std::string& name) {
  RemoveFirst(activeSceneNodes_, name);
  UpdateStep();
}

std::vector<std::string> TutorialManager::CompletedSteps() const {
  std::vector<std::string> names = state_->CompletedSteps;
  names.insert(names.end(), stageCompletedCache_.begin(), stageCompletedCache_.end());
  return names;
}

bool TutorialManager::IsStepCompleted(std::string_view stepName) const {
  const auto named = [stepName](const std::string& name) { return name == stepName; };
  return std::any_of(state_->CompletedSteps.begin(), state_->CompletedSteps.end(), named) ||
         std::any_of(stageCompletedCache_.begin(), stageCompletedCache_.end(), named);
}

// ---- dictated abilities ------------------------------------------------------------------------------

bool TutorialManager::StageAllowsAbilities() const {
  // The limit is inclusive: stage 20 still dictates, stage 21 does not. Without a CurrentStage
  // fact the number reads as 0, which passes.
  return CurrentStageNumber() <= StagesForAbilities;
}

bool TutorialManager::CanReceiveTutorialAbilities() const {
  return state_->IsFirstSession && StageAllowsAbilities();
}

std::optional<std::vector<std::string>> TutorialManager::ApplyVariant(
    const TutorialAbilityVariant& variant) const {
  const auto& received = state_->RecievedAbilities;
  switch (variant.condition) {
    case ConditionType::None:
      return variant.abilities;
    case ConditionType::SelectedAbilityInPrevPool: {
      const auto pick = received.find(variant.prevPool);
      if (pick == received.end() || pick->second.AbilityId != variant.prevSelectedAbility)
        return std::nullopt;
      return variant.abilities;
    }
    case ConditionType::UseUnselectedAbilityFromPrevPools: {
      // Gathers what the recorded picks left over: if a pool offered a, b and c and b was picked,
      // the candidates are a and c, and one of them joins the variant's own abilities. An ability
      // left over in two pools is listed twice and so is twice as likely.
      std::vector<std::string> candidates;
      for (const int32_t poolId : variant.prevPools) {
        const auto pick = received.find(poolId);
        if (pick == received.end() || !pick->second.Variant) continue;
        for (const std::string& id : pick->second.Variant->abilities)
          if (id != pick->second.AbilityId) candidates.push_back(id);
      }
      const auto battle = battle_.Value();
      // Checked before the draw, which needs at least one candidate to index. An empty result lets
      // TryGetAbilities go on to the next variant.
      if (candidates.empty() || !battle || !battle->Random()) return std::nullopt;
      const int32_t drawn = battle->Random()->Next(static_cast<int32_t>(candidates.size()));
      std::vector<std::string> abilities = variant.abilities;
      abilities.push_back(candidates[static_cast<size_t>(drawn)]);
      return abilities;
    }
    case ConditionType::NoOneSelected: {
      for (const auto& [poolId, pick] : received)
        if (std::find(variant.abilities.begin(), variant.abilities.end(), pick.AbilityId) !=
            variant.abilities.end())
          return std::nullopt;
      return variant.abilities;
    }
  }
  return std::nullopt;
}

bool TutorialManager::TryGetAbilities(CoreLogic::BattleLogic::AbilityHolder holder,
                                      std::vector<std::string>& abilities) const {
  abilities.clear();
  const TutorialAbilityPool* pool = PoolToDictate(holder);
  if (pool == nullptr) return false;
  for (const TutorialAbilityVariant& variant : pool->variants) {
    auto offer = ApplyVariant(variant);
    if (!offer) continue;
    abilities = std::move(*offer);
    // Written although the method is const, because state_ is a pointer to the shared state.
    // AbilitySelected relies on both values.
    state_->LastSelectedVariant = variant;
    state_->LastSelectedPool = pool->id;
    return true;
  }
  throw CoreLogic::Tutorial::NoSuitableVariantsError(pool->id);
}

const TutorialAbilityPool* TutorialManager::PoolToDictate(
    CoreLogic::BattleLogic::AbilityHolder holder) const {
  if (!state_->IsFirstSession || !StageAllowsAbilities()) return nullptr;
  // The pointer returned leads into pools_, so it is valid only until LoadAbilities replaces them.
  const auto pool =
      std::find_if(pools_.begin(), pools_.end(), [this, holder](const TutorialAbilityPool& candidate) {
        return candidate.abilityHolder == holder && !state_->RecievedAbilities.contains(candidate.id);
      });
  return pool == pools_.end() ? nullptr : &*pool;
}

bool TutorialManager::WillDictate(CoreLogic::BattleLogic::AbilityHolder holder) const {
  // Tells only that a pool is waiting, without trying its variants, so TryGetAbilities may still
  // throw after a true.
  return PoolToDictate(holder) != nullptr;
}

void TutorialManager::AbilitySelected(const std::string& abilityId) {
  if (!state_->IsFirstSession || !StageAllowsAbilities()) return;
  // The first pick for a pool stands and later calls change nothing. Once it is recorded,
  // PoolToDictate skips this pool and the holder's next one comes up.
  if (state_->RecievedAbilities.contains(state_->LastSelectedPool)) return;
  state_->RecievedAbilities.emplace(state_->LastSelectedPool,
                                    TutorialAbility{state_->LastSelectedVariant, abilityId});
}

}  // namespace TW::RH::ScenicLogic::Tutorial
