#include "ScenicLogic/Tutorial/TutorialRunners.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Tutorial/TutorialAbilitiesConfig.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

template <class T>
std::shared_ptr<T> Service() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  return provider ? provider->GetService<T>() : nullptr;
}

// Loads the steps; a step that cannot be built switches the tutorial off like a file that does not read.
void LoadSteps(TutorialManager& tutorial, std::string_view path) {
  const auto data = LoadTutorialData(path, tutorial);
  if (!data) return;
  try {
    tutorial.LoadSteps(*data);
  } catch (const TutorialConfigError& error) {
    if (const auto log = Service<Engine::Log>()) log->Exception(error);
    tutorial.SetIsEnable(false);
  }
}

}  // namespace

void TutorialActionsRunner::Run(const TutorialStep& step) {
  for (const auto& action : step.ActivatedAction()) {
    action->Run();
    running_.push_back(action.get());
  }
}

void TutorialActionsRunner::Stop() {
  for (IActionBase* action : running_) action->Stop();
  running_.clear();
}

std::shared_ptr<const TutorialData> LoadTutorialData(std::string_view path, TutorialManager& tutorial) {
  const auto log = Service<Engine::Log>();
  const auto resources = Service<Engine::Resources>();
  const std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
  try {
    if (!text) throw std::runtime_error(fmt::format("the tutorial data {} is missing", path));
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
  tutorial.SetIsEnable(false);
  return nullptr;
}

// ---- start --------------------------------------------------------------------------------------------

void TutorialAppStartController::Start() {
  GameCore* core = GetWorld().FindObjectOfType<GameCore>();
  if (core == nullptr) return;
  if (core->IsInitialized()) {
    OnInitialized();
    return;
  }
  initialized_ = core->Initialized.Connect([this] { OnInitialized(); });
}

void TutorialAppStartController::OnInitialized() {
  initialized_ = {};
  const auto tutorial = RunningTutorialManager();
  if (tutorial && tutorial->IsEnable()) LoadSteps(*tutorial, tutorialData);
}

// ---- hub runner -------------------------------------------------------------------------------------

void TutorialMetaController::Awake() {
  const auto tutorial = RunningTutorialManager();
  tutorial_ = tutorial;
  const auto bus = Service<CoreLogic::Events::EventManager>();
  const auto currency = Service<CoreLogic::Currency::CurrencyManager>();
  if (!tutorial || !tutorial->IsEnable()) return;
  isEnable_ = true;
  LoadSteps(*tutorial, tutorialData);
  if (!tutorial->IsEnable()) return;
  if (TutorialStep* current = tutorial->CurrentStep()) RunStep(*current);
  connections_.push_back(tutorial->Started.Connect([this](TutorialStep& step) { RunStep(step); }));
  connections_.push_back(tutorial->Break.Connect([this](TutorialStep&) { actions_.Stop(); }));
  connections_.push_back(tutorial->Completed.Connect([this](TutorialStep&) { actions_.Stop(); }));
  if (currency) {
    connections_.push_back(currency->CurrencyAmountChanged().Connect([weak = tutorial_] {
      if (const auto running = weak.lock()) running->UpdateStep();
    }));
  }
  if (bus) {
    bus->SubscribeTo<&TutorialMetaController::OnBlockEventSystem>(this);
    bus->SubscribeTo<&TutorialMetaController::OnUnblockEventSystem>(this);
    subscribed_ = true;
  }
}

void TutorialMetaController::OnDestroy() {
  connections_.clear();
  if (!subscribed_) return;
  if (const auto bus = Service<CoreLogic::Events::EventManager>()) {
    bus->UnSubscribeFrom<&TutorialMetaController::OnBlockEventSystem>(this);
    bus->UnSubscribeFrom<&TutorialMetaController::OnUnblockEventSystem>(this);
  }
  subscribed_ = false;
}

void TutorialMetaController::RunStep(const TutorialStep& step) {
  if (isEnable_) actions_.Run(step);
}

void TutorialMetaController::SetCurrentStep() {
  const auto tutorial = tutorial_.lock();
  if (TutorialStep* current = tutorial ? tutorial->CurrentStep() : nullptr) RunStep(*current);
}

void TutorialMetaController::OnBlockEventSystem(const BlockEventSystemEvent& /*event*/) {
  isEnable_ = false;
}

void TutorialMetaController::OnUnblockEventSystem(const UnblockEventSystemEvent& /*event*/) {
  isEnable_ = true;
  SetCurrentStep();
}

// ---- battle runner ----------------------------------------------------------------------------------

void TutorialBattleController::Start() {
  const auto tutorial = RunningTutorialManager();
  const auto inventory = Service<CoreLogic::Inventory::InventoryManager>();
  const auto currency = Service<CoreLogic::Currency::CurrencyManager>();
  const auto battle = Service<CoreLogic::BattleLogic::BattleManager>();
  if (!tutorial || !tutorial->IsEnable()) return;
  LoadSteps(*tutorial, tutorialData);
  if (!tutorial->IsEnable()) return;
  const auto resources = Service<Engine::Resources>();
  if (auto pools = resources ? resources->Load<TutorialAbilitiesConfig>(tutorialAbilities) : std::nullopt)
    tutorial->LoadAbilities(std::move(pools->pools));
  if (TutorialStep* current = tutorial->CurrentStep()) actions_.Run(*current);
  const std::weak_ptr<TutorialManager> weak = tutorial;
  const auto update = [weak] {
    if (const auto running = weak.lock()) running->UpdateStep();
  };
  connections_.push_back(tutorial->Started.Connect([this](TutorialStep& step) { actions_.Run(step); }));
  connections_.push_back(tutorial->Break.Connect([this](TutorialStep&) { actions_.Stop(); }));
  connections_.push_back(tutorial->Completed.Connect([this](TutorialStep&) { actions_.Stop(); }));
  if (inventory) connections_.push_back(inventory->OnItemsAdd.Connect(update));
  if (currency) connections_.push_back(currency->CurrencyAmountChanged().Connect(update));
  if (battle) connections_.push_back(battle->LevelUp().Connect([update](int32_t) { update(); }));
}

}  // namespace TW::RH::ScenicLogic::Tutorial
