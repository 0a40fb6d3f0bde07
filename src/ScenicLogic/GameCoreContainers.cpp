// The service containers GameCore builds at start-up (the scene's, the rules'), and the services it wires
// into them: saves, notifications, stores, advertising, analytics and the rating prompt. Apart from the
// start-up sequence, whose file would otherwise take longer alone than a batch.
#include "Common/Json/JsonIo.h"
#include "ScenicLogic/GameCore.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Common/Files/AtomicFile.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/DataLoading/ILevelDataLoader.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsManager.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/StoreReceipt.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/Analytics/Other/OtherAnalyticsFacade.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeConcreteBundlesLoaderTask.h"
#include "ScenicLogic/CoreLogic/GameTasks/InitializeNetworkBundleManagerTask.h"
#include "ScenicLogic/GameResources/ChapterDropoutRateManager.h"
#include "ScenicLogic/IAP/PurchaseScreen.h"
#include "ScenicLogic/IpLocation/DesktopNetworkReachability.h"
#include "ScenicLogic/LevelLoader.h"
#include "ScenicLogic/Loader/LocalSaveProvider.h"
#include "ScenicLogic/Loader/Saves/Migration/SaveProviderProxy.h"
#include "ScenicLogic/Loader/SimpleLocalSaveProvider.h"
#include "ScenicLogic/Loader/StateProvider.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"
#include "ScenicLogic/Notifications/NotificationModule.h"
#include "ScenicLogic/PushNotifications/PushNotificationManager.h"
#include "ScenicLogic/PushNotifications/PushProviderMock.h"
#include "ScenicLogic/ScenicPreferences.h"
#include "ScenicLogic/Settings/InstallInfo.h"
#include "ScenicLogic/Tester/TesterManager.h"
#include "ScenicLogic/Utility/Cache/CacheCleaner.h"

namespace TW::RH::ScenicLogic {

namespace {

using CoreLogic::Container::ServiceCollection;
using CoreLogic::Container::ServiceProvider;

using BundleManagerTask = GameTask<std::shared_ptr<Packages::ResourceSystem::AbstractBundleResourceManager>>;
using BundlesLoaderTask = GameTask<std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader>>;

// The device's identifier, which ties the older protected save to this machine.
std::string DeviceUniqueIdentifier() {
  // The files are tried in this order and the first one that still has text after trimming wins. A
  // first file holding "ab12" and a line break gives "ab12"; a first file holding nothing but a
  // line break is trimmed to nothing, so the second one is tried.
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (auto text = TW::RH::Common::Files::ReadFile(file)) {
      while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
      if (!text->empty()) return *text;
    }
  }
  // Reached when neither file can be read or both are blank. The text is fixed, so the identifier
  // still stays the same from one start to the next.
  return "unknown-device";
}

}  // namespace

// Fills one bundle of services, moves it into the manager and then sets the manager up. The
// lambdas capture this object and look their manager up when called, so the method can run before
// the rules container exists; config_, the event manager and the logger are needed at once.
void GameCore::SetupPushNotifications() {
  PushNotifications::PushNotificationServices push;
  push.preferences = std::make_shared<ScenicPreferences>(services_.preferences);
  // The device's clock, as the rules' local clock reads it: the settings' offset or the system zone.
  const auto source = std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>();
  // The test asks whether an offset is present, not what it is: a configured 0 still builds a
  // clock with a fixed offset of zero, 180 builds one with three hours, and no value leaves the
  // choice to the clock's one-argument constructor.
  push.clock = config_->LocalUtcOffsetMinutes
                   ? std::make_shared<const CoreLogic::TimeManagement::LocalClock>(
                         source, std::chrono::minutes(*config_->LocalUtcOffsetMinutes))
                   : std::make_shared<const CoreLogic::TimeManagement::LocalClock>(source);
  // Two logs go in: this is the rules' logger, the one the root container offers as ILog, and the
  // next line passes the engine's own log.
  push.log = logger_;
  push.engineLog = services_.log;
  push.scheduler = services_.scheduler;
  push.dataFolder = services_.application->DataFolder();
  // In the editor nothing is scheduled: the provider only logs.
  if (services_.inEditor)
    push.provider = std::make_shared<PushNotifications::PushProviderMock>(services_.log);
  // The rules container comes later: the plan asks it only while planning.
  push.sources.leftTimeToNextReward = [this]() -> int64_t {
    // Without the rewards manager the answer is 0, the same number a manager with no time left to
    // wait would give, so the plan cannot tell the two apart.
    const auto rewards = GetManager<CoreLogic::DailyRewards::DailyRewardsStartManager>();
    return rewards ? rewards->GetLeftTimeToNextReward() : 0;
  };
  push.sources.hasAnyMercenary = [this] {
    // A manager that cannot be given counts as having no mercenary, so the plan gets a plain yes
    // or no in both cases.
    const auto mercenaries = GetManager<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
    return mercenaries && mercenaries->HasAnyMercenary();
  };
  push.sources.priorities = [this] {
    // Each link is tested before the next one is followed: the definitions, their common data,
    // then the priorities. A gap at any of them gives an empty list. Both returns must have the
    // same type for the lambda to compile, and the list is copied out, so the caller's one does
    // not depend on the definitions staying loaded.
    const auto defs = GetManager<CoreLogic::Defaults::DefsManager>();
    if (!defs || !defs->CommonData() || !defs->CommonData()->PushPriorities()) {
      return std::vector<CoreLogic::PushNotifications::PushPriority>{};
    }
    return *defs->CommonData()->PushPriorities();
  };
  // While there is no localization the key itself comes back as the text, so a notification
  // planned that early shows its key instead of nothing.
  push.translate = [this](std::string_view key) {
    const auto localization = Localization();
    return localization ? localization->GetTranslation(key) : std::string(key);
  };
  // The bundle is moved away here, so every field of it has to be filled above this line.
  pushNotifications_ = std::make_unique<PushNotifications::PushNotificationManager>(std::move(push));
  // Without an entry for this platform the package name is passed as an empty string; setup is not
  // skipped.
  pushNotifications_->Setup(eventManager_, platformSetting_ ? platformSetting_->packageName : std::string(),
                            DestroyCancellationToken());
}

// Builds the root's own container, first from the services the host handed over and then from
// those made here. The factories capture this object and reach services_ when they run, so the
// root has to outlive the container's use of them.
std::shared_ptr<ServiceProvider> GameCore::BuildServiceProvider() {
  ServiceCollection services;
  services.AddRange(services_.sceneServices);
  // Registered under the const type, so whoever resolves the settings from this container can read
  // them but not change them.
  services.AddInstance<const CoreLogic::Configurations::MainConfig>(config_);
  // The editor gets the empty module alone. Elsewhere three modules are registered under the same
  // service type, and the choice among them is not made in this method.
  if (services_.inEditor) {
    services.AddSingleton<Notifications::EmptyNotificationModule, Notifications::NotificationModule>();
  } else {
    services.AddSingleton<Notifications::AndroidNotificationModule, Notifications::NotificationModule>();
    services.AddSingleton<Notifications::EmptyNotificationModule, Notifications::NotificationModule>();
    // This module needs a factory because its constructor takes arguments the container does not
    // hold: a folder and a clock. The folder is copied into the lambda, so it does not depend on
    // services_ later.
    services.AddSingleton<Notifications::DesktopNotificationModule, Notifications::NotificationModule>(
        [folder = services_.application->DataFolder()](ServiceProvider&) {
          return std::make_shared<Notifications::DesktopNotificationModule>(
              folder, [] { return CoreLogic::SharedTime::GetTimestamp(); });
        });
  }
  services.AddInstance<CoreLogic::Events::EventManager>(eventManager_);
  services.AddInstance<CoreLogic::ILog>(logger_);
  services.AddInstance<CoreLogic::Advertisement::INetworkReachability>(
      std::make_shared<IpLocation::DesktopNetworkReachability>());
  // The developer panel's save pages reach the save switches only in a start with cheats on.
  if (config_->EnableCheats) services.AddInstance<SaveCheats::SaveCheatsController>(saveCheats_);
  // The pools ask the memory watch's last sample before they keep a returned object.
  services.AddInstance(std::make_shared<const Common::Pooling::PoolServices>(Common::Pooling::PoolServices{
      services_.scheduler, &services_.loop->GetTime(), services_.log, []() -> std::optional<bool> {
        // The answer has three states. No value means that no memory watch exists; true or false
        // is the watch's own verdict. Turning the missing watch into false would make it look like
        // a shortage of memory.
        auto* memory = MemoryManagement::MemoryManagementController::Instance();
        if (memory == nullptr) return std::nullopt;
        return memory->IsEnoughRamMemory({}, true);
      }}));
  // Builds the save chain from the inside out: the local and the simple provider go into the
  // proxy, the proxy into the older store, and the older store into the options of the per-file
  // provider, which is the one the container gives out. Inside this factory the name services
  // means the save services, not the collection outside.
  services.AddSingleton<Loader::Saves::PerFileStateProvider>([this](ServiceProvider& provider) {
    const auto config = provider.GetRequiredService<const CoreLogic::Configurations::MainConfig>();
    const auto log = provider.GetRequiredService<CoreLogic::ILog>();
    const auto& dataFolder = services_.application->DataFolder();
    // Read once and given to both older providers below, so the two work with the same identifier.
    const std::string deviceId = DeviceUniqueIdentifier();
    auto services =
        Loader::Saves::SaveServices::ForGame(eventManager_, log, *services_.log, [bus = eventManager_] {
          // Asked before a state save. Without a memory watch the answer is yes, so saving is not
          // blocked; with one, the watch decides and may report a shortage, which is then pushed
          // on the event bus. The lambda holds its own copy of the bus pointer.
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
    // The proxy gets the loop's game time as a function returning float seconds. It reads through
    // a plain pointer to the loop's time, so the loop must outlive the save chain.
    auto proxy = std::make_shared<Loader::Saves::Migration::SaveProviderProxy>(
        simple, local, [time = &services_.loop->GetTime()] { return static_cast<float>(time->GameTime()); });
    auto oldStore = std::make_shared<Loader::StateProvider>(proxy, 1, services, config->UseServerSave);
    // The cheats controller goes in as a plain pointer, so this object keeps the ownership and
    // must keep it alive while the provider may use it.
    Loader::Saves::PerFileStateProvider::Options options{dataFolder, oldStore, services_.loop->Poster(),
                                                         saveCheats_.get(), config->EnableCheats};
    // The save services were already passed to the local provider and to the older store. Moving
    // them is right here, at their last use; done any earlier, those two would receive an emptied
    // object.
    return std::make_shared<Loader::Saves::PerFileStateProvider>(std::move(options), std::move(services));
  });
  return ServiceProvider::Build(services);
}

// Collects what the rules container will be built from and returns the collection without building
// it. InitAnalytics must have run first: analytics_ is dereferenced here, and testers_ is handed
// over as it stands at this moment.
ServiceCollection GameCore::BuildServiceCollection(
    std::shared_ptr<const CoreLogic::Common::Definitions> definitions,
    CoreLogic::RateUs::StoreUrlOption option, int32_t assetBundlesVersion) {
  ServiceCollection services;
  services.AddRange(services_.managerServices);
  Analytics::AnalyticsManagerEnvironment analytics;
  // A plain pointer into analytics_, as are the testers and the low-memory event below. Replacing
  // analytics_ or testers_ while a container made from this collection is alive would leave it
  // with dangling pointers.
  analytics.fanOut = &analytics_->Provider();
  analytics.initializeFanOut = [services = analytics_.get()] { return services->Initialize(); };
  analytics.testers = testers_.get();
  analytics.gameTimeSeconds = [time = &services_.loop->GetTime()] { return time->GameTime(); };
  analytics.lowMemory = &services_.application->LowMemory;
  analytics.logEnabled = LogEnabled();
  analytics.inEditor = services_.inEditor;
  services.AddInstance(std::make_shared<const Analytics::AnalyticsManagerEnvironment>(std::move(analytics)));
  // Registered under the task type that names its result, the bundle manager, so the next step can
  // ask for it without knowing the concrete class. The bundles' version is copied into the
  // factory.
  services.AddSingleton<BundleManagerTask>([this, assetBundlesVersion](ServiceProvider&) {
    return std::make_shared<CoreLogic::GameTasks::InitializeNetworkBundleManagerTask>(
        assetBundlesVersion,
        CoreLogic::GameTasks::BundleStartupServices{*services_.resources, services_.application->DataFolder(),
                                                    services_.http, *services_.scheduler, *services_.log});
  });
  // The second step takes the first one from the container it is being built in, which fixes their
  // order: resolving the loader's task brings up the manager's task beforehand.
  services.AddSingleton<BundlesLoaderTask>([this](ServiceProvider& provider) {
    const auto managerTask = provider.GetRequiredService<BundleManagerTask>();
    // Both steps are the container's: the one it runs lives as long as it.
    return std::make_shared<CoreLogic::GameTasks::InitializeConcreteBundlesLoaderTask>(
        *managerTask, *services_.scheduler, *services_.log);
  });
  services.AddInstance<const CoreLogic::Common::Definitions>(std::move(definitions));
  services.AddSingleton<LevelLoader, CoreLogic::DataLoading::ILevelDataLoader>(
      [this](ServiceProvider&) { return std::make_shared<LevelLoader>(*services_.resources); });
  // The class is registered together with the interface through which the rules read chapter
  // statistics. If the table is missing, the exception comes out of this factory, so it surfaces
  // when the service is made and not on this line.
  services
      .AddSingleton<GameResources::ChapterDropoutRateManager, CoreLogic::Chapters::IStatisticChaptersData>(
          [this](ServiceProvider&) { return LoadChapterDropoutRateManager(); });
  services.AddInstance(std::make_shared<const CoreLogic::RateUs::StoreUrlOption>(std::move(option)));
  // Adds to this same collection by reference, so it has to come before the return.
  AddStoreServices(services);
  return services;
}

// Registers the local store, the receipt validator, the store identity and the purchase screen.
// The store and the validator take the key from one settings object, so they cannot end up with
// different keys.
void GameCore::AddStoreServices(ServiceCollection& services) {
  // The local store stands in for the platform's store; its settings hold the receipts' key.
  CoreLogic::Shop::LocalStoreSettings settings;
  // Settings that are absent leave the defaults in place without a log line. Settings that cannot
  // be parsed are logged and leave the defaults too, because the exception is thrown before the
  // assignment; the store is built either way.
  if (const auto text = services_.resources->LoadText(kLocalStoreSettingsPath)) {
    try {
      settings = Json::ReadText<CoreLogic::Shop::LocalStoreSettings>(*text);
    } catch (const std::exception& e) {
      logger_->LogError(fmt::format("The local store's settings cannot be read: {0}", e.what()));
    }
  }
  // The settings are passed without a move because the signing key is still read from them for the
  // validator below. The ledger lies in the data folder, and the time comes from the rules' shared
  // clock.
  auto store = std::make_shared<CoreLogic::Shop::LocalStore>(
      settings, services_.application->DataFolder() / kLocalStoreLedgerFileName,
      [] { return CoreLogic::SharedTime::GetTimestamp(); });
  services.AddInstance<CoreLogic::Shop::LocalStore>(std::move(store));
  services.AddInstance<const CoreLogic::Shop::ReceiptValidator>(
      std::make_shared<const CoreLogic::Shop::ReceiptValidator>(settings.SigningKey));
  services.AddInstance<const CoreLogic::Shop::StoreIdentity>(
      std::make_shared<const CoreLogic::Shop::StoreIdentity>(
          CoreLogic::Shop::StoreIdentity{platformSetting_ ? platformSetting_->packageName : std::string()}));
  services.AddInstance<CoreLogic::Shop::IPurchaseScreen>(
      std::make_shared<IAP::PurchaseScreen>(services_.loop->GetTime(), eventManager_));
}

// Gives the advertising provider, or null when the settings cannot be parsed or do not name the
// one provider known here. On success the network and the provider are also kept as members.
std::shared_ptr<CoreLogic::Advertisement::IAdvertisementProvider> GameCore::MakeAdvertisementProvider() {
  Advertisement::AdvertisingSettings settings;
  if (const auto text = services_.resources->LoadText(kAdvertisingSettingsPath)) {
    try {
      settings = Json::ReadText<Advertisement::AdvertisingSettings>(*text);
    } catch (const std::exception& e) {
      // Unlike the store's settings, broken advertising settings are not replaced by defaults: the
      // method ends here with no provider.
      logger_->LogError(fmt::format("The advertising settings cannot be read: {0}", e.what()));
      return nullptr;
    }
  }
  // The name is compared exactly, so "localadnetwork" is logged as unknown and gives null. An
  // empty name gives null as well, but without an error, which makes it the quiet way to have no
  // advertising.
  if (settings.Provider != "LocalAdNetwork") {
    if (!settings.Provider.empty())
      logger_->LogError(
          fmt::format("The advertising settings name an unknown provider: {0}", settings.Provider));
    return nullptr;
  }
  // The start's own choice overwrites whatever the settings text said. It has to be set before the
  // network is made from these settings on the lines below.
  settings.Network.PlayerAnswers = services_.playerAnswersAds;
  // A shared pointer with an empty owner: it points at the scheduler but keeps no count and
  // deletes nothing. The interfaces below want a shared pointer, while the scheduler's lifetime
  // stays with its real owner, which must outlast both objects.
  const std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler(std::shared_ptr<void>(), services_.scheduler);
  adNetwork_ = std::make_shared<Advertisement::LocalAdNetwork>(settings.Network, eventManager_, scheduler);
  Advertisement::MediationAdsProvider::Hooks hooks;
  // Paid impressions go through the analytics manager, which leaves out testers' installs.
  hooks.SendAdRevenue = [this](const Analytics::AdRevenue& revenue) {
    // The rules may not exist yet when an impression is reported, or may have no analytics
    // manager. In either case the revenue report is dropped, not queued.
    if (!coreLogicManager_) return;
    if (const auto manager = coreLogicManager_->GetManager<Analytics::AnalyticsManager>())
      manager->SendAdRevenue(revenue);
  };
  hooks.ClearCacheFolders = [this] {
    Utility::Cache::CacheCleaner::ClearAllCacheFolders(*services_.application, *services_.log);
  };
  hooks.Log = services_.log;
  // The settings are moved here, after the network has taken its part of them above. The provider
  // and the network share the same scheduler pointer.
  adsProvider_ = std::make_shared<Advertisement::MediationAdsProvider>(adNetwork_, std::move(settings),
                                                                       scheduler, std::move(hooks));
  return adsProvider_;
}

// Loads the table, moves it into a shared object and prepares its cache. The game cannot go on
// without this table, so a missing one is thrown as an error with its path and not returned as
// null.
std::shared_ptr<GameResources::ChapterDropoutRateManager> GameCore::LoadChapterDropoutRateManager() const {
  auto table = services_.resources->Load<GameResources::ChapterDropoutRateManager>(kChapterDropoutRatePath);
  if (!table)
    throw std::runtime_error(
        fmt::format("the chapter statistics table {} is missing", kChapterDropoutRatePath));
  auto manager = std::make_shared<GameResources::ChapterDropoutRateManager>(std::move(*table));
  // Runs on the final object after the move and before anyone else receives it, so no user sees
  // the table with its cache not yet updated.
  manager->UpdateCache();
  return manager;
}

// Creates the analytics services and the testers' list, both of which BuildServiceCollection
// relies on. It reads serviceProvider_ directly, so the root container must be built before this
// call.
void GameCore::InitAnalytics(bool devToDevEnabled) {
  // The install's data may be absent: its player identifier and test group are then passed on as
  // empty strings, here and to the testers' manager below.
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
  // The time is given as a plain pointer, as is the world below, so the loop and the world must
  // outlive the analytics services.
  environment.time = &services_.loop->GetTime();
  environment.log = services_.log;
  environment.bus = eventManager_;
  environment.world = &GetWorld();
  // Looked up at each call because the rules container is made after the analytics. The result is
  // a plain pointer without ownership, and it is null while there is no such manager.
  environment.quickSave = [this] { return GetManager<CoreLogic::QuickSave::QuickSaveManager>().get(); };
  // The DevToDev client's stand-in writes a file of the data folder: it needs no network.
  environment.networkReachable = [] { return true; };
  // Here a missing memory watch counts as enough memory, whereas the pools' question in
  // BuildServiceProvider keeps that case apart as no value.
  environment.enoughRam = [] {
    auto* memory = MemoryManagement::MemoryManagementController::Instance();
    return memory == nullptr || memory->IsEnoughRamMemory({}, false);
  };
  // The environment is moved away, so the testers' manager below takes its values from the install
  // data and services_ again.
  analytics_ = std::make_unique<Analytics::AnalyticsServices>(std::move(environment));
  testers_ = std::make_unique<Tester::TesterManager>(
      config_->EnableCheats, services_.inEditor, install ? install->PlayerId : std::string(),
      Tester::TesterManager::GetData(*services_.resources, services_.application->DataFolder(),
                                     services_.log));
}

// Puts together the services for the other measurements and hands them to the facade, which is
// created and started in one call. Nothing is stored on this object, so whatever must outlive the
// method has to travel inside the bundle.
void GameCore::StartMeasurements() {
  const std::filesystem::path& dataFolder = services_.application->DataFolder();
  const auto settings =
      Analytics::Other::MeasurementSettings::Load(*services_.resources, dataFolder, *services_.log);
  auto downloads = std::make_shared<const ABTesting::DownloadUtility>(ABTesting::DownloadServices{
      services_.http, services_.scheduler, services_.log, dataFolder, &services_.loop->GetTime()});
  Analytics::Other::MeasurementServices measurement;
  measurement.scheduler = services_.scheduler;
  measurement.log = services_.log;
  measurement.dataFolder = dataFolder;
  measurement.fileServer = settings.fileServer;
  // The lambda's copy of the shared pointer is what keeps the download helper alive once this
  // method has returned.
  measurement.download = [downloads](const std::string& url, double timeoutSeconds) {
    return downloads->GetAssetAsync(url, timeoutSeconds);
  };
  measurement.storage = services_.storage;
  Analytics::Other::OtherAnalyticsFacade::CreateAndExecute(std::move(measurement), eventManager_);
}

// Connects the rating prompt and the advertising shown between screens to the rules' managers.
// Both coreLogicManager_ and serviceProvider_ must be in place. The two checks throw before
// anything is changed, so a failure leaves no half-made advertising manager behind.
void GameCore::InitRateUs() {
  if (!platformSetting_) throw std::runtime_error("the platform settings have no entry for this platform");
  const auto rateUs = coreLogicManager_->GetManager<CoreLogic::RateUs::RateUsManager>();
  if (!rateUs) throw std::runtime_error("the rating prompt's manager cannot be built");
  // The store's identifier is set before the manager is shared with the advertising manager below.
  rateUs->SetStoreId(platformSetting_->rateUs.storeId);
  showAdvertising_ = std::make_unique<Advertisement::ShowAdvertisingManager>(
      coreLogicManager_->GetManager<CoreLogic::BattleLogic::Mercenary::MercenaryManager>(), eventManager_,
      rateUs, serviceProvider_->GetService<Engine::Tasks::TaskScheduler>(), [this] {
        // The window controller is searched for at each call and not remembered, since it belongs
        // to the scene's objects and may come and go. When there is none, the answer is "not
        // busy".
        const auto* windows =
            GetWorld().FindObjectOfType<Battle::UI::WindowManagement::BattleWindowManagementController>();
        return windows != nullptr && windows->IsBusy();
      });
  Advertisement::ShowAdvertisingManager::Placement placement;
  // This and the other managers put straight into the placement may be null, since GetManager
  // gives none for a manager it cannot provide.
  placement.Offers = GetManager<CoreLogic::Offer::OfferManager>();
  placement.Shop = GetManager<CoreLogic::Shop::ShopManager>();
  placement.Ads = GetManager<CoreLogic::Advertisement::AdvertisementManager>();
  placement.Pause = GetManager<CoreLogic::TimeManagement::PauseManager>();
  placement.Battle = GetManager<CoreLogic::BattleLogic::BattleManager>();
  // The hook is set when the manager exists and stays empty otherwise, so the placement can tell
  // "no battle pass in this game" from "not bought". The captured shared pointer keeps the manager
  // alive for as long as the hook is held. The subscription below follows the same pattern.
  if (const auto pass = GetManager<CoreLogic::BattlePass::BattlePassManager>())
    placement.HasBoughtBattlePass = [pass] { return pass->HasBoughtBattlePass(); };
  if (const auto subscription = GetManager<CoreLogic::Subscription::SubscriptionStateManager>())
    placement.HasSubscription = [subscription] { return subscription->HasSubscription(); };
  placement.MergeOffers = GetManager<CoreLogic::MergeOfferModule::MergeOfferManager>();
  placement.Defs = GetManager<CoreLogic::Defaults::DefsManager>();
  placement.Log = logger_;
  // Placement starts last, with the bundle complete: it is moved away here and nothing can be
  // added to it afterwards.
  showAdvertising_->StartPlacement(std::move(placement));
}

}  // namespace TW::RH::ScenicLogic
