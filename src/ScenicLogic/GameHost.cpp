#include "ScenicLogic/GameHost.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Common/SystemRandom.h"
#include "CoreLogic/Common/Guid.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/TimeManagement/LoadingTimer.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Rendering/QualitySettings.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAIController.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Battle/UI/WindowManagement/InAppReviewService.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeNetworkBundleManagerTask.h"
#include "ScenicLogic/CrashHandlers/CrashHandlerControllers.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/Settings/InstallInfo.h"

namespace TW::RH::ScenicLogic {

namespace {

// Seeds drawn one after the other; a generator may be made on a loading thread.
class SeedSequence {
 public:
  explicit SeedSequence(uint32_t seed) : random_(static_cast<int32_t>((seed ^ 0x5EEDu) & 0x7FFFFFFF)) {}
  int32_t Next() {
    const std::lock_guard lock(mutex_);
    return random_.Next();
  }

 private:
  std::mutex mutex_;
  TW::RH::Common::SystemRandom random_;
};

// 32-bit words from a generator seeded with `seed`. A draw has 31 bits: two make a full word, drawn one after
// the other so every compiler makes the same.
std::function<uint32_t()> SeededWords(uint32_t seed) {
  auto words = std::make_shared<TW::RH::Common::SystemRandom>(static_cast<int32_t>(seed & 0x7FFFFFFF));
  return [words] {
    const auto high = static_cast<uint32_t>(words->Next()) << 16;
    return high ^ static_cast<uint32_t>(words->Next());
  };
}

}  // namespace

GameHost::GameHost(GameHostDef def) : def_(std::move(def)) {
  previousTicks_ = CoreLogic::SharedTime::SystemTimer::GetTimeMsSinceStartup;
  previousUtc_ = CoreLogic::SharedTime::SystemTimer::GetUtcMilliseconds;
  previousGuidWords_ = CoreLogic::Common::Guid::RandomWords;
  previousNewSeed_ = CoreLogic::SharedTime::SystemTimer::NewSeed;
  if (def_.clock != nullptr) {
    const Engine::IWallClock* clock = def_.clock;
    CoreLogic::SharedTime::SystemTimer::GetTimeMsSinceStartup = [clock] { return clock->NowMilliseconds(); };
    CoreLogic::SharedTime::SystemTimer::GetUtcMilliseconds = [clock] { return clock->NowMilliseconds(); };
  }
  if (def_.seed) {
    world_.GetRandom().InitState(*def_.seed);
    CoreLogic::Common::Guid::RandomWords = SeededWords(*def_.seed);
    // The game's generators take their seeds in turn from the run's seed, not from the clock, so the
    // frames its loads took change nothing.
    auto seeds = std::make_shared<SeedSequence>(*def_.seed);
    CoreLogic::SharedTime::SystemTimer::NewSeed = [seeds] { return seeds->Next(); };
  }
  loop_ = def_.makeLoop ? def_.makeLoop(world_) : std::make_unique<Engine::FrameLoop>(world_);
  // The launch: the first stage's loading is measured from here, on the loop's clock.
  CoreLogic::TimeManagement::LoadingTimer::Start();
  // Before anything is loaded, so that every exception logged from here on is forwarded; a component's
  // failure in a frame is logged as an exception and the frame goes on.
  CrashHandlers::CrashHandlerControllers::Init(log_);
  world_.SetLog(&log_);
  Engine::Application& application = *def_.application;
  resources_ = std::make_shared<Engine::Resources>(def_.content, loop_->Poster(), &log_);
  Engine::Physics::LoadPhysicsSettings(*resources_, "Settings/Physics", world_.Layers(), world_.GetPhysics());
  // The game's layer lookups (sight rays, projectile and contact masks) read the names just loaded.
  Common::Layers::Use(world_.Layers());
  Common::Layers::DefineTags(world_.Tags());
  preferences_ =
      std::make_shared<Engine::Preferences>(application.DataFolder() / Engine::Preferences::kFileName, &log_);
  scheduler_ = std::make_shared<Engine::Tasks::TaskScheduler>(loop_->GetTime());
  timers_ = std::make_shared<Engine::Timers::TimerService>(loop_->GetTime());
  tweens_ = std::make_shared<Engine::Tween::TweenManager>(loop_->GetTime());
  ui_ = std::make_shared<Engine::Ui::UiSystem>();
  Engine::Audio::IAudioBackend* backend = def_.audioBackend;
  if (backend == nullptr) {
    ownBackend_ = std::make_unique<Engine::Audio::RecordingAudioBackend>();
    backend = ownBackend_.get();
  }
  clips_ = std::make_unique<Engine::Audio::ClipLoader>(def_.content);
  if (def_.configureClips) def_.configureClips(*clips_);
  audio_ = std::make_shared<Engine::Audio::AudioSystem>(*backend, *clips_);
  loop_->AddService(scheduler_);
  loop_->AddService(timers_);
  loop_->AddService(tweens_);
  loop_->AddService(ui_);
  loop_->AddService(audio_);
  loop_->AddService(inputAxes_);
  loop_->AddService(keyboard_);

  components_ = std::make_shared<Engine::ComponentRegistry>();
  RegisterComponents(*components_);
  if (def_.registerSceneTypes) {
    widgets_ = std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
    def_.registerSceneTypes(*components_, *widgets_);
  }
  sceneLoader_ = std::make_unique<Engine::SceneLoader>(world_, *components_, *resources_, loop_->Poster());
  inputLock_ = std::make_shared<UI::InputLock>(ui_->Events());
  shaderGlobals_ = std::make_shared<ShaderGlobals>(loop_->GetTime());
  singletonHost_.emplace(
      Injection::SingletonHost{&world_, sceneLoader_.get(), &application, scheduler_.get(), &log_});

  GameCoreServices services;
  services.application = &application;
  services.loop = loop_.get();
  services.scheduler = scheduler_.get();
  services.log = &log_;
  services.resources = resources_;
  services.preferences = preferences_;
  Engine::Http::IHttpClient* http = def_.http;
  if (http == nullptr && def_.makeHttp) {
    ownHttp_ = def_.makeHttp(loop_->Poster());
    http = ownHttp_.get();
  }
  // A run that replays makes its install's identifier from its seed too (its analytics lines carry it), on a
  // generator of its own so that the game's other draws stay as they were.
  const std::function<uint32_t()> installWords =
      def_.seed ? SeededWords(*def_.seed ^ 0x1D5u) : std::function<uint32_t()>();
  auto installInfo = std::make_shared<Settings::InstallInfo>(
      Settings::InstallInfo::ForInstall(*preferences_, application.Version(), "", installWords));
  ABTesting::ABTestingServices abServices{resources_.get(),
                                          &log_,
                                          preferences_,
                                          scheduler_.get(),
                                          http,
                                          application.DataFolder(),
                                          application.Version(),
                                          installInfo->PlayerId,
                                          &loop_->GetTime()};
  auto abSettings = ABTesting::ABTestingSettings::Load(*resources_, application.DataFolder(), log_);
  services.abTesting = def_.makeABTesting ? def_.makeABTesting(std::move(abServices), std::move(abSettings))
                                          : std::make_shared<ABTesting::ABTesting>(std::move(abServices),
                                                                                   std::move(abSettings));
  // The stored group until start-up has chosen the definitions.
  installInfo->AbGroup = services.abTesting->GroupId();
  services.installInfo = installInfo;
  services.http = http;
  services.platform = def_.platform;
  services.display = def_.display;
  services.storage = def_.storage;
  services.playerAnswersAds = def_.playerAnswersAds;
  services.sceneServices.AddInstance(std::make_shared<const CoreLogic::GameTasks::BundleStartupServices>(
      CoreLogic::GameTasks::BundleStartupServices{*resources_, application.DataFolder(), http, *scheduler_,
                                                  log_}));
  services.sceneServices.AddInstance(resources_);
  services.sceneServices.AddInstance(std::make_shared<Engine::Animation::AnimationSetLibrary>(*resources_));
  services.sceneServices.AddInstance(ui_);
  services.sceneServices.AddInstance(debugWindows_);
  services.sceneServices.AddInstance(
      std::make_shared<const Common::UI::SafeArea::DeviceSafeArea>(def_.safeArea));
  services.sceneServices.AddInstance(scheduler_);
  services.sceneServices.AddInstance(timers_);
  services.sceneServices.AddInstance(tweens_);
  services.sceneServices.AddInstance(audio_);
  services.sceneServices.AddInstance(components_);
  if (widgets_) services.sceneServices.AddInstance(widgets_);
  services.sceneServices.AddInstance(inputLock_);
  services.sceneServices.AddInstance(inputAxes_);
  services.sceneServices.AddInstance(keyboard_);
  services.sceneServices.AddInstance(
      std::shared_ptr<Engine::SceneLoader>(std::shared_ptr<void>(), sceneLoader_.get()));
  services.sceneServices.AddInstance(std::shared_ptr<Engine::Log>(std::shared_ptr<void>(), &log_));
  // The presentation's random numbers, seeded with the world: a replayed game shows the same picks.
  services.sceneServices.AddInstance(
      std::shared_ptr<Engine::Random>(std::shared_ptr<void>(), &world_.GetRandom()));
  auto shootingAssets = std::make_shared<Battle::Shooting::ShootingAssets>(*resources_, &log_);
  services.sceneServices.AddInstance(shootingAssets);
  auto effectsAssets = std::make_shared<Battle::EnvironmentEffects::EnvironmentEffectsAssets>(
      *resources_, shootingAssets, &log_);
  services.sceneServices.AddInstance(effectsAssets);
  if (def_.haptics) services.sceneServices.AddInstance(def_.haptics);
  if (def_.linkOpener) services.sceneServices.AddInstance(def_.linkOpener);
  if (def_.clipboard) services.sceneServices.AddInstance(def_.clipboard);
  services.sceneServices.AddInstance(std::shared_ptr<const Settings::InstallInfo>(std::move(installInfo)));
  // Enemies' behaviour draws follow the world's seed, so a seeded run replays the same battle; the seed
  // is read from a copy, leaving the world's own sequence as it was.
  Engine::Random seeds = world_.GetRandom();
  services.sceneServices.AddInstance<Battle::Entities::Enemies::IEnemyAIControllerFactory>(
      std::make_shared<Battle::Entities::Enemies::AI::EnemyAIControllerFactory>(
          *resources_, &log_, seeds.NextUInt(), tweens_, shootingAssets, effectsAssets));
  // No store on this platform: the rating prompt's review ends at once.
  services.sceneServices.AddInstance<Battle::UI::WindowManagement::IInAppReviewService>(
      std::make_shared<Battle::UI::WindowManagement::LocalInAppReviewService>());
  services.managerServices.AddRange(def_.managerServices);
  services.managerServices.AddInstance(std::make_shared<const Localization::LocalizationEnvironment>(
      Localization::LocalizationEnvironment{resources_, nullptr, Localization::SystemLanguage()}));
  services.managerServices.AddInstance<CoreLogic::TimeManagement::IShaderGlobals>(shaderGlobals_);
  auto* memory = MemoryManagement::MemoryManagementController::Instance();
  services.managerServices.AddInstance(std::make_shared<const Quality::QualityEnvironment>(
      Quality::QualityEnvironment{Engine::Rendering::QualitySettings::Load(*resources_),
                                  memory != nullptr && memory->IsLowRamDevice()}));

  services.managerServices.AddInstance(std::make_shared<const SceneManagement::GameSceneServices>(
      SceneManagement::GameSceneServices{&world_, sceneLoader_.get(), scheduler_.get(), &log_, [this] {
                                           const auto* rules =
                                               core_ != nullptr ? core_->CoreLogicManager() : nullptr;
                                           return rules != nullptr ? rules->BundlesLoader() : nullptr;
                                         }}));

  // Scene objects made before the root's own container exists are served the engine's services.
  auto early = services.sceneServices;
  early.AddInstance(bus_);
  CoreLogic::Container::GlobalServiceProvider::Setup(CoreLogic::Container::ServiceProvider::Build(early));
  if (sceneLoader_->LoadScene(kFirstScene) == nullptr)
    throw std::runtime_error(fmt::format("the first scene \"{}\" is missing", kFirstScene));
  services.loadingScreenController =
      world_.FindObjectOfType<SceneManagement::LoadingScreen::LoadingScreenController>(true);

  Engine::GameObject& root = world_.CreateGameObject("GameCore");
  core_ = &root.AddComponent<GameCore>(std::move(services), bus_);

  IpLocation::SceneLocationServices locationServices{
      http, scheduler_.get(), &log_, def_.isNetworkReachable,
      [this]() -> std::shared_ptr<CoreLogic::UserIP::UserIpManager> {
        if (core_ == nullptr || !core_->IsInitialized()) return nullptr;
        return core_->GetManager<CoreLogic::UserIP::UserIpManager>();
      }};
  location_ = std::make_unique<IpLocation::SceneLocationService>(
      std::move(locationServices),
      IpLocation::IpLocationSettings::Load(*resources_, application.DataFolder(), log_));
  location_->Start();
}

GameHost::~GameHost() {
  world_.Shutdown();
  location_.reset();
  // Transfers still running end here, before the loop their completions would be posted to.
  ownHttp_.reset();
  CrashHandlers::CrashHandlerControllers::Shutdown();
  CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  CoreLogic::SharedTime::SystemTimer::GetTimeMsSinceStartup = previousTicks_;
  CoreLogic::SharedTime::SystemTimer::GetUtcMilliseconds = previousUtc_;
  CoreLogic::Common::Guid::RandomWords = previousGuidWords_;
  CoreLogic::SharedTime::SystemTimer::NewSeed = previousNewSeed_;
}

}  // namespace TW::RH::ScenicLogic
