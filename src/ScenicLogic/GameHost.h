// Everything the game runs in: the world and its frame loop with the frame services the scene objects
// use, the packed content, the preferences, the engine log and the bus, with the application root on
// its object. The executable makes one, in the window or headless; tests and benchmarks make their own
// with a loop they drive.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "Common/Events/EventManager.h"
#include "Engine/Application.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Clipboard.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/FrameLoop.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Http/IHttpClient.h"
#include "Engine/InputAxes.h"
#include "Engine/Keyboard.h"
#include "Engine/LinkOpener.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Rendering/DebugWindows.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/WallClock.h"
#include "Engine/World.h"
#include "ScenicLogic/ABTesting/ABTesting.h"
#include "ScenicLogic/Common/UI/SafeArea/DeviceSafeArea.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "ScenicLogic/IpLocation/SceneLocationService.h"
#include "ScenicLogic/ShaderGlobals.h"
#include "ScenicLogic/UI/InputLock.h"

namespace TW::RH::Engine::Ui {
class WidgetRegistry;
}

namespace TW::RH::ScenicLogic {

struct GameHostDef {
  // The packed content folder.
  std::filesystem::path content;
  // Must outlive the host; its data folder holds the saves, the preferences and the logs.
  Engine::Application* application = nullptr;
  // Must outlive the host; a recording back-end when none is given.
  Engine::Audio::IAudioBackend* audioBackend = nullptr;
  // Lets the executable add decoders (OGG) before anything plays.
  std::function<void(Engine::Audio::ClipLoader&)> configureClips;
  std::optional<TW::RH::Settings::PlatformType> platform;
  // None without network. Must outlive the host.
  Engine::Http::IHttpClient* http = nullptr;
  // Whether the device has a network, for the country lookup; the desktop's interfaces when unset.
  std::function<bool()> isNetworkReachable;
  // Free and total MB of the storage that holds a folder; the file system's own figures when unset. A
  // replayed run fixes them, so that its analytics lines are the same on every machine.
  std::function<std::optional<std::pair<int64_t, int64_t>>(const std::filesystem::path&)> storage;
  // Makes the host's own network client when `http` is unset, given the loop's main-thread queue.
  std::function<std::unique_ptr<Engine::Http::IHttpClient>(std::function<void(std::function<void()>)>)>
      makeHttp;
  // The platform's rumble and browser; none headless (nothing is felt or opened).
  std::shared_ptr<Engine::Haptics::IHaptics> haptics;
  std::shared_ptr<Engine::ILinkOpener> linkOpener;
  // The system clipboard; none headless (nothing is copied).
  std::shared_ptr<Engine::IClipboard> clipboard;
  // The frame loop over the host's world; a plain FrameLoop when unset (tests give one they step).
  std::function<std::unique_ptr<Engine::FrameLoop>(Engine::World&)> makeLoop;
  // Registers the types of scenes that are not the game's own (the demonstration scene's) beside the
  // game's components and widgets; only what loads such a scene sets it.
  std::function<void(Engine::ComponentRegistry&, Engine::Ui::WidgetRegistry&)> registerSceneTypes;
  // Registrations of the rules container ahead of the host's own (services of the executable's own
  // managers).
  CoreLogic::Container::ServiceCollection managerServices;
  // The A/B service made from the host's services and the A/B settings; a plain one when unset.
  std::function<std::shared_ptr<ABTesting::ABTesting>(ABTesting::ABTestingServices,
                                                      ABTesting::ABTestingSettings)>
      makeABTesting;
  // The device's calendar and steady clocks as the rules read them, for the host's lifetime (a test
  // loop's clock, for a run that replays); the system's when unset. Must outlive the host.
  const Engine::IWallClock* clock = nullptr;
  // Seeds the world's generator and the identifiers of new saved entries, for the host's lifetime; with
  // `clock` and the same input, a run replays exactly.
  std::optional<uint32_t> seed;
  // The device's safe area for a screen size; the whole screen when unset, as on a desktop window (a
  // test stands in for a phone's notch with it).
  Common::UI::SafeArea::DeviceSafeArea::Report safeArea;
  // The screen as the analytics see it; a fixed 1920 x 1080 at 96 dpi when unset (headless).
  Analytics::DisplayMetrics display;
  // The player answers the local ad network's rewarded ads on its panel (a window has one).
  bool playerAnswersAds = false;
};

class GameHost {
 public:
  static constexpr int32_t kContentVersion = 1;
  // The first scene: the loading screen; the root's object joins it.
  static constexpr const char* kFirstScene = "AppStart";

  // Builds the services, then the root object with the application root, whose start-up begins with
  // the next frame. Content or data folders that cannot be used throw.
  explicit GameHost(GameHostDef def);
  // Ends the world with its hooks (the root's quit and destroy steps run first).
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // One frame of `unscaledSeconds` of wall time.
  void RunFrame(double unscaledSeconds) { loop_->RunFrame(unscaledSeconds); }

  [[nodiscard]] GameCore& Core() const { return *core_; }
  [[nodiscard]] Engine::FrameLoop& Loop() const { return *loop_; }
  [[nodiscard]] Engine::World& World() { return world_; }
  // The named input axes the platform's input writes and the battle's stick reads.
  [[nodiscard]] Engine::InputAxes& InputAxes() const { return *inputAxes_; }
  // The keys the platform's input reports (the demonstration scene's fly-through camera reads them).
  [[nodiscard]] Engine::Keyboard& Keyboard() const { return *keyboard_; }
  // Loads the scenes of content/Scenes (the developer's demonstration scene among them).
  [[nodiscard]] Engine::SceneLoader& Scenes() const { return *sceneLoader_; }
  [[nodiscard]] Engine::Log& Log() { return log_; }
  [[nodiscard]] Engine::Ui::UiSystem& Ui() const { return *ui_; }
  // The developer windows the window back-end draws over the interface (only with cheats on).
  [[nodiscard]] const Engine::Rendering::DebugWindows& DebugWindows() const { return *debugWindows_; }
  [[nodiscard]] const std::shared_ptr<CoreLogic::Events::EventManager>& Bus() const { return bus_; }
  [[nodiscard]] const Engine::Resources& Resources() const { return *resources_; }
  [[nodiscard]] Engine::Preferences& Preferences() const { return *preferences_; }
  [[nodiscard]] const ShaderGlobals& Globals() const { return *shaderGlobals_; }
  [[nodiscard]] IpLocation::SceneLocationService& LocationService() const { return *location_; }

 private:
  GameHostDef def_;
  Engine::World world_;
  std::unique_ptr<Engine::FrameLoop> loop_;
  std::unique_ptr<Engine::Http::IHttpClient> ownHttp_;
  std::unique_ptr<IpLocation::SceneLocationService> location_;
  Engine::Log log_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_ = std::make_shared<CoreLogic::Events::EventManager>();
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Preferences> preferences_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Rendering::DebugWindows> debugWindows_ =
      std::make_shared<Engine::Rendering::DebugWindows>();
  std::unique_ptr<Engine::Audio::IAudioBackend> ownBackend_;
  std::unique_ptr<Engine::Audio::ClipLoader> clips_;
  std::shared_ptr<Engine::Audio::AudioSystem> audio_;
  std::shared_ptr<Engine::ComponentRegistry> components_;
  // The game's widgets with the scene types' own; none (the game's alone) without `registerSceneTypes`.
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets_;
  std::unique_ptr<Engine::SceneLoader> sceneLoader_;
  std::shared_ptr<UI::InputLock> inputLock_;
  std::shared_ptr<Engine::InputAxes> inputAxes_ = std::make_shared<Engine::InputAxes>();
  std::shared_ptr<Engine::Keyboard> keyboard_ = std::make_shared<Engine::Keyboard>();
  std::shared_ptr<ShaderGlobals> shaderGlobals_;
  std::optional<Injection::SingletonHost::Scope> singletonHost_;
  // The clock and identifier sources in effect before this host replaced them.
  std::function<int64_t()> previousTicks_;
  std::function<int64_t()> previousUtc_;
  std::function<uint32_t()> previousGuidWords_;
  std::function<int32_t()> previousNewSeed_;
  GameCore* core_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic
