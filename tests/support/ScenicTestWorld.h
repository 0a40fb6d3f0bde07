// A presentation-layer world for tests: a world driven by a TestLoop with the frame services the scene
// components use (tasks, timers, tweens, interface, audio), a bus, content from a folder, a pause
// service, an in-memory save store, and the global provider and singleton host installed for its life.
// Add the test's own services to `services` before Install().
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/StateLoading/IStateProvider.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/FrameLoop.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/InputLock.h"

namespace TW::RH::Tests {

// Keeps registered records in memory and counts the saves asked for.
class MemoryStateProvider final : public CoreLogic::StateLoading::IStateProvider {
 public:
  // Both kinds of save do the same work before returning; they differ in the counter and the
  // status returned. An async caller gets `done` with Written first and the Pending result after
  // it, so code that sets up its waiting state after the call would miss the completion.
  CoreLogic::StateLoading::SaveStatus Save(bool async,
                                           CoreLogic::StateLoading::SaveCompletion done) override {
    // The conditional picks the counter itself, not a copy: a first Save(true, ...) leaves
    // asyncSaves at 1 and syncSaves at 0.
    ++(async ? asyncSaves : syncSaves);
    for (const auto& [key, state] : registered) {
      // A fresh string for each record, so no text carries over from the one before. Storing text
      // rather than the object freezes the state: later changes to the record stay out of
      // `written` until the next save. Keys written earlier but not registered now keep their old
      // text.
      std::string text;
      state->WriteJson(text);
      written[key] = text;
    }
    if (done) done(CoreLogic::StateLoading::SaveStatus::Written);
    return async ? CoreLogic::StateLoading::SaveStatus::Pending
                 : CoreLogic::StateLoading::SaveStatus::Written;
  }
  // Looks in `written`, not `registered`: a record that was registered but not yet saved is not
  // found. On false, `state` is left as it was; on true, it points to a new object filled from the
  // text, separate from the registered one. Text put into `written` by a test must be valid JSON,
  // or the parse throws.
  bool TryGetStateRecord(std::string_view keyType, const CoreLogic::StateLoading::StateType& type,
                         std::shared_ptr<CoreLogic::StateLoading::IState>& state) override {
    // The map is keyed by std::string and its default ordering has no string_view lookup, hence
    // the copy.
    const auto it = written.find(std::string(keyType));
    if (it == written.end()) return false;
    state = type.Create();
    state->ReadJson(nlohmann::json::parse(it->second));
    return true;
  }
  // A second record under the same key replaces the first, and `written` is unchanged until the
  // next save. The state must not be null, since Save calls through it.
  void RegisterStateRecord(std::string_view keyType,
                           std::shared_ptr<CoreLogic::StateLoading::IState> state) override {
    registered[std::string(keyType)] = std::move(state);
  }

  int asyncSaves = 0;
  int syncSaves = 0;
  // Shares the live objects, so a save takes their values at that moment rather than at
  // registration.
  std::map<std::string, std::shared_ptr<CoreLogic::StateLoading::IState>> registered;
  // The JSON text of every record at the last save: what the next start reads.
  std::map<std::string, std::string> written;
};

class ScenicTestWorld {
 public:
  // Without a backend, a RecordingAudioBackend is used. Members are built in the order they are
  // declared, not the order of this list, so a new member must be declared below whatever its
  // initialiser uses.
  explicit ScenicTestWorld(const std::filesystem::path& content,
                           std::unique_ptr<Engine::Audio::IAudioBackend> backend = nullptr)
      : resources(std::make_shared<Engine::Resources>(content)),
        backend_(backend ? std::move(backend) : std::make_unique<Engine::Audio::RecordingAudioBackend>()),
        clips(content),
        audio(std::make_shared<Engine::Audio::AudioSystem>(*backend_, clips)) {
    loop.AddService(scheduler);
    loop.AddService(timers);
    loop.AddService(tweens);
    loop.AddService(ui);
    loop.AddService(audio);
    // The registry is filled here, before a test can build a template that needs its component
    // types.
    ScenicLogic::RegisterComponents(*components);
    // As the game host: templates may carry the battle's tags.
    ScenicLogic::Common::Layers::DefineTags(world.Tags());
    // This fills the collection and publishes nothing yet, which leaves room for a test to add its
    // own services before Install.
    services.AddInstance(bus);
    services.AddInstance(resources);
    services.AddInstance(ui);
    services.AddInstance(scheduler);
    services.AddInstance(timers);
    services.AddInstance(tweens);
    services.AddInstance(audio);
    services.AddInstance(components);
    services.AddInstance(pause);
    // Added under the interface type, while tests keep the concrete `saves` to read its counters
    // and texts.
    services.AddInstance<CoreLogic::StateLoading::IStateProvider>(saves);
    services.AddInstance(inputLock);
    services.AddInstance(animationSets);
    services.AddInstance(shootingAssets);
  }
  ScenicTestWorld(const ScenicTestWorld&) = delete;
  ScenicTestWorld& operator=(const ScenicTestWorld&) = delete;
  // The world shuts down first, while the provider, the singleton host and the services are still
  // there for components being torn down. The provider is cleared next, so it does not outlast
  // this world into the next test, and then the members go in reverse order.
  ~ScenicTestWorld() {
    world.Shutdown();
    CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  }

  // Makes `services` the global provider.
  void Install() {
    CoreLogic::Container::GlobalServiceProvider::Setup(
        CoreLogic::Container::ServiceProvider::Build(services));
  }

  [[nodiscard]] Engine::Audio::IAudioBackend& Backend() { return *backend_; }

  // A localisation manager over the world's content, set up in `language` and added to `services`
  // (call before Install()).
  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> AddLocalization(
      ScenicLogic::Localization::DeviceLanguage language =
          ScenicLogic::Localization::DeviceLanguage::English) {
    // Shares this world's saves and bus, so its records land in the same store as the other
    // managers'.
    auto localization = std::make_shared<ScenicLogic::Localization::LocalizationManager>(
        saves, nullptr, bus,
        std::make_shared<const ScenicLogic::Localization::LocalizationEnvironment>(
            ScenicLogic::Localization::LocalizationEnvironment{resources, nullptr, language}));
    localization->Setup();
    services.AddInstance(localization);
    return localization;
  }

  // First of the members and so destroyed last, since the loop and the singleton host refer to it.
  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  // Set from the content folder in the constructor's list; `animationSets` and `shootingAssets`
  // below dereference it as they are built.
  std::shared_ptr<Engine::Resources> resources;
  // Scheduler, timers and tweens take the same time from the loop, so they agree on the moment
  // within a frame.
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  std::shared_ptr<Engine::Timers::TimerService> timers =
      std::make_shared<Engine::Timers::TimerService>(loop.GetTime());
  std::shared_ptr<Engine::Tween::TweenManager> tweens =
      std::make_shared<Engine::Tween::TweenManager>(loop.GetTime());
  std::shared_ptr<Engine::Ui::UiSystem> ui = std::make_shared<Engine::Ui::UiSystem>();
  Engine::Ui::UiTestDriver driver{*ui};

 private:
  // Sits between public members because of build order: `audio` takes a reference to it, so it has
  // to come earlier and be destroyed later.
  std::unique_ptr<Engine::Audio::IAudioBackend> backend_;

 public:
  Engine::Audio::ClipLoader clips;
  std::shared_ptr<Engine::Audio::AudioSystem> audio;
  std::shared_ptr<Engine::ComponentRegistry> components = std::make_shared<Engine::ComponentRegistry>();
  std::shared_ptr<MemoryStateProvider> saves = std::make_shared<MemoryStateProvider>();
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pause =
      std::make_shared<CoreLogic::TimeManagement::PauseManager>(saves, nullptr, bus);
  std::shared_ptr<ScenicLogic::UI::InputLock> inputLock =
      std::make_shared<ScenicLogic::UI::InputLock>(ui->Events());
  CoreLogic::Container::ServiceCollection services;
  // Holds raw pointers to the world and the scheduler. Being declared after both, the scope ends
  // before either is destroyed.
  ScenicLogic::Injection::SingletonHost::Scope host{
      ScenicLogic::Injection::SingletonHost{&world, nullptr, nullptr, scheduler.get(), nullptr}};
  std::shared_ptr<Engine::Animation::AnimationSetLibrary> animationSets =
      std::make_shared<Engine::Animation::AnimationSetLibrary>(*resources);
  std::shared_ptr<ScenicLogic::Battle::Shooting::ShootingAssets> shootingAssets =
      std::make_shared<ScenicLogic::Battle::Shooting::ShootingAssets>(*resources, nullptr);
};

}  // namespace TW::RH::Tests
