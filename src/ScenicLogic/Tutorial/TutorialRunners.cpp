/*
 * Loads tutorial steps from resources and runs the current step's actions, in the hub and in
 * battle. The start controller waits for the game core and then loads its steps. The hub and
 * battle controllers load theirs, run the step that is current at that moment, and then follow the
 * manager's signals: Started runs a step's actions, Break and Completed stop them. Changes in
 * currency, and in battle also new items and level-ups, make the manager evaluate its step again.
 * Data that cannot be read switches the tutorial off, so these two controllers ask IsEnable again
 * after loading.
 */
#include "ScenicLogic/Tutorial/TutorialRunners.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Tutorial/TutorialAbilitiesConfig.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

// Loads the steps; a step that cannot be built switches the tutorial off like a file that does not read.
void LoadSteps(TutorialManager& tutorial, std::string_view path, const TutorialContent& content) {
  const auto data = LoadTutorialData(path, tutorial, content);
  // LoadTutorialData has already logged the failure and switched the tutorial off.
  if (!data) return;
  try {
    tutorial.LoadSteps(*data);
  } catch (const TutorialConfigError& error) {
    if (content.log) content.log->Exception(error);
    tutorial.SetIsEnable(false);
  }
}

}  // namespace

// Either service may be null; the loading code tests each before use.
TutorialContent TutorialContent::From(CoreLogic::Container::IServiceProvider& provider) {
  return {provider.GetService<Engine::Resources>(), provider.GetService<Engine::Log>()};
}

// Adds to the running actions without stopping earlier ones, which stay listed until Stop. The
// list holds plain pointers to actions the step owns, so the step has to live until then.
void TutorialActionsRunner::Run(const TutorialStep& step, const TutorialActionServices& services) {
  for (const auto& action : step.ActivatedAction()) {
    action->Run(services);
    running_.push_back(action.get());
  }
}

// Clearing the list makes a second Stop harmless, for example a Completed that follows a Break.
void TutorialActionsRunner::Stop() {
  for (IActionBase* action : running_) action->Stop();
  running_.clear();
}

// Returns the data, or null after switching the tutorial off; a caller that gets null has nothing
// left to report. A missing log silences the messages but does not change the result.
std::shared_ptr<const TutorialData> LoadTutorialData(std::string_view path, TutorialManager& tutorial,
                                                     const TutorialContent& content) {
  const auto& log = content.log;
  const auto& resources = content.resources;
  const std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
  try {
    // Thrown so that a missing file, or a missing resources service, takes the same way out as
    // text that does not parse.
    if (!text) throw std::runtime_error(fmt::format("the tutorial data {} is missing", path));
    // A config error knows which step failed and has its own handler, placed before the general
    // one, so that the log can name the step.
    return TutorialData::FromJson(*text);
  } catch (const TutorialConfigError& error) {
    if (log) {
      log->Error(
          fmt::format("The tutorial is off: its step \"{0}\" in {1} does not read", error.StepName(), path));
      log->Exception(error);
    }
  } catch (const std::exception& error) {
    if (log) {
      log->Error(fmt::format("The tutorial is off: {0} does not read", path));
      log->Exception(error);
    }
  }
  // Reached just after a failure, since success returns from inside the try block.
  tutorial.SetIsEnable(false);
  return nullptr;
}

// ---- start --------------------------------------------------------------------------------------------

void TutorialAppStartController::Start() {
  GameCore* core = GetWorld().FindObjectOfType<GameCore>();
  if (core == nullptr) return;
  // A core that is already initialized has sent its signal, so waiting for it here could leave the
  // steps unloaded.
  if (core->IsInitialized()) {
    OnInitialized();
    return;
  }
  initialized_ = core->Initialized.Connect([this] { OnInitialized(); });
}

void TutorialAppStartController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
  content_ = TutorialContent::From(provider);
}

void TutorialAppStartController::OnInitialized() {
  // Drops the kept connection so that the steps are loaded for the first signal alone; on the
  // direct path from Start there is none to drop.
  initialized_ = {};
  Injection::ScenicInjector::Inject(*this);
  if (tutorial_ && tutorial_->IsEnable()) LoadSteps(*tutorial_, tutorialData, content_);
}

// ---- hub runner -------------------------------------------------------------------------------------

void TutorialMetaController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  currency_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  content_ = TutorialContent::From(provider);
  actionServices_ = TutorialActionServices::From(provider);
}

void TutorialMetaController::OnAwake() {
  const auto tutorial = tutorial_.lock();
  if (!tutorial || !tutorial->IsEnable()) return;
  // Has to be set before the first RunStep, which does nothing while it is false.
  isEnable_ = true;
  LoadSteps(*tutorial, tutorialData, content_);
  if (!tutorial->IsEnable()) return;
  // Started is connected after loading, so the step that is current by now is run by hand;
  // connecting earlier could run it twice.
  if (TutorialStep* current = tutorial->CurrentStep()) RunStep(*current);
  connections_.push_back(tutorial->Started.Connect([this](TutorialStep& step) { RunStep(step); }));
  connections_.push_back(tutorial->Break.Connect([this](TutorialStep&) { actions_.Stop(); }));
  connections_.push_back(tutorial->Completed.Connect([this](TutorialStep&) { actions_.Stop(); }));
  if (currency_) {
    // Holds the manager weakly and does not touch this controller, so the callback neither
    // prolongs the manager's life nor depends on the controller's.
    connections_.push_back(currency_->CurrencyAmountChanged().Connect([weak = tutorial_] {
      if (const auto running = weak.lock()) running->UpdateStep();
    }));
  }
  if (bus_) {
    bus_->SubscribeTo<&TutorialMetaController::OnBlockEventSystem>(this);
    bus_->SubscribeTo<&TutorialMetaController::OnUnblockEventSystem>(this);
    // Remembered because OnAwake can return early, and OnDestroy must then leave the bus alone.
    subscribed_ = true;
  }
}

void TutorialMetaController::OnDestroy() {
  // Several of these callbacks capture this, so they are dropped before the controller goes.
  connections_.clear();
  if (!subscribed_) return;
  if (bus_) {
    bus_->UnSubscribeFrom<&TutorialMetaController::OnBlockEventSystem>(this);
    bus_->UnSubscribeFrom<&TutorialMetaController::OnUnblockEventSystem>(this);
  }
  subscribed_ = false;
}

// A step that starts while the event system is blocked is skipped here; OnUnblockEventSystem makes
// up for it by running the step current at that time.
void TutorialMetaController::RunStep(const TutorialStep& step) {
  if (isEnable_) actions_.Run(step, actionServices_);
}

void TutorialMetaController::SetCurrentStep() {
  const auto tutorial = tutorial_.lock();
  if (TutorialStep* current = tutorial ? tutorial->CurrentStep() : nullptr) RunStep(*current);
}

// Holds back new steps; actions already running go on until Break or Completed.
void TutorialMetaController::OnBlockEventSystem(const BlockEventSystemEvent& /*event*/) {
  isEnable_ = false;
}

void TutorialMetaController::OnUnblockEventSystem(const UnblockEventSystemEvent& /*event*/) {
  // The flag must be raised first, or RunStep would refuse the step.
  isEnable_ = true;
  SetCurrentStep();
}

// ---- battle runner ----------------------------------------------------------------------------------

void TutorialBattleController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
  inventory_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  currency_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  content_ = TutorialContent::From(provider);
  actionServices_ = TutorialActionServices::From(provider);
}

// Follows the same order as the hub controller, but has no block flag, so a started step runs at
// once.
void TutorialBattleController::Start() {
  Injection::ScenicInjector::Inject(*this);
  const std::shared_ptr<TutorialManager> tutorial = tutorial_;
  if (!tutorial || !tutorial->IsEnable()) return;
  LoadSteps(*tutorial, tutorialData, content_);
  if (!tutorial->IsEnable()) return;
  const auto& resources = content_.resources;
  // The abilities are loaded before the first actions run. Unlike the steps they are optional: if
  // the config does not load, the tutorial stays on without them.
  if (auto pools = resources ? resources->Load<TutorialAbilitiesConfig>(tutorialAbilities) : std::nullopt)
    tutorial->LoadAbilities(std::move(pools->pools));
  if (TutorialStep* current = tutorial->CurrentStep()) actions_.Run(*current, actionServices_);
  const std::weak_ptr<TutorialManager> weak = tutorial;
  // Shared by the three sources below, each connected if its manager exists.
  const auto update = [weak] {
    if (const auto running = weak.lock()) running->UpdateStep();
  };
  connections_.push_back(
      tutorial->Started.Connect([this](TutorialStep& step) { actions_.Run(step, actionServices_); }));
  connections_.push_back(tutorial->Break.Connect([this](TutorialStep&) { actions_.Stop(); }));
  connections_.push_back(tutorial->Completed.Connect([this](TutorialStep&) { actions_.Stop(); }));
  if (inventory_) connections_.push_back(inventory_->OnItemsAdd.Connect(update));
  if (currency_) connections_.push_back(currency_->CurrencyAmountChanged().Connect(update));
  // LevelUp passes a number that the update has no use for, so a wrapper drops it.
  if (battle_) connections_.push_back(battle_->LevelUp().Connect([update](int32_t) { update(); }));
}

}  // namespace TW::RH::ScenicLogic::Tutorial
