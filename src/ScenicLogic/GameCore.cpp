/*
 * Runs the game from its root object: reads the configuration, builds the services and the rules
 * layer, restores or starts a battle, loads the hub, then ticks the rules and saves when the
 * application pauses, loses its focus or quits. OnAwake drives a chain of coroutines in which
 * later steps use members that earlier ones filled, so their order matters. The chain ends by
 * requesting the loader, whose callback starts the hub's load as a separate coroutine. Failures
 * travel as exceptions to a few catch blocks that hand them to ReportFailure. Until isInitialized_
 * is set, SaveNow writes nothing.
 */
#include "ScenicLogic/GameCore.h"

#include <coroutine>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/Account/Events/AccountEvents.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/Container/ChainServiceProvider.h"
#include "CoreLogic/Container/CoreAssembly.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "DebugModule/CheatPanel.h"
#include "DebugModule/DebugConsoleWindow.h"
#include "Engine/Tasks/UnobservedFailures.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/AppOpen/AppOpenController.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/CoreLogic/CoreLogicPostInit.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/PushNotifications/PushNotificationManager.h"
#include "ScenicLogic/SaveCheats/SaveCheatsController.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/ScenicLogicAssembly.h"
#include "ScenicLogic/ScenicPreferences.h"
#include "ScenicLogic/Settings/InstallInfo.h"
#include "ScenicLogic/Settings/PlatformSettingsLoader.h"
#include "ScenicLogic/TamberWorks/GameCoreEvents.h"
#include "ScenicLogic/Tester/TesterManager.h"
#include "ScenicLogic/TimeInitializer.h"

namespace TW::RH::ScenicLogic {

namespace {

using CoreLogic::Container::ServiceCollection;
using CoreLogic::Container::ServiceProvider;
using Engine::Tasks::Task;
using Engine::Tasks::TaskCanceled;
using Engine::Tasks::TimeKind;
using SceneManagement::LoadingScreen::LoadingScreenType;

// Waits for an operation that reports its end to a callback, with its failure or none.
class WhenDone {
 public:
  using Done = std::function<void(std::exception_ptr)>;
  // The start function is only stored here and runs when the object is awaited. It must see to it
  // that the callback is called in the end, for nothing else resumes the coroutine.
  explicit WhenDone(std::function<void(Done)> start) : start_(std::move(start)) {}

  bool await_ready() const noexcept { return false; }
  // Handles both ways an operation can end. If the callback runs inside start_, waiting is still
  // empty, so it only sets done, and returning false lets the coroutine go on without suspending.
  // If it runs later, done is false here, the handle is stored, and the callback resumes it. The
  // exchange empties the handle first, so a second call of the callback cannot resume the
  // coroutine again.
  bool await_suspend(std::coroutine_handle<> handle) {
    start_([state = state_](std::exception_ptr failure) {
      state->failure = std::move(failure);
      state->done = true;
      if (auto waiting = std::exchange(state->waiting, {})) waiting.resume();
    });
    if (state_->done) return false;  // ended at once
    state_->waiting = handle;
    return true;
  }
  // Turns the reported failure back into an exception at the co_await, so callers handle it like
  // one thrown by any other step. A null pointer means success.
  void await_resume() const {
    if (state_->failure) std::rethrow_exception(state_->failure);
  }

 private:
  // Shared by the awaiter and the callback, so a callback that is kept longer than the awaiter
  // still writes to live memory.
  struct State {
    std::exception_ptr failure;
    std::coroutine_handle<> waiting;
    bool done = false;
  };
  std::function<void(Done)> start_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

// saveCheats_ and crashReporter_ read the services_ member, because the parameter has been moved
// from by then. Members are initialised in the order of their declaration, so services_ has to
// stay declared before those two. The application service must not be null: its data folder is
// read here.
GameCore::GameCore(GameCoreServices services, std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : services_(std::move(services)),
      eventManager_(std::move(eventManager)),
      saveCheats_(std::make_shared<SaveCheats::SaveCheatsController>(
          std::make_shared<ScenicPreferences>(services_.preferences))),
      crashReporter_(services_.application->DataFolder()) {}

// Defaulted in this source file, where the includes above make complete the types that unique_ptr
// members such as appOpen_ and debugConsole_ have to delete.
GameCore::~GameCore() = default;

// Needs coreLogicManager_, so it can run only after InitCoreLogic. Without a DebugWindows service
// there is no console and no error; without the settings asset the console is still built, with
// its pivot at 0, 0.
void GameCore::StartDebugConsole() {
  const auto windows = serviceProvider_->GetService<Engine::Rendering::DebugWindows>();
  if (!windows) return;
  const auto settings =
      services_.resources->Load<Project::Scripts::Debug::CheatPanelSettings>("Settings/CheatPanel");
  debugConsole_ = std::make_unique<Project::Scripts::Debug::DebugConsole>(
      coreLogicManager_->GetServiceProvider(), *windows, services_.loop->GetTime(),
      settings ? settings->consolePivot : TW::RH::Common::Vector2{0.0f, 0.0f});
}

bool GameCore::LogEnabled() {
  return true;
}

std::shared_ptr<Localization::LocalizationManager> GameCore::Localization() const {
  return GetManager<Localization::LocalizationManager>();
}

MemoryManagement::MemoryManagementController* GameCore::MemoryController() const {
  return MemoryManagement::MemoryManagementController::Instance();
}

void GameCore::OnEnable() {
  ImmortalSceneSingleton::OnEnable();
  Engine::Application& application = *services_.application;
  // Emptied before connecting, so enabling twice does not pile up a second set of connections and
  // run each handler twice.
  applicationSignals_.clear();
  applicationSignals_.push_back(
      application.PauseChanged.Connect([this](bool paused) { OnApplicationPause(paused); }));
  applicationSignals_.push_back(
      application.FocusChanged.Connect([this](bool focused) { OnApplicationFocus(focused); }));
  applicationSignals_.push_back(application.Quitting.Connect([this] { OnApplicationQuit(); }));
}

void GameCore::OnDisable() {
  applicationSignals_.clear();
  ImmortalSceneSingleton::OnDisable();
}

void GameCore::OnDestroy() {
  // The flag is set in InitCoreLogic after both subscriptions, so a root destroyed earlier in
  // start-up does not try to remove handlers that were not added.
  if (subscribedToSaveTriggers_) {
    eventManager_->UnSubscribeFrom<&GameCore::ReturnToBaseEvent_Handle>(this);
    eventManager_->UnSubscribeFrom<&GameCore::SaveBackup>(this);
  }
}

// ---- start-up --------------------------------------------------------------------------------------

Task<> GameCore::OnAwake() {
  // Last stop for exceptions from the whole start-up chain. Cancellation is an ordinary end and is
  // not reported; anything else is.
  try {
    co_await InitAsync();
  } catch (const TaskCanceled&) {
    // The root went away during start-up.
  } catch (...) {
    // Has to be set before ReportFailure, which looks at it to choose between the loading screen
    // and the toast.
    startupFailure_ = Engine::Tasks::DescribeFailure(std::current_exception());
    ReportFailure("start-up", std::current_exception());
  }
}

// Later lines depend on earlier ones: the platform entry is needed to find the packed
// configuration, the configuration gives the frame rate, and the logger and service provider are
// needed by everything from PostInitAsync on.
Task<> GameCore::InitAsync() {
  co_await services_.scheduler->NextFrame(DestroyCancellationToken());
  // Checked first because the loading screen is what shows the player both the progress and a
  // failed start.
  if (services_.loadingScreenController == nullptr) throw std::runtime_error("the loading screen is missing");
  services_.loadingScreenController->ShowLoader(LoadingScreenType::Progress);
  CoreLogic::TimeManagement::TimeTool::FixTime();

  const auto settings =
      Settings::PlatformSettingsLoader::Load(services_.resources->Root(), services_.platform);
  if (!settings) throw std::runtime_error("the platform settings are missing from the packed content");
  // A missing entry for this platform is not an error yet. It becomes one in SetupMainConfigAsync,
  // and only if no configuration file lies in the data folder.
  if (const auto* setting = settings->GetSetting()) platformSetting_ = *setting;

  co_await SetupMainConfigAsync();

  services_.application->SetKeepScreenOn(true);
  int32_t frameRate = config_->FrameRate;
  // Zero or a negative rate must not reach the division below, which turns the rate into the
  // length of a fixed step.
  if (frameRate <= 0) {
    services_.log->Warning(
        fmt::format("FrameRate {} is not a frame rate; {} is used", config_->FrameRate, kDefaultFrameRate));
    frameRate = kDefaultFrameRate;
  }
  services_.application->SetTargetFrameRate(frameRate);
  // Uses the rate the application reports back and not the configured one, so step and frame rate
  // agree. At 60 frames per second the step is 1/60, about 0.0167 seconds.
  services_.loop->GetTime().SetFixedDeltaTime(1.0f /
                                              static_cast<float>(services_.application->TargetFrameRate()));

  RaiseProgress(0);
  logger_ = std::make_shared<ScenicLogger>(services_.application->DataFolder());
  serviceProvider_ = BuildServiceProvider();
  stateProvider_ = serviceProvider_->GetRequiredService<Loader::Saves::PerFileStateProvider>();
  // A first stage for code that looks services up globally during set-up. InitCoreLogic replaces
  // it with a chain that also reaches the rules container.
  CoreLogic::Container::GlobalServiceProvider::Setup(serviceProvider_);
  SetupPushNotifications();

  co_await PostInitAsync();
}

// A configuration file in the data folder takes precedence over the packed one. The packed path
// depends on the platform, which is why platformSetting_ is needed in that branch alone.
Task<> GameCore::SetupMainConfigAsync() {
  std::optional<std::string> text;
  const auto file = services_.application->DataFolder() / kMainConfigFileName;
  if (std::filesystem::exists(file)) {
    text = TW::RH::Common::Files::ReadFile(file);
    // A file that exists but cannot be read stops the start; falling back to the packed text would
    // silently run with other settings than the file's.
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
  } else {
    if (!platformSetting_) throw std::runtime_error("the platform settings have no entry for this platform");
    text = services_.resources->LoadText(TW::RH::Settings::PackedMainConfigPath(platformSetting_->platform));
  }
  if (!text) throw std::runtime_error("there is no start-up configuration");
  config_ = std::make_shared<const CoreLogic::Configurations::MainConfig>(
      CoreLogic::Configurations::MainConfig::FromJson(*text));
  // Nothing is awaited here; this statement is what makes the function a coroutine that can return
  // a Task.
  co_return;
}

// Second half of start-up, after the services exist. The managers fetched below live in
// coreLogicManager_, so InitCoreLogic must finish before any of them is asked for.
Task<> GameCore::PostInitAsync() {
  RaiseProgress(30);
  if (!config_->StoreUrl) throw std::runtime_error("the start-up configuration has no StoreUrl");
  if (!co_await InitCoreLogic(*config_->StoreUrl)) co_return;

  RaiseProgress(50);
  Battle::UI::WindowManagement::BattleWindowManagementController::BuildWindowTemplates(*services_.resources);
  RaiseProgress(80);

  appOpen_ = std::make_unique<AppOpen::AppOpenController>();
  appOpen_->Initialize(GetManager<CoreLogic::Advertisement::AdvertisementManager>(),
                       GetManager<CoreLogic::AppOpen::AppOpenManager>(),
                       GetManager<CoreLogic::Shop::ShopManager>(),
                       serviceProvider_->GetService<Engine::Tasks::TaskScheduler>(), logger_);
  // The audio controller is a scene object reached through Instance, which can be null; the start
  // goes on without it.
  if (auto* audio = Audio::AudioController::Instance()) audio->Initialize();
  if (config_->EnableCheats) StartDebugConsole();
  eventManager_->PushEvent(TamberWorks::GameCoreInitializedEvent{});
  Initialized.Emit();
  // Opens the gate in SaveNow. A pause before this point still pushes its event and writes the
  // time record, but does not save.
  isInitialized_ = true;
  if (adsProvider_) adsProvider_->OnGameCoreReady();

  co_await services_.scheduler->NextFrame(DestroyCancellationToken());
  // The callback saves the state when purchase set-up calls it. It captures this and uses
  // stateProvider_, which InitAsync has already filled.
  coreLogicManager_->PostInitPurchases([this](const std::string&) { (void)stateProvider_->Save(true); });

  // Returns once the battle session is ready and the loader has been requested; the hub may still
  // be loading when the lines below run.
  co_await StartChapterAsync();

  if (const auto ads = GetManager<CoreLogic::Advertisement::AdvertisementManager>())
    ads->TryToShowAppOpenAd();
  eventManager_->SubscribeTo<&GameCore::OnLevelChanged>(this);
}

// Brings up the rules layer in a fixed order: saved state, definitions, analytics, the manager
// container, then subscriptions, the combined service provider and the tick. Problems leave it as
// exceptions.
Task<bool> GameCore::InitCoreLogic(CoreLogic::RateUs::StoreUrlOption option) {
  logger_->Log("InitCoreLogic");
  // Must come before the managers are built, since they receive this provider in their settings.
  stateProvider_->Initialize();

  // The group and the bundles version are read only after this wait, because the choice of
  // definitions may settle them.
  const std::optional<std::string> text = co_await services_.abTesting->GetDefinitionTextAssetAsync();
  // The group of the definitions this start plays with, a group chosen just now included.
  if (services_.installInfo) services_.installInfo->AbGroup = services_.abTesting->GroupId();
  auto definitions = GetDefinitionsData(text);
  const auto analyticsData = definitions->Find<CoreLogic::Analytics::Data::AnalyticsDataContainer>();
  const int32_t version = services_.abTesting->AssetBundlesVersion();
  // The analytics manager of the rules container sends through the fan-out from its set-up on.
  InitAnalytics(analyticsData && analyticsData->DevToDevCommonData.IsEnabled);
  const ServiceCollection collection = BuildServiceCollection(definitions, std::move(option), version);
  co_await InitCoreLogicManagerAsync(collection, std::move(definitions), version);
  // Every manager is set up, the analytics manager listens: what the notifications found at start-up goes
  // out.
  if (pushNotifications_) pushNotifications_->ReleaseStartupReport();

  // The providers are initialised by exactly one of two routes: through the rules container's
  // analytics manager when it exists, otherwise directly on analytics_.
  if (const auto analyticsManager = coreLogicManager_->GetManager<Analytics::AnalyticsManager>())
    co_await analyticsManager->InitializeAnalyticsProviders();
  else
    co_await analytics_->Initialize();
  StartMeasurements();

  eventManager_->PushEvent(CoreLogic::Account::Events::GameStartedEvent{});
  eventManager_->SubscribeTo<&GameCore::ReturnToBaseEvent_Handle>(this);
  eventManager_->SubscribeTo<&GameCore::SaveBackup>(this);
  // Set only when both handlers above are in place; OnDestroy relies on it.
  subscribedToSaveTriggers_ = true;

  // Joins the two containers, so one lookup can find engine-side services as well as the rules
  // layer's. InitEnvironment and the global provider use this chain from here on.
  const auto services = std::make_shared<CoreLogic::Container::ChainServiceProvider>(
      std::vector<std::shared_ptr<CoreLogic::Container::IServiceProvider>>{
          serviceProvider_, coreLogicManager_->GetServiceProvider()});
  CoreLogic::Container::GlobalServiceProvider::Setup(services);
  if (const auto mercenaries =
          coreLogicManager_->GetManager<CoreLogic::BattleLogic::Mercenary::MercenaryManager>())
    mercenaries->CalculateOfflineReward();
  // The one input switch of the loaded scenes follows the bus's block and unblock requests from now on.
  if (auto* input = GetWorld().FindObjectOfType<Common::UI::EventSystemController>(true)) {
    input->Inject(eventManager_, serviceProvider_->GetService<UI::InputLock>());
    input->Subscribe();
  }

  // Comes after the chain is built, because the damage effects take their services from it.
  InitEnvironment(*services);
  InitRateUs();
  co_return true;
}

// Shared by the normal and the fallback definitions, so both are checked alike. Missing and empty
// text are both refused here, before the parser sees them.
std::shared_ptr<const CoreLogic::Common::Definitions> GameCore::GetDefinitionsData(
    const std::optional<std::string>& text) const {
  if (!text || text->empty()) throw std::runtime_error("there is no definitions text");
  return std::make_shared<const CoreLogic::Common::Definitions>(
      CoreLogic::Common::Definitions::FromJson(*text));
}

// The collection is taken by reference and used again after a co_await. That works because
// InitCoreLogic keeps it as a local and awaits this task; do not detach the call or pass a
// temporary that ends sooner.
Task<> GameCore::InitCoreLogicManagerAsync(const ServiceCollection& collection,
                                           std::shared_ptr<const CoreLogic::Common::Definitions> definitions,
                                           int32_t assetBundlesVersion) {
  CoreLogic::Container::CoreLogicSettings settings;
  settings.Assemblies = {&CoreLogic::Container::CoreAssembly::Get(), &ScenicLogicAssembly::Get()};
  settings.StateProvider = stateProvider_;
  settings.AllData = std::move(definitions);
  settings.Time = TimeInitializer::InitializeLocalTimeAsync(
      config_, std::make_shared<ScenicPreferences>(services_.preferences));
  settings.Log = logger_;
  settings.Config = config_;
  settings.EventManager = eventManager_;
  settings.AssetBundlesVersion = assetBundlesVersion;
  settings.AdsProvider = MakeAdvertisementProvider();

  // The settings are passed by copy here and moved only in the second attempt, since they may be
  // needed again.
  coreLogicManager_ = std::make_unique<CoreLogic::Container::CoreLogicManager>(settings, collection);
  // The manager reports unusable definitions through this flag and not by throwing. The fetched
  // definitions are then discarded, and the container is built again with the built-in ones.
  if (coreLogicManager_->FailedToGetManagerServices) {
    services_.abTesting->DiscardRemoteDefinitions();
    settings.AllData = co_await GetLocalDefinitionsAsync();
    // The second container is constructed before the assignment releases the first, so for a
    // moment both exist and hold the same state provider and event manager.
    coreLogicManager_ =
        std::make_unique<CoreLogic::Container::CoreLogicManager>(std::move(settings), collection);
  }
  co_await CoreLogic::Container::PostInitAsync(*coreLogicManager_);
}

// Feeds the built-in text through the same check and parse as the fetched one; if it is missing
// too, the exception ends start-up.
Task<std::shared_ptr<const CoreLogic::Common::Definitions>> GameCore::GetLocalDefinitionsAsync() {
  co_return GetDefinitionsData(co_await services_.abTesting->GetInternalDefinitionTextAssetAsync());
}

void GameCore::InitEnvironment(CoreLogic::Container::IServiceProvider& services) {
  // Before the rules tick starts, so that every applied effect finds its visible side.
  Battle::DamageEffect::RegisterDamageEffects(Battle::DamageEffect::DamageEffectServices::From(services));
  // Filled before TickRoutine starts, which goes through this stored list and does not ask the
  // manager again.
  tickables_ = coreLogicManager_->GetTickables();
  // Started without being awaited: the loop runs for as long as the root lives, so awaiting it
  // would hold up start-up for good.
  Engine::Tasks::Forget(TickRoutine());
}

// Continues a saved session if there is one, otherwise starts the first chapter in its normal
// kind. Both calls report to a callback, and WhenDone lets the coroutine wait for it and rethrow
// its failure.
Task<> GameCore::StartChapterAsync() {
  const auto battleManager = coreLogicManager_->GetManager<CoreLogic::BattleLogic::BattleManager>();
  if (!battleManager) throw std::runtime_error("the battle session's manager cannot be built");
  if (battleManager->HasSavedSession()) {
    // Capturing by reference is fine here: the lambda runs within the co_await, while
    // battleManager stays alive in this coroutine's frame.
    co_await WhenDone([&](CoreLogic::BattleLogic::BattleManager::Done done) {
      battleManager->RestoreSessionAsync({}, std::move(done));
    });
  } else {
    co_await WhenDone([&](CoreLogic::BattleLogic::BattleManager::Done done) {
      battleManager->StartNewBattleAsync(std::string(kFirstChapter),
                                         static_cast<int32_t>(CoreLogic::Chapters::ChapterKind::Normal),
                                         std::move(done));
    });
  }
  // The bar starts again from zero, because the loader shown next covers a new phase, the hub's
  // load, which ends at 100 in LoadHubAsync.
  RaiseProgress(0);
  // The hub's load hangs on the callback, so the scene change begins when the loader calls back
  // and not straight after the push.
  eventManager_->PushEvent(SceneManagement::SceneShowLoaderEvent([this] { OnSceneLoaderShow(); },
                                                                 LoadingScreenType::Progress, true));
}

void GameCore::OnSceneLoaderShow() {
  // The lambda captures nothing and takes the object as a parameter on purpose. A coroutine copies
  // its parameters into its frame, while captures stay in the closure, a temporary that is gone
  // when this statement ends; a captured this would then be read from dead memory after the first
  // suspension. The task is detached, so OnAwake cannot see its exceptions and it needs catch
  // blocks of its own.
  [](GameCore* self) -> Engine::Tasks::Task<> {
    try {
      co_await self->LoadHubAsync();
    } catch (const TaskCanceled&) {
    } catch (...) {
      // Marks this as a start-up failure, so that the message goes to the loading screen that is
      // still up.
      self->startupFailure_ = Engine::Tasks::DescribeFailure(std::current_exception());
      self->ReportFailure("the hub's load", std::current_exception());
    }
  }(this)
                            .Detach();
}

Task<> GameCore::LoadHubAsync() {
  const auto sceneManager = coreLogicManager_->GetManager<SceneManagement::GameSceneManager>();
  if (!sceneManager) throw std::runtime_error("the scene manager cannot be built");
  co_await sceneManager->LoadHubAsync();
  RaiseProgress(100);
  // Measured in real time, so a stopped or slowed game clock cannot keep the loader on screen. If
  // the root is destroyed meanwhile, the wait is cancelled and neither event below is sent.
  co_await services_.scheduler->Delay(kHideLoaderDelaySeconds, TimeKind::Real, DestroyCancellationToken());
  eventManager_->PushEvent(SceneManagement::SceneHideLoaderEvent{});
  // Input is released after the request to hide the loader, so that taps do not reach the hub
  // beneath it earlier.
  eventManager_->PushEvent(UnblockEventSystemEvent{});
}

// ---- the frame -------------------------------------------------------------------------------------

Task<> GameCore::TickRoutine() {
  ticking_ = true;
  // Bound to the life of the root: destroying it cancels the wait for the next frame, which is how
  // this endless loop ends.
  const auto token = DestroyCancellationToken();
  try {
    // The first tick waits a frame, so it does not run inside InitEnvironment while InitCoreLogic
    // is still finishing.
    co_await services_.scheduler->NextFrame(token);
    for (;;) {
      // Read once a frame, so all tickables of one frame work with the same moment even if some of
      // them take long.
      const CoreLogic::TimeManagement::Timestamp now = coreLogicManager_->Time()->GetTimestamp();
      // Tickables run in list order. The list must not change during this loop, since that would
      // invalidate the iteration.
      for (const auto& tickable : tickables_) tickable->Tick(now);
      co_await services_.scheduler->NextFrame(token);
    }
  } catch (const TaskCanceled&) {
    ticking_ = false;
  } catch (...) {
    // An exception from one tickable leaves the loop: the rest of that frame's list is skipped,
    // and nothing here starts the ticking again.
    ticking_ = false;
    ReportFailure("a tick of the rules layer", std::current_exception());
  }
}

void GameCore::OnLevelChanged(const CoreLogic::LevelChangedEvent&) {
  (void)stateProvider_->Save(true);
}

void GameCore::ReturnToBaseEvent_Handle(const ScenicLogic::Battle::ReturnToBaseEvent&) {
  const auto realTime = [this] {
    return static_cast<float>(services_.loop->GetTime().RealtimeSinceStartup());
  };
  // Spaces out the saves when the player returns often. The comparison is strict, so an event
  // exactly kReturnToBaseSaveSeconds later does not save.
  if (realTime() - lastReturnToBaseEventSaveTime_ > kReturnToBaseSaveSeconds)
    (void)stateProvider_->Save(true);
  lastReturnToBaseEventSaveTime_ = realTime();
}

void GameCore::SaveBackup(const SaveCheats::SaveBackupEvent&) {
  (void)stateProvider_->SaveBackup();
}

// Called for both pausing and resuming. The event and the time record go out both times, the save
// only on pausing. Before the rules container exists there is nothing to tell or record.
void GameCore::OnApplicationPause(bool paused) {
  if (!coreLogicManager_) return;
  if (appOpen_) appOpen_->OnApplicationPause(paused);
  eventManager_->PushEvent(CoreLogic::GameCorePauseEvent{paused});
  WriteTimeRecord();
  if (paused) SaveNow("the application paused");
}

// Needs no check of coreLogicManager_, because SaveNow tests for itself whether saving is allowed.
void GameCore::OnApplicationFocus(bool focused) {
  if (!focused) SaveNow("the application lost its focus");
}

void GameCore::OnApplicationQuit() {
  if (!coreLogicManager_) return;
  WriteTimeRecord();
  SaveNow("the application quits");
}

// Dereferences coreLogicManager_ unchecked; both callers return early while it is null.
void GameCore::WriteTimeRecord() {
  TimeInitializer::OnAppClose(*coreLogicManager_->Time(), *services_.preferences);
}

// Saves at moments when the application may not get another chance. The reason passed in is used
// only in the error message.
void GameCore::SaveNow(std::string_view why) {
  // Before every manager has its record, a save would mark a half-carried-over older save as carried over.
  if (!isInitialized_ || !stateProvider_) return;
  // Losing the focus also pauses: one save for both.
  const int64_t frame = services_.loop->GetTime().FrameCount();
  // If focus loss and pause both arrive in frame 500, the first saves and the second returns here;
  // a call in frame 501 saves again.
  if (frame == lastSyncSaveFrame_) return;
  // Noted before the attempt, so a failed save is not repeated within the same frame.
  lastSyncSaveFrame_ = frame;
  if (stateProvider_->Save(false) != CoreLogic::StateLoading::SaveStatus::Written)
    services_.log->Error(fmt::format("The save when {} did not complete", why));
}

// ---- helpers ---------------------------------------------------------------------------------------

void GameCore::RaiseProgress(int32_t progress) {
  // Goes over the event bus, so start-up code can report progress without holding the loading
  // screen. Values are percentages from 0 to 100.
  eventManager_->PushEvent(SceneManagement::SceneUpdateLoadingProgressEvent(progress));
}

void GameCore::SkipStep(std::string_view step) const {
  services_.log->Info(fmt::format("Start-up: {} is not part of this build yet", step));
}

// One place for the log, the crash report and the message to the player, with the same description
// in each. Callers that fail during start-up must set startupFailure_ first.
void GameCore::ReportFailure(std::string_view where, std::exception_ptr failure) {
  const std::string message = Engine::Tasks::DescribeFailure(failure);
  services_.log->Error(fmt::format("{} failed: {}", where, message));
  crashReporter_.Report(where, message, CoreLogic::SharedTime::GetTimestamp());
  const std::string shown = fmt::format("{} failed: {}", where, message);
  // Before the game is on screen the loading screen says it, and stays up; later the toast does.
  if (startupFailure_) {
    eventManager_->PushEvent(SceneManagement::SceneLoaderFailedEvent{shown});
  } else {
    eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{shown});
  }
}

}  // namespace TW::RH::ScenicLogic
