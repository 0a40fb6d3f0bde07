/*
 * Builds the analytics of a run from one environment: the sinks that write the files, the fan-out
 * and, given a clock and a scheduler, the frame-rate sampler. StandardSteps describes how each
 * back-end is made but makes none; Initialize hands the steps to the fan-out, which runs them one
 * after another. A back-end's sink is opened when its step runs, and the back-end keeps using it
 * afterwards, so the sinks must outlive the fan-out. The steps also hold this object's address, so
 * it has to stay alive while they run.
 */
#include "ScenicLogic/Analytics/AnalyticsServices.h"

#include "ScenicLogic/Analytics/Impl/AppmetricaAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Impl/AppsFlyerAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Impl/DevToDevAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Impl/FacebookAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Impl/FirebaseAnalyticsProvider.h"

namespace TW::RH::ScenicLogic::Analytics {

namespace {

// Copies what the fan-out needs out of the environment. The cheat flag is used twice: it marks the
// device as a tester in the parameters of every event, and it is one of the two conditions that
// let the event dump be written outside or inside the editor.
AnalyticsProviderServices FanOutServices(const AnalyticsEnvironment& environment) {
  DeviceParameters device;
  device.appVersion = environment.appVersion;
  device.country = CountryFromLocale(environment.getenv);
  device.device = DeviceType(environment.display);
  device.tester = environment.enableCheats;
  device.userId = environment.installId;
  device.abGroup = environment.abGroup;
  AnalyticsProviderServices services;
  services.scheduler = environment.scheduler;
  services.log = environment.log;
  // Taken after the fields above are filled in, since the fan-out keeps this list and does not
  // build it again per event.
  services.deviceParams = device.Params();
  services.logEnabled = environment.logEnabled;
  services.inEditor = environment.inEditor;
  services.enableCheats = environment.enableCheats;
  return services;
}

}  // namespace

// The members are built in declaration order, and the sinks and the fan-out read environment_,
// because the argument has already been moved from.
AnalyticsServices::AnalyticsServices(AnalyticsEnvironment environment)
    : environment_(std::move(environment)),
      sinks_(std::make_unique<AnalyticsSinks>(
          AnalyticsSinksOptions{environment_.dataFolder, environment_.installId, environment_.maxFileBytes,
                                environment_.keepMirror, environment_.log})),
      provider_(std::make_unique<AnalyticsProvider>(FanOutServices(environment_))) {
  if (environment_.time != nullptr && environment_.scheduler != nullptr) {
    fps_ = std::make_unique<FPSCounter::AnalyticsFPSCounter>(*environment_.scheduler, *environment_.time);
    // Subscribes just when there is a sampler to start; the destructor tests the same two
    // conditions before it unsubscribes.
    if (environment_.bus) environment_.bus->SubscribeTo<&AnalyticsServices::OnStageLoaded>(this);
  }
}

void AnalyticsServices::OnStageLoaded(const StageLoadedEvent&) {
  if (fps_) fps_->Start();
}

AnalyticsServices::~AnalyticsServices() {
  if (fps_ && environment_.bus) environment_.bus->UnSubscribeFrom<&AnalyticsServices::OnStageLoaded>(this);
  // The back-ends write into the sinks: they go first.
  provider_.reset();
}

// The order of the list is the order of the start, and each step waits for the one before. With
// DevToDev on, the other four therefore wait for its 1 s of game time and for its own Initialize;
// with it off, AppMetrica starts without a delay. The editor flag does not shorten the list, it is
// passed to each adapter.
std::vector<AnalyticsBackendStep> AnalyticsServices::StandardSteps() {
  const AnalyticsEnvironment& env = environment_;
  // Without platform settings the adapters are still made, with default keys and an empty package
  // name.
  const TW::RH::Settings::AnalyticsSettings keys =
      env.platformSetting ? env.platformSetting->analytics : TW::RH::Settings::AnalyticsSettings{};
  const std::string packageName = env.platformSetting ? env.platformSetting->packageName : std::string();
  std::vector<AnalyticsBackendStep> steps;
  if (env.devToDev.IsEnabled) {
    steps.push_back({"DevToDev", kDevToDevDelaySeconds,
                     [this, keys] {
                       Impl::DevToDevServices services;
                       // The adapter gets a pointer to a sink that sinks_ owns. With a data folder
                       // set, this one writes to devtodev.jsonl in the analytics folder.
                       services.client = &sinks_->Open("devtodev", "DevToDev");
                       services.scheduler = environment_.scheduler;
                       services.log = environment_.log;
                       services.appKey = keys.devToDev.appId;
                       services.inEditor = environment_.inEditor;
                       services.developmentBuild = environment_.developmentBuild;
                       services.networkReachable = environment_.networkReachable;
                       services.enoughRam = environment_.enoughRam;
                       return std::make_shared<Impl::DevToDevAnalyticsProvider>(std::move(services),
                                                                                environment_.devToDev);
                     },
                     [](IAnalyticsProvider& provider) {
                       // The cast holds because the fan-out passes start the very object that make
                       // of the same step returned.
                       return static_cast<Impl::DevToDevAnalyticsProvider&>(provider).Initialize();
                     }});
  }
  steps.push_back({"AppMetrica",
                   0.0,
                   [this, keys] {
                     return std::make_shared<Impl::AppmetricaAnalyticsProvider>(
                         sinks_->Open("appmetrica", "AppMetrica"), keys.appmetrica, environment_.inEditor,
                         environment_.log, environment_.bus);
                   },
                   {}});
  steps.push_back({"Facebook",
                   0.0,
                   [this] {
                     return std::make_shared<Impl::FacebookAnalyticsProvider>(
                         sinks_->Open("facebook", "Facebook"), environment_.inEditor, environment_.log);
                   },
                   {}});
  steps.push_back({"AppsFlyer",
                   0.0,
                   [this, keys, packageName] {
                     Impl::AppsFlyerServices services;
                     services.client = &sinks_->Open("appsflyer", "AppsFlyer");
                     services.devKey = keys.appsFlyer.devKey;
                     services.packageName = packageName;
                     services.installId = environment_.installId;
                     services.quickSave = environment_.quickSave;
                     services.bus = environment_.bus;
                     services.world = environment_.world;
                     services.log = environment_.log;
                     services.deliverConversionData = environment_.deliverInstallConversion;
                     services.scheduler = environment_.scheduler;
                     services.inEditor = environment_.inEditor;
                     // The adapter takes over the filled services, but the sink, scheduler, world
                     // and log in them are plain pointers whose objects must outlive it.
                     return std::make_shared<Impl::AppsFlyerAnalyticsProvider>(std::move(services));
                   },
                   {}});
  steps.push_back({"Firebase",
                   0.0,
                   [this] {
                     return std::make_shared<Impl::FirebaseAnalyticsProvider>(
                         sinks_->Open("firebase", "Firebase"), environment_.inEditor, environment_.log);
                   },
                   {}});
  return steps;
}

// Finishes after the last step, which can be later than the moment the fan-out counts as ready, as
// the timeout may have set that first.
Engine::Tasks::Task<> AnalyticsServices::Initialize() {
  co_await provider_->InitializeAnalyticsProvider(StandardSteps());
}

}  // namespace TW::RH::ScenicLogic::Analytics
