// The components that load the tutorial and run the current step's actions.
//   TutorialAppStartController  loads the steps once the application root has started (on the first scene)
//   TutorialMetaController      the hub's runner: runs the actions of each step that starts, stops them at
//                               its break or completion, re-evaluates when a currency changes; it pauses
//                               between BlockEventSystemEvent and UnblockEventSystemEvent (a step started
//                               meanwhile runs its actions at the unblock, which also runs the current
//                               step's actions again)
//   TutorialBattleController    the battle's runner: the same without the pause; it hands the dictated
//                               ability pools to the manager and re-evaluates on new items, currency and
//                               level-ups
// All three read the same tutorial data ("tutorialData", a content path). A file that does not read
// (a foreign kind, an empty entry) is logged with its step, reported as an exception, and the tutorial is
// off for the rest of this start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Tutorial/TutorialActions.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Tutorial {

class TutorialManager;
class TutorialStep;
class IActionBase;
class TutorialData;

// The actions a runner has run and not yet stopped.
class TutorialActionsRunner {
 public:
  // Runs each action of the step in order, through `services`, and keeps it.
  void Run(const TutorialStep& step, const TutorialActionServices& services);
  // Stops every kept action in order and forgets them.
  void Stop();
  [[nodiscard]] size_t RunningCount() const { return running_.size(); }

 private:
  std::vector<IActionBase*> running_;
};

// Where the tutorial data is read from and where its faults are logged; either may be none.
struct TutorialContent {
  std::shared_ptr<Engine::Resources> resources;
  std::shared_ptr<Engine::Log> log;

  [[nodiscard]] static TutorialContent From(CoreLogic::Container::IServiceProvider& provider);
};

// Reads the tutorial data at `path`; none (logged, reported, the tutorial switched off) when it does not
// read.
[[nodiscard]] std::shared_ptr<const TutorialData> LoadTutorialData(std::string_view path,
                                                                   TutorialManager& tutorial,
                                                                   const TutorialContent& content);

class TutorialAppStartController final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialAppStartController";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialAppStartController>& JsonFields();

  std::string tutorialData = "Tutorial/TutorialData";

  void Start() override;
  void OnDestroy() override { initialized_ = {}; }
  // The running tutorial and its content, once the application root has started.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 private:
  void OnInitialized();

  std::shared_ptr<TutorialManager> tutorial_;
  TutorialContent content_;
  Connection initialized_;
};

class TutorialMetaController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialMetaController";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialMetaController>& JsonFields();

  std::string tutorialData = "Tutorial/TutorialData";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  // Runs the current step's actions again.
  void SetCurrentStep();
  [[nodiscard]] const TutorialActionsRunner& Actions() const { return actions_; }

  void OnBlockEventSystem(const BlockEventSystemEvent& event);
  void OnUnblockEventSystem(const UnblockEventSystemEvent& event);

 private:
  void OnAwake() override;
  void RunStep(const TutorialStep& step);

  bool isEnable_ = false;
  std::weak_ptr<TutorialManager> tutorial_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency_;
  TutorialContent content_;
  TutorialActionServices actionServices_;
  TutorialActionsRunner actions_;
  std::vector<Connection> connections_;
  bool subscribed_ = false;
};

class TutorialBattleController final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialBattleController";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialBattleController>& JsonFields();

  std::string tutorialData = "Tutorial/TutorialData";
  std::string tutorialAbilities = "Tutorial/TutorialAbilities";

  void Start() override;
  void OnDestroy() override { connections_.clear(); }
  // The running tutorial, what re-evaluates it and its content, at the start.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const TutorialActionsRunner& Actions() const { return actions_; }

 private:
  std::shared_ptr<TutorialManager> tutorial_;
  std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventory_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  TutorialContent content_;
  TutorialActionServices actionServices_;
  TutorialActionsRunner actions_;
  std::vector<Connection> connections_;
};

}  // namespace TW::RH::ScenicLogic::Tutorial
