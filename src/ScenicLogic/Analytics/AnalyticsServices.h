// The analytics of one run as the application root starts it: the local sinks, the fan-out and the
// standard start of its back-ends, in the order DevToDev (when the definitions switch it on),
// AppMetrica, Facebook, AppsFlyer, Firebase.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "CoreLogic/Settings/PlatformSetting.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Analytics/AnalyticsProvider.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"
#include "ScenicLogic/Analytics/DeviceParameters.h"
#include "ScenicLogic/Analytics/FPSCounter/AnalyticsFPSCounter.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::CoreLogic::QuickSave {
class QuickSaveManager;
}
namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::Analytics {

struct AnalyticsEnvironment {
  // The sinks write under "<dataFolder>/analytics"; none keeps no files.
  std::filesystem::path dataFolder;
  std::string installId;
  std::string appVersion;
  std::string abGroup;
  DisplayMetrics display;
  // Every back-end is disabled with the editor flag.
  bool inEditor = false;
  bool enableCheats = false;
  bool logEnabled = false;
  bool developmentBuild = false;
  // The service keys and the deeplink table; empty keys when none.
  std::optional<TW::RH::Settings::PlatformSetting> platformSetting;
  CoreLogic::Analytics::Data::DevToDevCommonData devToDev;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  // The frame clock the frame-rate sampler reads; none samples nothing.
  const Engine::Time* time = nullptr;
  Engine::Log* log = nullptr;
  std::shared_ptr<CoreLogic::Events::EventManager> bus;
  Engine::World* world = nullptr;
  std::function<CoreLogic::QuickSave::QuickSaveManager*()> quickSave;
  std::function<bool()> networkReachable = [] { return true; };
  // The AppsFlyer client's stand-in reports the install as organic after its start; off, the attribution
  // callbacks come only from whoever calls the adapter.
  bool deliverInstallConversion = true;
  std::function<bool()> enoughRam = [] { return true; };
  std::function<const char*(const char*)> getenv = [](const char* name) { return std::getenv(name); };
  bool keepMirror = false;
  int64_t maxFileBytes = AnalyticsSinksOptions::kDefaultMaxFileBytes;
};

class AnalyticsServices final : public CoreLogic::Events::Receiver {
 public:
  static constexpr double kDevToDevDelaySeconds = 1.0;

  explicit AnalyticsServices(AnalyticsEnvironment environment);
  ~AnalyticsServices() override;

  [[nodiscard]] AnalyticsProvider& Provider() const { return *provider_; }
  [[nodiscard]] AnalyticsSinks& Sinks() const { return *sinks_; }
  [[nodiscard]] const AnalyticsEnvironment& Environment() const { return environment_; }
  // The frame-rate sampler, restarted at each stage load; none without a frame clock.
  [[nodiscard]] const FPSCounter::AnalyticsFPSCounter* AnalyticsFps() const { return fps_.get(); }
  void OnStageLoaded(const StageLoadedEvent& e);

  // The standard steps; DevToDev's only when the definitions switch it on.
  [[nodiscard]] std::vector<AnalyticsBackendStep> StandardSteps();
  // Starts the fan-out with the standard steps.
  Engine::Tasks::Task<> Initialize();

 private:
  AnalyticsEnvironment environment_;
  std::unique_ptr<AnalyticsSinks> sinks_;
  std::unique_ptr<AnalyticsProvider> provider_;
  std::unique_ptr<FPSCounter::AnalyticsFPSCounter> fps_;
};

}  // namespace TW::RH::ScenicLogic::Analytics
