// The base of a scene service with one instance for the whole run: it survives scene loads, a second
// instance destroys itself at creation, and once the application is quitting Instance answers none so
// that late callers make nothing during shutdown. It is made before start-up has set the provider it is
// served from, so it looks its services up when it needs them (`Services()`). T is the deriving class.
#pragma once

#include "Common/Signal.h"
#include "Engine/Application.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Injection/SingletonLookup.h"

namespace TW::RH::ScenicLogic::Injection {

template <class T>
class ImmortalSceneSingleton : public Engine::Component {
 public:
  // None once the application is quitting; otherwise as SceneSingletone::Instance.
  [[nodiscard]] static T* Instance() {
    if (IsApplicationQuitting()) return nullptr;
    return Detail::LiveOrFindOrMake(instance_, Detail::SingletonKind::Immortal);
  }

  // For the life of the installed host: a later host (the next start in the same process) starts clear.
  static void EnableApplicationIsQuitting() { SingletonHost::MarkQuitting(); }
  // The running application asks its own state: a later start in the same process (a test's restart
  // from the saves) has its singletons again. Without one, whether the installed host's run has quit.
  [[nodiscard]] static bool IsApplicationQuitting() {
    const SingletonHost& host = SingletonHost::Current();
    return host.application != nullptr ? host.application->IsQuitting() : host.quitting;
  }

  // Keeps the slot (or destroys this duplicate), survives scene loads and starts OnAwake unawaited.
  void Awake() override {
    if (!Detail::ClaimSlot(instance_, static_cast<T&>(*this))) return;
    GetGameObject().SetSurvivesSceneLoad();
    Engine::Tasks::Forget(OnAwake());
  }

  // Watch the application's quitting while enabled; a subclass that overrides them calls these.
  void OnEnable() override {
    Engine::Application* application = SingletonHost::Current().application;
    if (application == nullptr) return;
    if (application->IsQuitting()) EnableApplicationIsQuitting();
    quitting_ = application->Quitting.Connect([] { EnableApplicationIsQuitting(); });
  }
  void OnDisable() override { quitting_ = {}; }

 protected:
  ImmortalSceneSingleton() = default;

  // Answers each lookup from the provider the application has in force at that moment (none before it
  // has set one): a service looked up after start-up replaced the provider comes from the new one.
  [[nodiscard]] static CoreLogic::Container::IServiceProvider& Services() {
    return ScenicInjector::ProviderInForce();
  }

  // The asynchronous start; nobody awaits it, and a failure goes to the unobserved-failure report.
  // The base waits for the next frame.
  virtual Engine::Tasks::Task<> OnAwake() {
    if (Engine::Tasks::TaskScheduler* scheduler = SingletonHost::Current().scheduler) {
      co_await scheduler->NextFrame(DestroyCancellationToken());
    }
  }

 private:
  inline static Engine::Handle<T> instance_;
  Connection quitting_;
};

}  // namespace TW::RH::ScenicLogic::Injection
