// The game's executable: a window by default, or a headless run with --headless; --frames N stops
// after N frames (smoke runs, CI).
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "Engine/Application.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/FrameLoop.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "Platform/Headless/NullRenderer.h"
#include "Platform/OpenAl/OpenAlAudioBackend.h"
#include "Platform/OpenAl/VorbisDecoder.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SdlWindow.h"
#include "Version.h"

namespace {

using namespace TW::RH;

// The packed content next to the build: the nearest "content" folder above the executable.
std::filesystem::path FindContent(const char* argv0) {
  std::error_code error;
  auto dir = std::filesystem::weakly_canonical(std::filesystem::path(argv0), error).parent_path();
  for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "content")) return dir / "content";
  return "content";
}

// Until the game's own windows take over, the frame shows the boot window with the version.
void ShowBootWindow(Engine::Ui::UiSystem& ui, const Engine::Resources& resources) {
  Engine::Ui::Element& window = ui.AddRoot(
      Engine::Ui::LoadWindowTemplate(resources, "BootWindow", Engine::Ui::WidgetRegistry::WithBuiltins()));
  if (auto* text = window.Find("version")->Get<Engine::Ui::Text>())
    text->SetValue(std::string("rh ") + RH_VERSION);
}

int Run(bool headless, std::optional<int64_t> frames, const std::filesystem::path& content) {
  Engine::Application application({.gameName = "RH", .version = RH_VERSION});
  Engine::World world;
  Engine::FrameLoop loop(world);
  auto ui = std::make_shared<Engine::Ui::UiSystem>();
  loop.AddService(ui);

  std::unique_ptr<Platform::Sdl::SdlWindow> window;
  std::unique_ptr<Engine::Rendering::IRenderer> renderer;
  std::unique_ptr<Engine::Audio::IAudioBackend> audioBackend;
  if (headless) {
    renderer = std::make_unique<Platform::Headless::NullRenderer>();
    audioBackend = std::make_unique<Engine::Audio::RecordingAudioBackend>();
  } else {
    window = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{.title = std::string("RH ") + RH_VERSION});
    auto gl = std::make_unique<Platform::Sdl::GlRenderer>(*window, content);
    ui->SetFontMetrics(&gl->Ui());
    renderer = std::move(gl);
    audioBackend = std::make_unique<Platform::OpenAl::OpenAlAudioBackend>();
  }
  Engine::Audio::ClipLoader clips(content);
  clips.AddDecoder(".ogg", Platform::OpenAl::DecodeVorbis);
  auto audio = std::make_shared<Engine::Audio::AudioSystem>(*audioBackend, clips);
  loop.AddService(audio);

  ui->SetScreen(renderer->ScreenPixels());
  Engine::Resources resources(content);
  Engine::Physics::LoadPhysicsSettings(resources, "Settings/Physics", world.Layers(), world.GetPhysics());
  ShowBootWindow(*ui, resources);

  Platform::Sdl::SdlInput input(ui.get(), &application);
  auto* gl = dynamic_cast<Platform::Sdl::GlRenderer*>(renderer.get());
  if (gl) {
    loop.SetPlatformEvents([&] { input.Poll([&](const auto& event) { gl->Ui().ProcessEvent(event); }); });
  }
  Engine::Rendering::Camera camera;
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  loop.SetRender([&] {
    scene.Clear();
    uiList.Clear();
    // The scene's main camera draws the world; without one the frame shows the interface alone.
    const auto* main = Engine::Rendering::SceneCamera::Main(world);
    if (main != nullptr) {
      camera = main->ToCamera();
      Engine::Rendering::CollectScene(world, scene, &camera);
      Engine::Rendering::CollectWorldLabels(world, camera, renderer->ScreenPixels(), gl ? &gl->Ui() : nullptr,
                                            uiList);
    }
    Engine::Ui::PaintUi(*ui, nullptr, uiList);
    renderer->Render({.camera = &camera, .scene = &scene, .ui = &uiList});
  });

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!application.IsQuitting() && (!frames || renderer->FramesRendered() < *frames)) {
    const auto now = Clock::now();
    loop.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    // A set target frame rate paces the loop; otherwise a window waits for the display's refresh and a
    // headless run without a frame limit keeps to 60 frames a second.
    const int target =
        application.TargetFrameRate() > 0 ? application.TargetFrameRate() : (headless && !frames ? 60 : 0);
    if (target > 0) std::this_thread::sleep_until(now + std::chrono::microseconds(1000000 / target));
  }
  std::cout << "rh " << RH_VERSION << ": " << renderer->FramesRendered() << " frames"
            << (headless ? " (headless)" : "") << "\n";
  world.Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"RH: a single-player action role-playing game"};
  app.set_version_flag("--version", std::string("rh ") + RH_VERSION);
  bool headless = false;
  std::optional<int64_t> frames;
  app.add_flag("--headless", headless, "Run without a window, sound or drawing");
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    return Run(headless, frames, FindContent(argv[0]));
  } catch (const std::exception& error) {
    std::cerr << "rh: " << error.what() << "\n";
    return 1;
  }
}
