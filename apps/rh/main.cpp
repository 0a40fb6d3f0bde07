// The game's executable: a window by default, or a headless run with --headless; --frames N stops
// after N frames (smoke runs, CI), --data-dir DIR keeps the saves elsewhere, --platform NAME runs the
// build as another platform.
#include <SDL.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ContentFolder.h"
#include "CoreLogic/Settings/PlatformType.h"
#include "Demo/DemoSceneTypes.h"
#include "Engine/Application.h"
#include "Engine/FrameProfiler.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiTemplate.h"
#include "Platform/Headless/NullRenderer.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/OpenAl/OpenAlAudioBackend.h"
#include "Platform/OpenAl/VorbisDecoder.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlClipboard.h"
#include "Platform/Sdl/SdlHaptics.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SdlLinkOpener.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/LogManager.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/ScenicLogger.h"
#include "ScenicLogic/Settings/PlatformSettingsLoader.h"
#include "ScenicLogic/TaskExceptionHandler.h"
#include "Version.h"

namespace {

using namespace TW::RH;

struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> dataDir;
  std::optional<Settings::PlatformType> platform;
  bool demo = false;
};

// Until the game's own windows take over, the frame shows the boot window with the version.
void ShowBootWindow(Engine::Ui::UiSystem& ui, const Engine::Resources& resources) {
  Engine::Ui::Element& window = ui.AddRoot(
      Engine::Ui::LoadWindowTemplate(resources, "BootWindow", Engine::Ui::WidgetRegistry::WithBuiltins()));
  if (auto* text = window.Find("version")->Get<Engine::Ui::Text>())
    text->SetValue(std::string("rh ") + RH_VERSION);
}

// Every icon sheet in `folder` names its sprites "<sheet name>/<id>"; a broken sheet is reported and
// left out, so its images draw as plain quads.
void LoadIconSheets(Engine::Ui::SpriteAtlas& atlas, const std::filesystem::path& folder, Engine::Log& log) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".json") continue;
    try {
      atlas.LoadSheet(entry.path(), entry.path().stem().string());
    } catch (const std::exception& failure) {
      log.Warning(std::string("Icon sheet left out: ") + failure.what());
    }
  }
}

int Run(const Options& options, const std::filesystem::path& content) {
  Engine::Application application({.gameName = "RH", .version = RH_VERSION, .dataFolder = options.dataDir});

  std::unique_ptr<Platform::Sdl::SdlWindow> window;
  std::unique_ptr<Engine::Rendering::IRenderer> renderer;
  std::unique_ptr<Engine::Audio::IAudioBackend> audioBackend;
  if (options.headless) {
    renderer = std::make_unique<Platform::Headless::NullRenderer>();
  } else {
    window = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{.title = std::string("RH ") + RH_VERSION});
    renderer = std::make_unique<Platform::Sdl::GlRenderer>(*window, content);
    audioBackend = std::make_unique<Platform::OpenAl::OpenAlAudioBackend>();
  }

  ScenicLogic::GameHostDef def;
  def.content = content;
  def.application = &application;
  def.audioBackend = audioBackend.get();
  def.configureClips = [](Engine::Audio::ClipLoader& clips) {
    clips.AddDecoder(".ogg", Platform::OpenAl::DecodeVorbis);
  };
  def.platform = options.platform;
  if (options.demo) def.registerSceneTypes = &RegisterDemoSceneTypes;
  // Used only when a settings file names a server; the shipped settings name none.
  def.makeHttp =
      [](std::function<void(std::function<void()>)> post) -> std::unique_ptr<Engine::Http::IHttpClient> {
    return std::make_unique<Platform::Http::CurlHttpClient>(std::move(post));
  };
  if (window) {
    def.playerAnswersAds = true;
    def.haptics = std::make_shared<Platform::Sdl::SdlHaptics>();
    def.linkOpener = std::make_shared<Platform::Sdl::SdlLinkOpener>();
    def.clipboard = std::make_shared<Platform::Sdl::SdlClipboard>();
    const auto pixels = window->DrawableSize();
    float dpi = 0.0f;
    def.display.widthPixels = pixels.x;
    def.display.heightPixels = pixels.y;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) def.display.dpi = dpi;
  }
  ScenicLogic::GameHost host(std::move(def));

  // Before the first frame, so that the switch files and the failure handler cover the whole start-up.
  ScenicLogic::ScenicLogger::RouteDebugTo(host.Log());
  ScenicLogic::TaskExceptionHandler::InitApplication(&host.Log());
  ScenicLogic::LogManager::Environment logEnvironment;
  logEnvironment.dataFolder = application.DataFolder();
  logEnvironment.device = ScenicLogic::DeviceDescription::ReadFromSystem();
  std::shared_ptr<Engine::FrameProfiler> profiler;
  logEnvironment.startProfiler = [&](const std::filesystem::path& file) {
    profiler = std::make_shared<Engine::FrameProfiler>(file);
    host.Loop().AddService(profiler);
  };
  const auto fileLog = ScenicLogic::LogManager::Init(host.Log(), std::move(logEnvironment));
  host.Log().SetEchoToStderr(true);

  Engine::Ui::UiSystem& ui = host.Ui();
  auto* gl = dynamic_cast<Platform::Sdl::GlRenderer*>(renderer.get());
  if (gl) ui.SetFontMetrics(&gl->Ui());
  ui.SetScreen(renderer->ScreenPixels());
  ShowBootWindow(ui, host.Resources());

  Platform::Sdl::SdlInput input(&ui, &application);
  input.SetAxes(&host.InputAxes());
  input.SetKeyboard(&host.Keyboard());
  if (gl) {
    host.Loop().SetPlatformEvents(
        [&] { input.Poll([&](const auto& event) { return gl->Ui().ProcessEvent(event); }); });
  }
  Engine::Rendering::Camera camera;
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  std::vector<Engine::Rendering::ShowcaseView> showcases;
  Engine::Ui::SpriteAtlas icons;
  LoadIconSheets(icons, content / "Textures" / "UI", host.Log());
  icons.SetDefaultInlineAsset("Inline");
  host.Loop().SetRender([&] {
    scene.Clear();
    uiList.Clear();
    // The scene's drawn camera (the main one, or the map's while it is open) draws the world; without one the
    // frame shows the interface alone.
    const auto* main = Engine::Rendering::SceneCamera::Drawn(host.World());
    if (main != nullptr) {
      camera = main->ToCamera();
      Engine::Rendering::CollectScene(host.World(), scene, &camera);
      Engine::Rendering::CollectWorldLabels(host.World(), camera, renderer->ScreenPixels(),
                                            gl ? &gl->Ui() : nullptr, uiList);
    }
    Engine::Rendering::CollectShowcases(host.World(), showcases);
    Engine::Ui::PaintUi(ui, &icons, uiList);
    // The rules' quality level once start-up is done; none before.
    const auto quality = host.Core().IsInitialized()
                             ? host.Core().GetManager<ScenicLogic::Quality::QualityManager>()
                             : nullptr;
    renderer->Render({&camera, &scene, &uiList, &showcases, &host.DebugWindows(),
                      quality ? quality->EngineLevel() : nullptr});
  });

  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  auto last = started;
  bool screenSaverOff = false;
  auto deadline = started;
  bool demoLoaded = false;
  while (!application.IsQuitting() && (!options.frames || renderer->FramesRendered() < *options.frames)) {
    const auto now = Clock::now();
    host.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    // The demonstration scene takes the game's place once start-up has brought the hub.
    if (options.demo && !demoLoaded && host.World().FindScene("Hub") != nullptr) {
      (void)host.Scenes().LoadScene("Demo");
      demoLoaded = true;
    }
    if (window && !screenSaverOff && application.KeepScreenOn()) {
      SDL_DisableScreenSaver();
      screenSaverOff = true;
    }
    // The frame rate in effect paces the loop, in the window and headless alike, so an idle game sleeps
    // instead of spinning; before the game sets one, 60 frames a second. Frames keep to a schedule, so a
    // slow frame is made up by the next ones, unless it fell more than a second behind.
    const int target = application.TargetFrameRate() > 0 ? application.TargetFrameRate() : 60;
    deadline += std::chrono::microseconds(1000000 / target);
    const auto after = Clock::now();
    if (after > deadline + std::chrono::seconds(1)) deadline = after;
    std::this_thread::sleep_until(deadline);
  }
  // The end of a limited run is a quit like the player's: the root saves and writes its time record.
  application.Quit();
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::cout << "rh " << RH_VERSION << ": " << renderer->FramesRendered() << " frames in " << std::fixed
            << std::setprecision(2) << seconds << " s" << (options.headless ? " (headless)" : "") << "\n";
  if (const auto& failure = host.Core().StartupFailure()) {
    std::cerr << "rh: the game did not start: " << *failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"RH: a single-player action role-playing game"};
  app.set_version_flag("--version", std::string("rh ") + RH_VERSION);
  Options options;
  app.add_flag("--headless", options.headless, "Run without a window, sound or drawing");
  app.add_option("--frames", options.frames, "Stop after this many frames (a whole number, at least 1)")
      ->check(CLI::Validator(
          [](std::string& value) -> std::string {
            try {
              size_t used = 0;
              const long long frames = std::stoll(value, &used);
              if (used == value.size() && frames >= 1) return {};
            } catch (const std::exception&) {
            }
            return "must be a whole number of frames, at least 1";
          },
          "N>=1"));
  app.add_flag("--demo", options.demo,
               "Show the demonstration scene (content/Scenes/Demo.json) in place of the hub, for developers");
  app.add_option("--data-dir", options.dataDir,
                 "Keep saves and preferences in this folder (made if missing; by default "
                 "$XDG_DATA_HOME/RH, else ~/.local/share/RH)");
  app.footer(
      "Logs: errors go to the standard error stream, and a failed start-up, chapter load or rules tick also "
      "to CrashReporter.jsonl in the data folder. With a file named enablelog.txt in the data folder, every "
      "message also goes to LogFile there (the previous run's to LogFile.old).\n");
  std::string platform;
  const std::filesystem::path content = Apps::FindContent(argv[0]);
  app.add_option("--platform", platform,
                 "Run as this platform (GoogleFree, GooglePaid, Apple, GoogleTest, AppleTest), one the "
                 "content has settings for")
      ->check(CLI::Validator(
          [&content](std::string& value) -> std::string {
            const auto type = TW::RH::Common::EnumFromString<Settings::PlatformType>(value);
            if (!type) return "must be one of GoogleFree, GooglePaid, Apple, GoogleTest, AppleTest";
            // Without its settings the game would start and never show.
            return ScenicLogic::Settings::PlatformSettingsLoader::WhyNotPlatform(content, *type);
          },
          "NAME"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // One plain line naming the rule that was broken.
    std::cerr << "rh: " << e.what() << "\n";
    return 2;
  }
  if (!platform.empty()) options.platform = TW::RH::Common::EnumFromString<Settings::PlatformType>(platform);

  try {
    return Run(options, content);
  } catch (const std::exception& error) {
    std::cerr << "rh: " << error.what() << "\n";
    return 1;
  }
}
