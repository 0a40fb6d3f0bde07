// The application root: it starts the game behind the loading screen (configuration, both service
// containers, the save store, the definitions, the rules layer and every manager's set-up, the battle
// session, then the hub), then ticks the rules layer once per frame and saves at the game's milestones,
// on pause, on focus loss and on quit. One instance, kept across scene loads.
//
// Start-up is one chain of asynchronous steps on the main thread; the loading screen sees its progress
// as 0, 30, 50, 80, then 0 again while the hub loads, then 100, and hides 0.5 s of real time later.
// A failing step ends the chain: it is logged as an error, reported to the crash reporter and shown on
// the loading screen, which stays up.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Signal.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Settings/PlatformSetting.h"
#include "CoreLogic/Settings/PlatformType.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Application.h"
#include "Engine/FrameLoop.h"
#include "Engine/Http/IHttpClient.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/ABTesting/ABTesting.h"
#include "ScenicLogic/Analytics/DeviceParameters.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/CrashReports/CrashReporter.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/SaveCheats/SaveCheatsController.h"
#include "ScenicLogic/SaveCheats/SaveCheatsEvents.h"
#include "ScenicLogic/ScenicLogger.h"

namespace TW::RH::CoreLogic::Advertisement {
class IAdvertisementProvider;
}

namespace TW::RH::Project::Scripts::Debug {
class DebugConsole;
}

namespace TW::RH::ScenicLogic {

namespace MemoryManagement {
class MemoryManagementController;
}
namespace Analytics {
class AnalyticsServices;
}
namespace Tester {
class TesterManager;
}
namespace Settings {
struct InstallInfo;
}
namespace Advertisement {
class ShowAdvertisingManager;
class LocalAdNetwork;
class MediationAdsProvider;
}  // namespace Advertisement
namespace AppOpen {
class AppOpenController;
}
namespace Localization {
class LocalizationManager;
}
namespace PushNotifications {
class PushNotificationManager;
}
namespace GameResources {
class ChapterDropoutRateManager;
}
namespace SceneManagement::LoadingScreen {
class LoadingScreenController;
}

// What the executable hands the root. Everything pointed at must outlive the root.
struct GameCoreServices {
  Engine::Application* application = nullptr;
  // The frame loop: its clock takes the physics step, its queue the save store's completions.
  Engine::FrameLoop* loop = nullptr;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  // The packed content.
  std::shared_ptr<Engine::Resources> resources;
  std::shared_ptr<Engine::Preferences> preferences;
  // The loading screen of the first scene; start-up shows its progress form.
  SceneManagement::LoadingScreen::LoadingScreenController* loadingScreenController = nullptr;
  // The A/B group's definitions and content version.
  std::shared_ptr<ABTesting::ABTesting> abTesting;
  // What the settings window and the analytics show of the install; its group is set once the start's
  // definitions are chosen.
  std::shared_ptr<Settings::InstallInfo> installInfo;
  // None without network.
  Engine::Http::IHttpClient* http = nullptr;
  // The platform the build runs as, when chosen on the command line; else the packed settings say.
  std::optional<TW::RH::Settings::PlatformType> platform;
  // Only the editor registers the empty notification module alone; this build has no editor. With it
  // every analytics back-end is disabled.
  bool inEditor = false;
  // The screen as the analytics' "device" parameter sees it; headless runs keep 1920 x 1080 at 96 dpi.
  Analytics::DisplayMetrics display;
  // Free and total MB of the storage that holds a folder, for the storage measurement; the file system's
  // own figures when unset.
  std::function<std::optional<std::pair<int64_t, int64_t>>(const std::filesystem::path&)> storage;
  // The player answers the local ad network's rewarded ads on its panel (in a window); otherwise they
  // answer themselves with the outcome of the settings or a test.
  bool playerAnswersAds = false;
  // The engine's services that scene objects ask for (interface, tweens, timers, audio, ...), registered
  // first in the presentation-side container.
  CoreLogic::Container::ServiceCollection sceneServices;
  // What the presentation layer's managers in the rules container ask for besides the shared services
  // (their environments), registered first in the rules-layer collection.
  CoreLogic::Container::ServiceCollection managerServices;
};

class GameCore final : public Injection::ImmortalSceneSingleton<GameCore> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.GameCore";
  // Ahead of every other scene object, and of the injectable scene nodes (-10000).
  static constexpr int kExecutionOrder = -10001;
  static constexpr const char* kMainConfigFileName = "main.json";
  static constexpr std::string_view kFirstChapter = "chapter_1";
  // A return to the base saves only when more than this has passed since the previous one.
  static constexpr float kReturnToBaseSaveSeconds = 5.0f;
  static constexpr double kHideLoaderDelaySeconds = 0.5;
  static constexpr int32_t kDefaultFrameRate = 60;
  static constexpr const char* kChapterDropoutRatePath = "DropoutRate/ChapterDropoutRateManager";
  static constexpr const char* kLocalStoreSettingsPath = "Settings/LocalStore";
  static constexpr const char* kLocalStoreLedgerFileName = "LocalStoreLedger.jsonl";
  static constexpr const char* kAdvertisingSettingsPath = "Settings/Advertising";

  // The root's bus exists from here on; `services` must be complete.
  GameCore(GameCoreServices services, std::shared_ptr<CoreLogic::Events::EventManager> eventManager);
  ~GameCore() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- what the rest of the game reads ------------------------------------------------------------
  [[nodiscard]] static bool LogEnabled();
  [[nodiscard]] const std::shared_ptr<CoreLogic::Events::EventManager>& EventManager() const {
    return eventManager_;
  }
  // None before start-up has read them.
  [[nodiscard]] const std::shared_ptr<const CoreLogic::Configurations::MainConfig>& Config() const {
    return config_;
  }
  [[nodiscard]] const TW::RH::Settings::PlatformSetting* PlatformSetting() const {
    return platformSetting_ ? &*platformSetting_ : nullptr;
  }
  [[nodiscard]] const std::shared_ptr<Loader::Saves::PerFileStateProvider>& StateProvider() const {
    return stateProvider_;
  }
  // None until the rules layer is built.
  [[nodiscard]] CoreLogic::Container::CoreLogicManager* CoreLogicManager() const {
    return coreLogicManager_.get();
  }
  [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
  // The manager of type T from the rules container, asked anew at each call; none (after an error line)
  // when it cannot be given or before the rules layer exists.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetManager() const {
    return coreLogicManager_ ? coreLogicManager_->GetManager<T>() : nullptr;
  }
  // The texts' manager from the rules container, asked anew at each call.
  [[nodiscard]] std::shared_ptr<Localization::LocalizationManager> Localization() const;
  // The analytics of the run (sinks, fan-out and back-ends); none before start-up has built them.
  [[nodiscard]] Analytics::AnalyticsServices* Analytics() const { return analytics_.get(); }
  // The ad provider the settings named, and the local network under it; none when the settings name none.
  [[nodiscard]] Advertisement::MediationAdsProvider* AdsProvider() const { return adsProvider_.get(); }
  [[nodiscard]] Advertisement::LocalAdNetwork* AdNetwork() const { return adNetwork_.get(); }
  // The placement of offers and adverts at game moments; none before the rules layer is up.
  [[nodiscard]] Advertisement::ShowAdvertisingManager* ShowAdvertising() const {
    return showAdvertising_.get();
  }
  // The app-open advert's trigger on return from the background; none before start-up initialised it.
  [[nodiscard]] AppOpen::AppOpenController* AppOpen() const { return appOpen_.get(); }
  // Whether this install is a tester's; none before start-up has decided.
  [[nodiscard]] const Tester::TesterManager* Testers() const { return testers_.get(); }
  // The developer's debug console; none unless cheats are on, and none before start-up is done.
  [[nodiscard]] Project::Scripts::Debug::DebugConsole* DebugConsole() const { return debugConsole_.get(); }
  // The memory watch's instance; there even before the rules layer.
  [[nodiscard]] MemoryManagement::MemoryManagementController* MemoryController() const;

  // Invoked once, when start-up reaches the initialised state.
  Signal<> Initialized;

  // ---- the frame and the save triggers ------------------------------------------------------------
  // Every level change starts an asynchronous save of the whole store.
  void OnLevelChanged(const CoreLogic::LevelChangedEvent& e);
  // Saves when more than 5 s of real time have passed since the previous return to the base.
  void ReturnToBaseEvent_Handle(const ScenicLogic::Battle::ReturnToBaseEvent& e);
  void SaveBackup(const SaveCheats::SaveBackupEvent& e);
  // The engine's callbacks: the application paused or resumed, lost or got its focus, is quitting.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void OnApplicationQuit();

  // Whether the tick loop still runs (it ends for good when a tick throws).
  [[nodiscard]] bool IsTicking() const { return ticking_; }
  // Where the start-up chain stopped, or none while it runs or once it succeeded.
  [[nodiscard]] const std::optional<std::string>& StartupFailure() const { return startupFailure_; }

 protected:
  Engine::Tasks::Task<> OnAwake() override;

 private:
  // Steps 1 to 12, then the rest.
  Engine::Tasks::Task<> InitAsync();
  Engine::Tasks::Task<> SetupMainConfigAsync();
  [[nodiscard]] std::shared_ptr<CoreLogic::Container::ServiceProvider> BuildServiceProvider();
  Engine::Tasks::Task<> PostInitAsync();
  // With cheats on: the debug console among the debug windows, pinned where the cheat panel's settings say.
  void StartDebugConsole();
  Engine::Tasks::Task<bool> InitCoreLogic(CoreLogic::RateUs::StoreUrlOption option);
  [[nodiscard]] std::shared_ptr<const CoreLogic::Common::Definitions> GetDefinitionsData(
      const std::optional<std::string>& text) const;
  // The local store, its receipts' check, the package identifier and the purchase screen.
  void AddStoreServices(CoreLogic::Container::ServiceCollection& services);
  // The provider the advertising settings name (none when they name none or cannot be read).
  [[nodiscard]] std::shared_ptr<CoreLogic::Advertisement::IAdvertisementProvider> MakeAdvertisementProvider();
  [[nodiscard]] CoreLogic::Container::ServiceCollection BuildServiceCollection(
      std::shared_ptr<const CoreLogic::Common::Definitions> definitions,
      CoreLogic::RateUs::StoreUrlOption option, int32_t assetBundlesVersion);
  Engine::Tasks::Task<> InitCoreLogicManagerAsync(
      const CoreLogic::Container::ServiceCollection& collection,
      std::shared_ptr<const CoreLogic::Common::Definitions> definitions, int32_t assetBundlesVersion);
  Engine::Tasks::Task<std::shared_ptr<const CoreLogic::Common::Definitions>> GetLocalDefinitionsAsync();
  [[nodiscard]] std::shared_ptr<GameResources::ChapterDropoutRateManager> LoadChapterDropoutRateManager()
      const;
  // Registers the visible side of the battle effects, served from `services`, and starts the rules tick.
  void InitEnvironment(CoreLogic::Container::IServiceProvider& services);
  void InitRateUs();
  // Builds the analytics' sinks, fan-out and testers before the rules container; the analytics manager
  // starts the fan-out after every manager's set-up.
  void InitAnalytics(bool devToDevEnabled);
  // The run's one-off device measurements (storage, and a download when a file server is set), beside
  // the game.
  void StartMeasurements();
  // Makes the local notifications' manager and sets it up; its start-up report waits for the rules.
  void SetupPushNotifications();
  Engine::Tasks::Task<> StartChapterAsync();
  void OnSceneLoaderShow();
  // Lands in the hub; its Play loads the session's chapter.
  Engine::Tasks::Task<> LoadHubAsync();
  Engine::Tasks::Task<> TickRoutine();

  void RaiseProgress(int32_t progress);
  // A step the game cannot do yet: said once in the log, and start-up goes on.
  void SkipStep(std::string_view step) const;
  // A failure that ends start-up or the ticks: logged, reported to the crash reporter, shown.
  void ReportFailure(std::string_view where, std::exception_ptr failure);
  // Everything registered, written before returning; only once every manager is set up.
  void SaveNow(std::string_view why);
  void WriteTimeRecord();

  GameCoreServices services_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<const CoreLogic::Configurations::MainConfig> config_;
  std::optional<TW::RH::Settings::PlatformSetting> platformSetting_;
  std::shared_ptr<CoreLogic::ILog> logger_;
  // The save store asks the developer switches on every lookup; they outlive the containers.
  std::shared_ptr<SaveCheats::SaveCheatsController> saveCheats_;
  std::shared_ptr<CoreLogic::Container::ServiceProvider> serviceProvider_;
  std::shared_ptr<Loader::Saves::PerFileStateProvider> stateProvider_;
  std::unique_ptr<CoreLogic::Container::CoreLogicManager> coreLogicManager_;
  std::vector<std::shared_ptr<CoreLogic::ITickable>> tickables_;
  // The placement at game moments and the rating prompt after a boss; made once the rules are up.
  std::unique_ptr<Advertisement::ShowAdvertisingManager> showAdvertising_;
  std::unique_ptr<AppOpen::AppOpenController> appOpen_;
  std::unique_ptr<Project::Scripts::Debug::DebugConsole> debugConsole_;
  std::shared_ptr<Advertisement::LocalAdNetwork> adNetwork_;
  std::shared_ptr<Advertisement::MediationAdsProvider> adsProvider_;
  CrashReports::CrashReporter crashReporter_;
  std::unique_ptr<Analytics::AnalyticsServices> analytics_;
  std::unique_ptr<Tester::TesterManager> testers_;
  float lastReturnToBaseEventSaveTime_ = 0.0f;
  int64_t lastSyncSaveFrame_ = -1;
  bool isInitialized_ = false;
  bool ticking_ = false;
  bool subscribedToSaveTriggers_ = false;
  std::optional<std::string> startupFailure_;
  std::vector<Connection> applicationSignals_;
  // Last, so that its planning loop ends before anything it reads goes.
  std::unique_ptr<PushNotifications::PushNotificationManager> pushNotifications_;
};

}  // namespace TW::RH::ScenicLogic
