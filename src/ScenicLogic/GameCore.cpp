#include "ScenicLogic/GameCore.h"

#include <coroutine>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/Account/Events/AccountEvents.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/Container/ChainServiceProvider.h"
#include "CoreLogic/Container/CoreAssembly.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/DataLoading/ILevelDataLoader.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Tasks/UnobservedFailures.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Utility/Cache/CacheCleaner.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "CoreLogic/Debug.h"
#include "DebugModule/CheatPanel.h"
#include "DebugModule/DebugConsoleWindow.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "ScenicLogic/Settings/InstallInfo.h"
#include "ScenicLogic/Tester/TesterManager.h"
#include "ScenicLogic/IAP/PurchaseScreen.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/StoreReceipt.h"
#include "CoreLogic/SharedTime.h"
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"
#include "ScenicLogic/AppOpen/AppOpenController.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/CoreLogic/CoreLogicPostInit.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeConcreteBundlesLoaderTask.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeNetworkBundleManagerTask.h"
#include "ScenicLogic/GameResources/ChapterDropoutRateManager.h"
#include "ScenicLogic/LevelLoader.h"
#include "ScenicLogic/Loader/LocalSaveProvider.h"
#include "ScenicLogic/Loader/Saves/Migration/SaveProviderProxy.h"
#include "ScenicLogic/Loader/SimpleLocalSaveProvider.h"
#include "ScenicLogic/Loader/StateProvider.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Notifications/NotificationModule.h"
#include "ScenicLogic/PushNotifications/PushNotificationManager.h"
#include "ScenicLogic/PushNotifications/PushProviderMock.h"
#include "ScenicLogic/SaveCheats/SaveCheatsController.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/ScenicLogicAssembly.h"
#include "ScenicLogic/ScenicPreferences.h"
#include "ScenicLogic/Settings/PlatformSettingsLoader.h"
#include "ScenicLogic/TamberWorks/GameCoreEvents.h"
#include "ScenicLogic/TimeInitializer.h"

namespace TW::RH::ScenicLogic {

namespace {

using CoreLogic::Container::ServiceCollection;
using CoreLogic::Container::ServiceProvider;
using Engine::Tasks::Task;
using Engine::Tasks::TaskCanceled;
using Engine::Tasks::TimeKind;
using SceneManagement::LoadingScreen::LoadingScreenType;

using BundleManagerTask = GameTask<std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager>>;
using BundlesLoaderTask = GameTask<std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader>>;

// The device's identifier, which ties the older protected save to this machine.
std::string DeviceUniqueIdentifier() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto text = TW::RH::Common::Files::ReadFile(file)) {
      while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
      if (!text->empty()) return *text;
    }
  }
  return "unknown-device";
}

// Waits for an operation that reports its end to a callback, with its failure or none.
class WhenDone {
 public:
  using Done = std::function<void(std::exception_ptr)>;
  explicit WhenDone(std::function<void(Done)> start) : start_(std::move(start)) {}

  bool await_ready() const noexcept { return false; }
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
  void await_resume() const {
    if (state_->failure) std::rethrow_exception(state_->failure);
  }

 private:
  struct State {
    std::exception_ptr failure;
    std::coroutine_handle<> waiting;
    bool done = false;
  };
  std::function<void(Done)> start_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

GameCore::GameCore(GameCoreServices services, std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : services_(std::move(services)),
      eventManager_(std::move(eventManager)),
      saveCheats_(std::make_shared<SaveCheats::SaveCheatsController>(
          std::make_shared<ScenicPreferences>(services_.preferences))),
      crashReporter_(services_.application->DataFolder()) {}

GameCore::~GameCore() = default;

void GameCore::StartDebugConsole() {
  const auto windows = serviceProvider_->GetService<Engine::Rendering::DebugWindows>();
  if (!windows) return;
  const auto settings = services_.resources->Load<Project::Scripts::Debug::CheatPanelSettings>("Settings/CheatPanel");
  debugConsole_ = std::make_unique<Project::Scripts::Debug::DebugConsole>(
      *windows, services_.loop->GetTime(), settings ? settings->consolePivot : TW::RH::Common::Vector2{0.0f, 0.0f});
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
  if (subscribedToSaveTriggers_) {
    eventManager_->UnSubscribeFrom<&GameCore::ReturnToBaseEvent_Handle>(this);
    eventManager_->UnSubscribeFrom<&GameCore::SaveBackup>(this);
  }
}

// ---- start-up --------------------------------------------------------------------------------------

Task<> GameCore::OnAwake() {
  try {
    co_await InitAsync();
  } catch (const TaskCanceled&) {
    // The root went away during start-up.
  } catch (...) {
    startupFailure_ = Engine::Tasks::DescribeFailure(std::current_exception());
    ReportFailure("start-up", std::current_exception());
  }
}

Task<> GameCore::InitAsync() {
  co_await services_.scheduler->NextFrame(DestroyCancellationToken());
  if (services_.loadingScreenController == nullptr) throw std::runtime_error("the loading screen is missing");
  services_.loadingScreenController->ShowLoader(LoadingScreenType::Progress);
  CoreLogic::TimeManagement::TimeTool::FixTime();

  const auto settings =
      Settings::PlatformSettingsLoader::Load(services_.resources->Root(), services_.platform);
  if (!settings) throw std::runtime_error("the platform settings are missing from the packed content");
  if (const auto* setting = settings->GetSetting()) platformSetting_ = *setting;

  co_await SetupMainConfigAsync();

  services_.application->SetKeepScreenOn(true);
  int32_t frameRate = config_->FrameRate;
  if (frameRate <= 0) {
    services_.log->Warning(
        fmt::format("FrameRate {} is not a frame rate; {} is used", config_->FrameRate, kDefaultFrameRate));
    frameRate = kDefaultFrameRate;
  }
  services_.application->SetTargetFrameRate(frameRate);
  services_.loop->GetTime().SetFixedDeltaTime(1.0f /
                                              static_cast<float>(services_.application->TargetFrameRate()));

  RaiseProgress(0);
  logger_ = std::make_shared<ScenicLogger>(services_.application->DataFolder());
  serviceProvider_ = BuildServiceProvider();
  stateProvider_ = serviceProvider_->GetRequiredService<Loader::Saves::PerFileStateProvider>();
  CoreLogic::Container::GlobalServiceProvider::Setup(serviceProvider_);
  SetupPushNotifications();

  co_await PostInitAsync();
}

void GameCore::SetupPushNotifications() {
  PushNotifications::PushNotificationServices push;
  push.preferences = std::make_shared<ScenicPreferences>(services_.preferences);
  // The device's clock, as the rules' local clock reads it: the settings' offset or the system zone.
  const auto source = std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>();
  push.clock = config_->LocalUtcOffsetMinutes
                   ? std::make_shared<const CoreLogic::TimeManagement::LocalClock>(
                         source, std::chrono::minutes(*config_->LocalUtcOffsetMinutes))
                   : std::make_shared<const CoreLogic::TimeManagement::LocalClock>(source);
  push.log = logger_;
  push.engineLog = services_.log;
  push.scheduler = services_.scheduler;
  push.dataFolder = services_.application->DataFolder();
  // In the editor nothing is scheduled: the provider only logs.
  if (services_.inEditor) push.provider = std::make_shared<PushNotifications::PushProviderMock>(services_.log);
  // The rules container comes later: the plan asks it only while planning.
  push.sources.leftTimeToNextReward = [this]() -> int64_t {
    const auto rewards = GetManager<CoreLogic::DailyRewards::DailyRewardsStartManager>();
    return rewards ? rewards->GetLeftTimeToNextReward() : 0;
  };
  push.sources.hasAnyMercenary = [this] {
    const auto mercenaries = GetManager<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
    return mercenaries && mercenaries->HasAnyMercenary();
  };
  push.sources.priorities = [this] {
    const auto defs = GetManager<CoreLogic::Defaults::DefsManager>();
    if (!defs || !defs->CommonData() || !defs->CommonData()->PushPriorities) {
      return std::vector<CoreLogic::PushNotifications::PushPriority>{};
    }
    return *defs->CommonData()->PushPriorities;
  };
  push.translate = [this](std::string_view key) {
    const auto localization = Localization();
    return localization ? localization->GetTranslation(key) : std::string(key);
  };
  pushNotifications_ = std::make_unique<PushNotifications::PushNotificationManager>(std::move(push));
  pushNotifications_->Setup(eventManager_, platformSetting_ ? platformSetting_->packageName : std::string(),
                            DestroyCancellationToken());
}

Task<> GameCore::SetupMainConfigAsync() {
  std::optional<std::string> text;
  const auto file = services_.application->DataFolder() / kMainConfigFileName;
  if (std::filesystem::exists(file)) {
    text = TW::RH::Common::Files::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
  } else {
    if (!platformSetting_) throw std::runtime_error("the platform settings have no entry for this platform");
    text = services_.resources->LoadText(TW::RH::Settings::PackedMainConfigPath(platformSetting_->platform));
  }
  if (!text) throw std::runtime_error("there is no start-up configuration");
  config_ = std::make_shared<const CoreLogic::Configurations::MainConfig>(
      CoreLogic::Configurations::MainConfig::FromJson(*text));
  co_return;
}

std::shared_ptr<ServiceProvider> GameCore::BuildServiceProvider() {
  ServiceCollection services;
  services.AddRange(services_.sceneServices);
  services.AddInstance<const CoreLogic::Configurations::MainConfig>(config_);
  if (services_.inEditor) {
    services.AddSingleton<Notifications::EmptyNotificationModule, Notifications::NotificationModule>();
  } else {
    services.AddSingleton<Notifications::AndroidNotificationModule, Notifications::NotificationModule>();
    services.AddSingleton<Notifications::EmptyNotificationModule, Notifications::NotificationModule>();
    services.AddSingleton<Notifications::DesktopNotificationModule, Notifications::NotificationModule>(
        [folder = services_.application->DataFolder()](ServiceProvider&) {
          return std::make_shared<Notifications::DesktopNotificationModule>(
              folder, [] { return CoreLogic::SharedTime::GetTimestamp(); });
        });
  }
  services.AddInstance<CoreLogic::Events::EventManager>(eventManager_);
  services.AddInstance<CoreLogic::ILog>(logger_);
  // The developer panel's save pages reach the save switches only in a start with cheats on.
  if (config_->EnableCheats) services.AddInstance<SaveCheats::SaveCheatsController>(saveCheats_);
  // The pools ask the memory watch's last sample before they keep a returned object.
  services.AddInstance(std::make_shared<const Common::Pooling::PoolServices>(Common::Pooling::PoolServices{
      services_.scheduler, &services_.loop->GetTime(), services_.log, []() -> std::optional<bool> {
        auto* memory = MemoryManagement::MemoryManagementController::Instance();
        if (memory == nullptr) return std::nullopt;
        return memory->IsEnoughRamMemory({}, true);
      }}));
  services.AddSingleton<Loader::Saves::PerFileStateProvider>([this](ServiceProvider& provider) {
    const auto config = provider.GetRequiredService<const CoreLogic::Configurations::MainConfig>();
    const auto log = provider.GetRequiredService<CoreLogic::ILog>();
    const auto& dataFolder = services_.application->DataFolder();
    const std::string deviceId = DeviceUniqueIdentifier();
    auto services =
        Loader::Saves::SaveServices::ForGame(eventManager_, log, *services_.log, [bus = eventManager_] {
          auto* memory = MemoryManagement::MemoryManagementController::Instance();
          return memory == nullptr ||
                 memory->HasStorageSpaceForStateSave(
                     [&bus](const MemoryManagement::Events::NotEnoughDiskSpaceToSaveState& e) {
                       bus->PushEvent(e);
                     });
        });
    auto local = std::make_shared<Loader::LocalSaveProvider>(dataFolder, config->LocalEncryptionDisabled,
                                                             deviceId, services);
    auto simple = std::make_shared<Loader::SimpleLocalSaveProvider>(dataFolder, deviceId);
    auto proxy = std::make_shared<Loader::Saves::Migration::SaveProviderProxy>(
        simple, local, [time = &services_.loop->GetTime()] { return static_cast<float>(time->GameTime()); });
    auto oldStore = std::make_shared<Loader::StateProvider>(proxy, 1, services, config->UseServerSave);
    Loader::Saves::PerFileStateProvider::Options options{dataFolder, oldStore, services_.loop->Poster(),
                                                         saveCheats_.get(), config->EnableCheats};
    return std::make_shared<Loader::Saves::PerFileStateProvider>(std::move(options), std::move(services));
  });
  return ServiceProvider::Build(services);
}

Task<> GameCore::PostInitAsync() {
  RaiseProgress(30);
  if (!config_->StoreUrl) throw std::runtime_error("the start-up configuration has no StoreUrl");
  if (!co_await InitCoreLogic(*config_->StoreUrl)) co_return;

  RaiseProgress(50);
  RaiseProgress(80);

  appOpen_ = std::make_unique<AppOpen::AppOpenController>();
  appOpen_->Initialize(GetManager<CoreLogic::Advertisement::AdvertisementManager>(),
                       GetManager<CoreLogic::AppOpen::AppOpenManager>(), GetManager<CoreLogic::Shop::ShopManager>(),
                       serviceProvider_->GetService<Engine::Tasks::TaskScheduler>(), logger_);
  if (auto* audio = Audio::AudioController::Instance()) audio->Initialize();
  if (config_->EnableCheats) StartDebugConsole();
  eventManager_->PushEvent(TamberWorks::GameCoreInitializedEvent{});
  Initialized.Emit();
  isInitialized_ = true;
  if (adsProvider_) adsProvider_->OnGameCoreReady();

  co_await services_.scheduler->NextFrame(DestroyCancellationToken());
  coreLogicManager_->PostInitPurchases([this](const std::string&) { (void)stateProvider_->Save(true); });

  co_await StartChapterAsync();

  if (const auto ads = GetManager<CoreLogic::Advertisement::AdvertisementManager>()) ads->TryToShowAppOpenAd();
  eventManager_->SubscribeTo<&GameCore::OnLevelChanged>(this);
}

Task<bool> GameCore::InitCoreLogic(CoreLogic::RateUs::StoreUrlOption option) {
  logger_->Log("InitCoreLogic");
  stateProvider_->Initialize();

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
  // Every manager is set up, the analytics manager listens: what the notifications found at start-up goes out.
  if (pushNotifications_) pushNotifications_->ReleaseStartupReport();

  if (const auto analyticsManager = coreLogicManager_->GetManager<Analytics::AnalyticsManager>())
    co_await analyticsManager->InitializeAnalyticsProviders();
  else
    co_await analytics_->Initialize();

  eventManager_->PushEvent(CoreLogic::Account::Events::GameStartedEvent{});
  eventManager_->SubscribeTo<&GameCore::ReturnToBaseEvent_Handle>(this);
  eventManager_->SubscribeTo<&GameCore::SaveBackup>(this);
  subscribedToSaveTriggers_ = true;

  CoreLogic::Container::GlobalServiceProvider::Setup(
      std::make_shared<CoreLogic::Container::ChainServiceProvider>(
          std::vector<std::shared_ptr<CoreLogic::Container::IServiceProvider>>{
              serviceProvider_, coreLogicManager_->GetServiceProvider()}));
  if (const auto mercenaries =
          coreLogicManager_->GetManager<CoreLogic::BattleLogic::Mercenary::MercenaryManager>())
    mercenaries->CalculateOfflineReward();
  // The one input switch of the loaded scenes follows the bus's block and unblock requests from now on.
  if (auto* input = GetWorld().FindObjectOfType<Common::UI::EventSystemController>(true)) {
    input->Inject(eventManager_, serviceProvider_->GetService<UI::InputLock>());
    input->Subscribe();
  }

  InitEnvironment();
  InitRateUs();
  co_return true;
}

std::shared_ptr<const CoreLogic::Common::Definitions> GameCore::GetDefinitionsData(
    const std::optional<std::string>& text) const {
  if (!text || text->empty()) throw std::runtime_error("there is no definitions text");
  return std::make_shared<const CoreLogic::Common::Definitions>(
      CoreLogic::Common::Definitions::FromJson(*text));
}

ServiceCollection GameCore::BuildServiceCollection(
    std::shared_ptr<const CoreLogic::Common::Definitions> definitions,
    CoreLogic::RateUs::StoreUrlOption option, int32_t assetBundlesVersion) {
  ServiceCollection services;
  services.AddRange(services_.managerServices);
  Analytics::AnalyticsManagerEnvironment analytics;
  analytics.fanOut = &analytics_->Provider();
  analytics.initializeFanOut = [services = analytics_.get()] { return services->Initialize(); };
  analytics.testers = testers_.get();
  analytics.gameTimeSeconds = [time = &services_.loop->GetTime()] { return time->GameTime(); };
  analytics.lowMemory = &services_.application->LowMemory;
  analytics.logEnabled = LogEnabled();
  analytics.inEditor = services_.inEditor;
  services.AddInstance(std::make_shared<const Analytics::AnalyticsManagerEnvironment>(std::move(analytics)));
  services.AddSingleton<BundleManagerTask>([this, assetBundlesVersion](ServiceProvider&) {
    return std::make_shared<CoreLogic::GameTasks::InitializeNetworkBundleManagerTask>(
        assetBundlesVersion,
        CoreLogic::GameTasks::BundleStartupServices{*services_.resources, services_.application->DataFolder(),
                                                    services_.http, *services_.scheduler, *services_.log});
  });
  services.AddSingleton<BundlesLoaderTask>([this](ServiceProvider& provider) {
    const auto managerTask = provider.GetRequiredService<BundleManagerTask>();
    // Both steps are the container's: the one it runs lives as long as it.
    return std::make_shared<CoreLogic::GameTasks::InitializeConcreteBundlesLoaderTask>(
        *managerTask, *services_.scheduler, *services_.log);
  });
  services.AddInstance<const CoreLogic::Common::Definitions>(std::move(definitions));
  services.AddSingleton<LevelLoader, CoreLogic::DataLoading::ILevelDataLoader>(
      [this](ServiceProvider&) { return std::make_shared<LevelLoader>(*services_.resources); });
  services
      .AddSingleton<GameResources::ChapterDropoutRateManager, CoreLogic::Chapters::IStatisticChaptersData>(
          [this](ServiceProvider&) { return LoadChapterDropoutRateManager(); });
  services.AddInstance(std::make_shared<const CoreLogic::RateUs::StoreUrlOption>(std::move(option)));
  AddStoreServices(services);
  return services;
}

void GameCore::AddStoreServices(ServiceCollection& services) {
  // The local store stands in for the platform's store; its settings hold the receipts' key.
  CoreLogic::Shop::LocalStoreSettings settings;
  if (const auto text = services_.resources->LoadText(kLocalStoreSettingsPath)) {
    try {
      settings = TW::RH::Common::Json::ReadText<CoreLogic::Shop::LocalStoreSettings>(*text);
    } catch (const std::exception& e) {
      logger_->LogError(fmt::format("The local store's settings cannot be read: {0}", e.what()));
    }
  }
  auto store = std::make_shared<CoreLogic::Shop::LocalStore>(
      settings, services_.application->DataFolder() / kLocalStoreLedgerFileName,
      [] { return CoreLogic::SharedTime::GetTimestamp(); });
  services.AddInstance<CoreLogic::Shop::LocalStore>(std::move(store));
  services.AddInstance<const CoreLogic::Shop::ReceiptValidator>(
      std::make_shared<const CoreLogic::Shop::ReceiptValidator>(settings.SigningKey));
  services.AddInstance<const CoreLogic::Shop::StoreIdentity>(std::make_shared<const CoreLogic::Shop::StoreIdentity>(
      CoreLogic::Shop::StoreIdentity{platformSetting_ ? platformSetting_->packageName : std::string()}));
  services.AddInstance<CoreLogic::Shop::IPurchaseScreen>(
      std::make_shared<IAP::PurchaseScreen>(services_.loop->GetTime(), eventManager_));
}

std::shared_ptr<CoreLogic::Advertisement::IAdvertisementProvider> GameCore::MakeAdvertisementProvider() {
  Advertisement::AdvertisingSettings settings;
  if (const auto text = services_.resources->LoadText(kAdvertisingSettingsPath)) {
    try {
      settings = TW::RH::Common::Json::ReadText<Advertisement::AdvertisingSettings>(*text);
    } catch (const std::exception& e) {
      logger_->LogError(fmt::format("The advertising settings cannot be read: {0}", e.what()));
      return nullptr;
    }
  }
  if (settings.Provider != "LocalAdNetwork") {
    if (!settings.Provider.empty())
      logger_->LogError(fmt::format("The advertising settings name an unknown provider: {0}", settings.Provider));
    return nullptr;
  }
  settings.Network.PlayerAnswers = services_.playerAnswersAds;
  const std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler(std::shared_ptr<void>(), services_.scheduler);
  adNetwork_ = std::make_shared<Advertisement::LocalAdNetwork>(settings.Network, eventManager_, scheduler);
  Advertisement::MediationAdsProvider::Hooks hooks;
  // Paid impressions go through the analytics manager, which leaves out testers' installs.
  hooks.SendAdRevenue = [this](const Analytics::AdRevenue& revenue) {
    if (!coreLogicManager_) return;
    if (const auto manager = coreLogicManager_->GetManager<Analytics::AnalyticsManager>())
      manager->SendAdRevenue(revenue);
  };
  hooks.ClearCacheFolders = [this] {
    Utility::Cache::CacheCleaner::ClearAllCacheFolders(*services_.application, *services_.log);
  };
  hooks.Log = services_.log;
  adsProvider_ = std::make_shared<Advertisement::MediationAdsProvider>(adNetwork_, std::move(settings),
                                                                       scheduler, std::move(hooks));
  return adsProvider_;
}

std::shared_ptr<GameResources::ChapterDropoutRateManager> GameCore::LoadChapterDropoutRateManager() const {
  auto table = services_.resources->Load<GameResources::ChapterDropoutRateManager>(kChapterDropoutRatePath);
  if (!table)
    throw std::runtime_error(
        fmt::format("the chapter statistics table {} is missing", kChapterDropoutRatePath));
  auto manager = std::make_shared<GameResources::ChapterDropoutRateManager>(std::move(*table));
  manager->UpdateCache();
  return manager;
}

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

  coreLogicManager_ = std::make_unique<CoreLogic::Container::CoreLogicManager>(settings, collection);
  if (coreLogicManager_->FailedToGetManagerServices) {
    services_.abTesting->DiscardRemoteDefinitions();
    settings.AllData = co_await GetLocalDefinitionsAsync();
    coreLogicManager_ =
        std::make_unique<CoreLogic::Container::CoreLogicManager>(std::move(settings), collection);
  }
  co_await CoreLogic::Container::PostInitAsync(*coreLogicManager_);
}

Task<std::shared_ptr<const CoreLogic::Common::Definitions>> GameCore::GetLocalDefinitionsAsync() {
  co_return GetDefinitionsData(co_await services_.abTesting->GetInternalDefinitionTextAssetAsync());
}

void GameCore::InitAnalytics(bool devToDevEnabled) {
  const auto install = serviceProvider_->GetService<const Settings::InstallInfo>();
  Analytics::AnalyticsEnvironment environment;
  environment.dataFolder = services_.application->DataFolder();
  environment.installId = install ? install->PlayerId : std::string();
  environment.appVersion = services_.application->Version();
  environment.abGroup = install ? install->AbGroup : std::string();
  environment.display = services_.display;
  environment.inEditor = services_.inEditor;
  environment.enableCheats = config_->EnableCheats;
  environment.logEnabled = LogEnabled();
  environment.developmentBuild = CoreLogic::Debug::IsDebugBuild();
  environment.platformSetting = platformSetting_;
  environment.devToDev.IsEnabled = devToDevEnabled;
  environment.scheduler = services_.scheduler;
  environment.time = &services_.loop->GetTime();
  environment.log = services_.log;
  environment.bus = eventManager_;
  environment.world = &GetWorld();
  environment.quickSave = [this] { return GetManager<CoreLogic::QuickSave::QuickSaveManager>().get(); };
  environment.networkReachable = [http = services_.http] { return http != nullptr; };
  environment.enoughRam = [] {
    auto* memory = MemoryManagement::MemoryManagementController::Instance();
    return memory == nullptr || memory->IsEnoughRamMemory({}, false);
  };
  analytics_ = std::make_unique<Analytics::AnalyticsServices>(std::move(environment));
  testers_ = std::make_unique<Tester::TesterManager>(
      config_->EnableCheats, services_.inEditor, install ? install->PlayerId : std::string(),
      Tester::TesterManager::GetData(*services_.resources, services_.application->DataFolder(), services_.log));
}

void GameCore::InitEnvironment() {
  // Before the rules tick starts, so that every applied effect finds its visible side.
  Battle::DamageEffect::RegisterDamageEffects();
  tickables_ = coreLogicManager_->GetTickables();
  Engine::Tasks::Forget(TickRoutine());
}

void GameCore::InitRateUs() {
  if (!platformSetting_) throw std::runtime_error("the platform settings have no entry for this platform");
  const auto rateUs = coreLogicManager_->GetManager<CoreLogic::RateUs::RateUsManager>();
  if (!rateUs) throw std::runtime_error("the rating prompt's manager cannot be built");
  rateUs->SetStoreId(platformSetting_->rateUs.storeId);
  showAdvertising_ = std::make_unique<Advertisement::ShowAdvertisingManager>(
      coreLogicManager_->GetManager<CoreLogic::BattleLogic::Mercenary::MercenaryManager>(), eventManager_,
      rateUs, serviceProvider_->GetService<Engine::Tasks::TaskScheduler>(), [this] {
        const auto* windows =
            GetWorld().FindObjectOfType<Battle::UI::WindowManagement::BattleWindowManagementController>();
        return windows != nullptr && windows->IsBusy();
      });
  Advertisement::ShowAdvertisingManager::Placement placement;
  placement.Offers = GetManager<CoreLogic::Offer::OfferManager>();
  placement.Shop = GetManager<CoreLogic::Shop::ShopManager>();
  placement.Ads = GetManager<CoreLogic::Advertisement::AdvertisementManager>();
  placement.Pause = GetManager<CoreLogic::TimeManagement::PauseManager>();
  placement.Battle = GetManager<CoreLogic::BattleLogic::BattleManager>();
  if (const auto pass = GetManager<CoreLogic::BattlePass::BattlePassManager>())
    placement.HasBoughtBattlePass = [pass] { return pass->HasBoughtBattlePass(); };
  if (const auto subscription = GetManager<CoreLogic::Subscription::SubscriptionStateManager>())
    placement.HasSubscription = [subscription] { return subscription->HasSubscription(); };
  placement.MergeOffers = GetManager<CoreLogic::MergeOfferModule::MergeOfferManager>();
  placement.Defs = GetManager<CoreLogic::Defaults::DefsManager>();
  placement.Log = logger_;
  showAdvertising_->StartPlacement(std::move(placement));
}

Task<> GameCore::StartChapterAsync() {
  const auto battleManager = coreLogicManager_->GetManager<CoreLogic::BattleLogic::BattleManager>();
  if (!battleManager) throw std::runtime_error("the battle session's manager cannot be built");
  if (battleManager->HasSavedSession()) {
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
  RaiseProgress(0);
  eventManager_->PushEvent(SceneManagement::SceneShowLoaderEvent([this] { OnSceneLoaderShow(); },
                                                                 LoadingScreenType::Progress, true));
}

void GameCore::OnSceneLoaderShow() {
  [](GameCore* self) -> Engine::Tasks::Task<> {
    try {
      co_await self->LoadHubAsync();
    } catch (const TaskCanceled&) {
    } catch (...) {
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
  co_await services_.scheduler->Delay(kHideLoaderDelaySeconds, TimeKind::Real, DestroyCancellationToken());
  eventManager_->PushEvent(SceneManagement::SceneHideLoaderEvent{});
  eventManager_->PushEvent(UnblockEventSystemEvent{});
}

// ---- the frame -------------------------------------------------------------------------------------

Task<> GameCore::TickRoutine() {
  ticking_ = true;
  const auto token = DestroyCancellationToken();
  try {
    co_await services_.scheduler->NextFrame(token);
    for (;;) {
      const CoreLogic::TimeManagement::Timestamp now = coreLogicManager_->Time()->GetTimestamp();
      for (const auto& tickable : tickables_) tickable->Tick(now);
      co_await services_.scheduler->NextFrame(token);
    }
  } catch (const TaskCanceled&) {
    ticking_ = false;
  } catch (...) {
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
  if (realTime() - lastReturnToBaseEventSaveTime_ > kReturnToBaseSaveSeconds)
    (void)stateProvider_->Save(true);
  lastReturnToBaseEventSaveTime_ = realTime();
}

void GameCore::SaveBackup(const SaveCheats::SaveBackupEvent&) {
  (void)stateProvider_->SaveBackup();
}

void GameCore::OnApplicationPause(bool paused) {
  if (!coreLogicManager_) return;
  if (appOpen_) appOpen_->OnApplicationPause(paused);
  eventManager_->PushEvent(CoreLogic::GameCorePauseEvent{paused});
  WriteTimeRecord();
  if (paused) SaveNow("the application paused");
}

void GameCore::OnApplicationFocus(bool focused) {
  if (!focused) SaveNow("the application lost its focus");
}

void GameCore::OnApplicationQuit() {
  if (!coreLogicManager_) return;
  WriteTimeRecord();
  SaveNow("the application quits");
}

void GameCore::WriteTimeRecord() {
  TimeInitializer::OnAppClose(*coreLogicManager_->Time(), *services_.preferences);
}

void GameCore::SaveNow(std::string_view why) {
  // Before every manager has its record, a save would mark a half-carried-over older save as carried over.
  if (!isInitialized_ || !stateProvider_) return;
  // Losing the focus also pauses: one save for both.
  const int64_t frame = services_.loop->GetTime().FrameCount();
  if (frame == lastSyncSaveFrame_) return;
  lastSyncSaveFrame_ = frame;
  if (stateProvider_->Save(false) != CoreLogic::StateLoading::SaveStatus::Written)
    services_.log->Error(fmt::format("The save when {} did not complete", why));
}

// ---- helpers ---------------------------------------------------------------------------------------

void GameCore::RaiseProgress(int32_t progress) {
  eventManager_->PushEvent(SceneManagement::SceneUpdateLoadingProgressEvent(progress));
}

void GameCore::SkipStep(std::string_view step) const {
  services_.log->Info(fmt::format("Start-up: {} is not part of this build yet", step));
}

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
