#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "Engine/Application.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiSystem.h"
#include "Platform/Sdl/SdlInput.h"
#include "TempDir.h"

namespace {

using namespace TW::RH;
using Common::Vector2;

SDL_Event Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

struct InputFixture {
  Tests::TempDir data;
  Engine::Application app{{.gameName = "RhInputTests", .version = "0", .dataFolder = data.Path()}};
  Engine::Ui::UiSystem ui;
  Platform::Sdl::SdlInput input{&ui, &app};
  int clicks = 0;
  Engine::Ui::Subscription subscription;

  InputFixture() {
    ui.SetScreen({800, 600});
    Engine::Ui::Element& button = ui.CreateRoot("Hud").AddChild("button");
    button.SetAnchors({0, 1}, {0, 1});
    button.SetPivot({0, 1});
    button.SetSizeDelta({100, 100});  // the top-left 100 x 100 pixels
    button.Add<Engine::Ui::Image>();
    subscription = button.Add<Engine::Ui::Button>().OnClick().Subscribe([this] { ++clicks; });
  }
};

TEST(SdlInput, KeysAndOffInterfaceDragsSteerTheVirtualJoystick) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Vector2 expected;
  };
  const float diagonal = 1.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {"nothing", {}, {0, 0}},
      {"W", {Key(SDLK_w, true)}, {0, 1}},
      {"left arrow", {Key(SDLK_LEFT, true)}, {-1, 0}},
      {"D and S", {Key(SDLK_d, true), Key(SDLK_s, true)}, {diagonal, -diagonal}},
      {"released", {Key(SDLK_a, true), Key(SDLK_a, false)}, {0, 0}},
      {"drag right and up",
       {Mouse(SDL_MOUSEBUTTONDOWN, 400, 300), Mouse(SDL_MOUSEMOTION, 450, 250)},
       {0.5f, 0.5f}},
      {"drag beyond the radius",
       {Mouse(SDL_MOUSEBUTTONDOWN, 400, 300), Mouse(SDL_MOUSEMOTION, 400, 900)},
       {0, -1}},
      {"drag inside the dead zone",
       {Mouse(SDL_MOUSEBUTTONDOWN, 400, 300), Mouse(SDL_MOUSEMOTION, 405, 300)},
       {0, 0}},
      {"drag released",
       {Mouse(SDL_MOUSEBUTTONDOWN, 400, 300), Mouse(SDL_MOUSEMOTION, 450, 300),
        Mouse(SDL_MOUSEBUTTONUP, 450, 300)},
       {0, 0}},
      {"drag from the interface does not steer",
       {Mouse(SDL_MOUSEBUTTONDOWN, 50, 50), Mouse(SDL_MOUSEMOTION, 90, 50)},
       {0, 0}},
  };
  for (const auto& c : cases) {
    InputFixture f;
    for (const auto& e : c.events) f.input.Handle(e);
    const Vector2 stick = f.input.Joystick();
    EXPECT_NEAR(stick.x, c.expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(stick.y, c.expected.y, 1e-4f) << c.name;
  }
}

TEST(SdlInput, MouseClicksTheInterfaceEscapeIsBackAndWindowEventsReachTheApplication) {
  InputFixture f;
  f.input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
  f.input.Handle(Mouse(SDL_MOUSEBUTTONUP, 52, 48));
  EXPECT_EQ(f.clicks, 1);

  int backs = 0;
  auto back = f.ui.Events().OnBack().Subscribe([&] { ++backs; });
  f.input.Handle(Key(SDLK_ESCAPE, true));
  SDL_Event repeat = Key(SDLK_ESCAPE, true);
  repeat.key.repeat = 1;
  f.input.Handle(repeat);
  EXPECT_EQ(backs, 1);

  std::vector<bool> focus, pause;
  auto a = f.app.FocusChanged.Connect([&](bool v) { focus.push_back(v); });
  auto b = f.app.PauseChanged.Connect([&](bool v) { pause.push_back(v); });
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  f.input.Handle(window);
  window.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  f.input.Handle(window);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(pause, (std::vector<bool>{true, false}));

  window.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  window.window.data1 = 1024;
  window.window.data2 = 768;
  f.input.Handle(window);
  EXPECT_EQ(f.ui.Roots().front()->Size(), Vector2(1024, 768));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  f.input.Handle(quit);
  EXPECT_TRUE(f.input.QuitRequested());
  EXPECT_TRUE(f.app.IsQuitting());
}

}  // namespace
