// The packed game in an SDL window drawn by the OpenGL renderer, on the test loop, in a fresh data folder:
// what a windowed test of the played game opens. A fixture makes one in SetUp after `DisplayAvailable`
// (else it skips) and drops it in TearDown, before the display goes.
#pragma once

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Application.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/Element.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "InputScript.h"
#include "LoopClock.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "SdlEvents.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

// A colour from its "#RRGGBBAA" text.
inline TW::RH::Common::Color Hex(const char* text) {
  return *Engine::Ui::ParseColor(text);
}

class WindowedGame {
 public:
  struct Def {
    std::string title = "RH";
    int width = 0;
    int height = 0;
    // The device's safe area; the whole screen when unset.
    decltype(ScenicLogic::GameHostDef::safeArea) safeArea;
    // SDL's keyboard, mouse, finger and wheel events reach the game, as in the played window.
    bool input = false;
    // A new player's start, with the tutorial on; else it is switched off.
    bool tutorial = false;
    // A developer's start, with the cheat panel.
    bool cheats = false;
    // A run that replays: the world's seed, the device clock's start (milliseconds since 1970 UTC) and the
    // local zone (minutes east of UTC), as a headless scripted run sets them.
    std::optional<uint32_t> seed;
    std::optional<int64_t> startMilliseconds;
    std::optional<int> zoneMinutes;
    // The application's version, which picks the remote configuration's list.
    std::string version = "test";
    // Writes what the run starts from into the fresh data folder, before the first start.
    std::function<void(const std::filesystem::path&)> prepareDataFolder;
    // Last word on the host's settings, each start.
    std::function<void(ScenicLogic::GameHostDef&)> configureHost;
  };

  // A display is there to open a window on.
  [[nodiscard]] static bool DisplayAvailable() {
    return std::getenv("DISPLAY") != nullptr && Platform::Sdl::SdlWindow::DisplayAvailable();
  }

  explicit WindowedGame(const Def& def) : def_(def) {
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{def.title, def.width, def.height, false, false});
    testInputOnly_.emplace();
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, ContentDir());
    if (!def.tutorial) SwitchTutorialOff(dir_.Path());
    if (def.cheats) SwitchCheats(dir_.Path(), true);
    if (def.zoneMinutes) SetLocalUtcOffset(dir_.Path(), *def.zoneMinutes);
    if (def.prepareDataFolder) def.prepareDataFolder(dir_.Path());
    Start();
  }
  ~WindowedGame() {
    Stop();
    testInputOnly_.reset();
    renderer_.reset();
    window_.reset();
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // Frames until `done` holds; false after `frames` frames.
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }

  // The game quit and started again in the same window, on the same data folder: a player's next run,
  // which carries over only what the save files hold.
  void Restart() {
    // A replaying run's device clock goes on from the quit, as the next run's would.
    if (clock_) def_.startMilliseconds = loop_->WallClock().NowMilliseconds();
    application_->Quit();
    Stop();
    Start();
  }
  // The same, with the replaying run's device clock starting again at `startMilliseconds` (the quit's
  // moment, or later for a player who stayed away).
  void Restart(int64_t startMilliseconds) {
    def_.startMilliseconds = startMilliseconds;
    Restart();
  }

  // Hands the SDL events queued so far to the game now, between two frames, where a headless test's
  // UiTestDriver presses: a script timed on the headless game plays the same frames here. (The frame polls
  // the queue only after its clock has moved on, so what a press starts for "the next frame" would wait
  // one frame longer.) Needs `input`.
  void DeliverInput() {
    input_->Poll([this](const SDL_Event& event) { return renderer_->Ui().ProcessEvent(event); });
  }

  // A script's gesture as the SDL events a player's makes, handed to the game at once (DeliverInput): a press
  // a left click, or a finger's tap, at the centre of its element, a wheel step the mouse moved over its
  // element and the wheel turned, the stick the game controller's left stick, the back key Escape. A drag is
  // refused: the headless driver moves the interface between a drag's moves, which SDL events cannot match.
  void PlayGesture(const InputScriptStep& step) {
    auto& ui = host_->Ui();
    switch (step.action) {
      case InputScriptAction::Stick:
        // The stick's y points forward, SDL's axis down.
        PushControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, StickValue(step.vector.x));
        PushControllerAxis(SDL_CONTROLLER_AXIS_LEFTY, StickValue(-step.vector.y));
        break;
      case InputScriptAction::Press: {
        if (ui.Events().IsBlocked())
          throw InputScriptError(fmt::format("at {} s: the interface takes no press", step.at));
        const Common::Vector2 pixel = PixelOf(step.path);
        if (step.finger) {
          PushFinger(SDL_FINGERDOWN, 1, pixel, ui.ScreenPixels());
          PushFinger(SDL_FINGERUP, 1, pixel, ui.ScreenPixels());
        } else {
          PushMouse(SDL_MOUSEMOTION, pixel);
          PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
          PushMouse(SDL_MOUSEBUTTONUP, pixel);
        }
        break;
      }
      case InputScriptAction::Wheel:
        PushMouse(SDL_MOUSEMOTION, PixelOf(step.path));
        PushWheel(static_cast<int>(step.amount));
        break;
      case InputScriptAction::Back:
        PushKey(SDLK_ESCAPE, true);
        PushKey(SDLK_ESCAPE, false);
        break;
      default:
        throw InputScriptError(fmt::format("at {} s: a window's player plays no such gesture", step.at));
    }
    DeliverInput();
  }

  // From the hub, Play pressed, until the stage has loaded; the ability choice and the results are taken
  // off the stage, so that neither covers what the test looks at.
  [[nodiscard]] bool LoadStage() {
    if (!PlayFromHub(*host_, [this] { loop_->Step(); })) return false;
    if (auto* levelUps =
            host_->World()
                .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                    true))
      levelUps->Destroy();
    if (auto* results =
            host_->World().FindObjectOfType<ScenicLogic::Battle::UI::Finish::FinishBattleWindowTrigger>(true))
      results->Destroy();
    loop_->Step(120);
    return true;
  }
  // The window pixel at the centre of the element at `path` (which must exist).
  [[nodiscard]] TW::RH::Common::Vector2 PixelOf(const std::string& path) const {
    return host_->Ui().CanvasToScreen(host_->Ui().Find(path)->WorldCenter());
  }
  // A left click at `pixel`: a frame for the press, one for the release.
  void ClickAt(TW::RH::Common::Vector2 pixel) {
    PushMouse(SDL_MOUSEMOTION, pixel);
    PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
    loop_->Step();
    PushMouse(SDL_MOUSEBUTTONUP, pixel);
    loop_->Step();
  }
  // Steers the hero with the arrow keys towards `target` on the ground until `arrived` holds (at most
  // 1200 frames), then lets the keys go.
  ::testing::AssertionResult WalkTo(Common::Vector3 target, const std::function<bool()>& arrived) {
    SDL_Keycode held[2] = {0, 0};
    for (int frame = 0; frame < 1200; ++frame) {
      if (arrived()) {
        for (SDL_Keycode key : held)
          if (key != 0) PushKey(key, false);
        loop_->Step(2);
        return ::testing::AssertionSuccess();
      }
      const Common::Vector3 to = target - HeroPosition();
      const SDL_Keycode want[2] = {std::abs(to.x) < 0.3f ? 0 : (to.x > 0 ? SDLK_RIGHT : SDLK_LEFT),
                                   std::abs(to.z) < 0.3f ? 0 : (to.z > 0 ? SDLK_UP : SDLK_DOWN)};
      for (int axis = 0; axis < 2; ++axis) {
        if (want[axis] == held[axis]) continue;
        if (held[axis] != 0) PushKey(held[axis], false);
        if (want[axis] != 0) PushKey(want[axis], true);
        held[axis] = want[axis];
      }
      loop_->Step();
    }
    return ::testing::AssertionFailure() << "still at " << HeroPosition().x << ", " << HeroPosition().z;
  }
  [[nodiscard]] Common::Vector3 HeroPosition() const {
    return host_->World()
        .FindObjectOfType<ScenicLogic::Battle::BattleController>()
        ->PlayerController()
        ->GetTransform()
        .Position();
  }

  // The scroll area at pixel `at` goes up under a mouse drag, back down under a finger's, down a notch or
  // two under the wheel and back to the top under many; `position` reads it (1 at the top).
  void ExpectScrollsByMouseFingerAndWheel(Common::Vector2 at, const std::function<float()>& position) {
    ASSERT_GT(position(), 0.99f) << "it starts at the top";
    MouseDrag([this] { loop_->Step(); }, at, Common::Vector2(0, -120));
    loop_->Step(60);
    const float afterMouse = position();
    EXPECT_LT(afterMouse, 0.9f) << "the mouse dragged it";
    const Common::Vector2 screen{static_cast<float>(def_.width), static_cast<float>(def_.height)};
    FingerDrag([this] { loop_->Step(); }, at, Common::Vector2(0, 120), screen);
    loop_->Step(60);
    const float afterFinger = position();
    EXPECT_GT(afterFinger, afterMouse + 0.1f) << "the finger dragged it back";
    PushMouse(SDL_MOUSEMOTION, at);
    PushWheel(-2);
    loop_->Step(2);
    EXPECT_LT(position(), afterFinger - 0.05f) << "the wheel turned it";
    PushWheel(20);
    loop_->Step(30);
    EXPECT_GT(position(), 0.99f) << "back at the top";
  }

  [[nodiscard]] ScenicLogic::GameHost& Host() { return *host_; }
  [[nodiscard]] Engine::TestLoop& Loop() { return *loop_; }
  [[nodiscard]] Platform::Sdl::GlRenderer& Renderer() { return *renderer_; }

 private:
  void Start() {
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = def_.version, .dataFolder = dir_.Path()});
    ScenicLogic::GameHostDef host;
    host.content = ContentDir();
    host.application = application_.get();
    host.seed = def_.seed;
    if (def_.startMilliseconds) {
      clock_.emplace(*def_.startMilliseconds);
      host.clock = &*clock_;
    }
    host.makeLoop = [this](Engine::World& world) {
      auto loop =
          std::make_unique<Engine::TestLoop>(world, 1.0 / 60.0, clock_ ? clock_->StartMilliseconds() : 0);
      if (clock_) clock_->loop = loop.get();
      loop_ = loop.get();
      return loop;
    };
    host.safeArea = def_.safeArea;
    if (def_.configureHost) def_.configureHost(host);
    host_ = std::make_unique<ScenicLogic::GameHost>(std::move(host));
    host_->Ui().SetFontMetrics(&renderer_->Ui());
    host_->Ui().SetScreen(renderer_->ScreenPixels());
    if (def_.input) {
      input_ = std::make_unique<Platform::Sdl::SdlInput>(&host_->Ui(), application_.get());
      input_->SetAxes(&host_->InputAxes());
      input_->SetKeyboard(&host_->Keyboard());
      loop_->SetPlatformEvents([this] { DeliverInput(); });
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void Stop() {
    host_.reset();
    application_.reset();
    input_.reset();
    if (clock_) clock_->loop = nullptr;
    loop_ = nullptr;
  }

  // A stick position of -1..1 on SDL's axis range.
  static Sint16 StickValue(float position) { return static_cast<Sint16>(std::lround(position * 32767.0f)); }

  Def def_;
  TempDir dir_;
  std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  // From the window's opening on, the game hears only the test's pointer and focus, not the display's.
  std::optional<TestInputOnly> testInputOnly_;
  std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<ScenicLogic::GameHost> host_;
  std::unique_ptr<Platform::Sdl::SdlInput> input_;
  // The replaying run's device clock, read through the loop once it exists.
  std::optional<LoopClock> clock_;
  Engine::TestLoop* loop_ = nullptr;
};

// A picture a scripted windowed run takes at the first frame its moment holds, and what it checks in it.
struct ShotMoment {
  const char* file;
  std::function<bool()> holds;
  std::function<void(const Platform::Sdl::Pixels&)> check;
  bool taken = false;
};

// Plays a script into a WindowedGame with `input`: its gestures as the player's SDL events (PlayGesture),
// refused where the headless player refuses them, and its world steps into the harness's hooks.
class SdlScriptPlayer {
 public:
  SdlScriptPlayer(const InputScript& script, WindowedGame& game, InputScriptHooks hooks = {})
      : driver_(game.Host().Ui()),
        player_(script, game.Host().InputAxes(), driver_, WithGestures(std::move(hooks), game)) {}

  void Play(double seconds) { player_.Play(seconds); }
  [[nodiscard]] bool Finished() const { return player_.Finished(); }

 private:
  static InputScriptHooks WithGestures(InputScriptHooks hooks, WindowedGame& game) {
    hooks.windowInput = [&game](const InputScriptStep& step) { game.PlayGesture(step); };
    return hooks;
  }

  Engine::Ui::UiTestDriver driver_;
  InputScriptPlayer player_;
};

}  // namespace TW::RH::Tests
