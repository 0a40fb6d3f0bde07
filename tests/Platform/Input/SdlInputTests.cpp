/*
 * Feeds hand-built SDL events to SdlInput and checks what comes out on the other side: the virtual
 * joystick, clicks and scrolling in the interface, the back event, and focus, pause and quit on
 * the application. InputFixture wires one SdlInput to its own UiSystem and Application and puts a
 * clickable button in the top-left corner, so a press there belongs to the interface and a press
 * elsewhere steers. Events go through Handle one at a time and their order matters, because
 * presses, drags and fingers are remembered between calls.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "Engine/Application.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiSystem.h"
#include "Platform/Sdl/SdlInput.h"
#include "TempDir.h"

namespace {

using namespace TW::RH;
using Common::Vector2;

// Value-initialising the event leaves key.repeat at 0, so it reads as a fresh press and not as an
// auto-repeat.
SDL_Event Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which one is filled. The zeroed which field marks an ordinary mouse, not
// SDL_TOUCH_MOUSEID.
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

// Member order matters: input holds pointers to ui and app, so both are declared before it and
// outlive it. The same goes for data, whose path is handed to app.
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
    // Interface y runs upwards, so (0, 1) is the top-left corner, while SDL mouse y runs downwards
    // from the top. A mouse event at (50, 50) therefore hits the middle of the button.
    button.SetAnchors({0, 1}, {0, 1});
    button.SetPivot({0, 1});
    button.SetSizeDelta({100, 100});  // the top-left 100 x 100 pixels
    button.Add<Engine::Ui::Image>();
    // The callback captures this, so the fixture has to stay where it was built and must not be
    // copied or moved.
    subscription = button.Add<Engine::Ui::Button>().OnClick().Subscribe([this] { ++clicks; });
  }
};

TEST(SdlInput, KeysAndOffInterfaceDragsSteerTheVirtualJoystick) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Vector2 expected;
  };
  // Two keys held together still give a stick of length 1, so each axis is about 0.7071 and not 1.
  const float diagonal = 1.0f / std::sqrt(2.0f);
  // Drag deflection is the distance from the press divided by 100 pixels, with y turned over. From
  // (400, 300) to (450, 250) is 50 right and 50 up, so (0.5, 0.5). 600 pixels down is held at -1,
  // and 5 pixels, which would be 0.05, falls in the dead zone and gives 0.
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
    // A new fixture for each case keeps held keys and open drags from leaking into the next one.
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
  // The release is two pixels away from the press on each axis but still on the button, so it
  // counts as a click.
  f.input.Handle(Mouse(SDL_MOUSEBUTTONUP, 52, 48));
  EXPECT_EQ(f.clicks, 1);

  int backs = 0;
  auto back = f.ui.Events().OnBack().Subscribe([&] { ++backs; });
  f.input.Handle(Key(SDLK_ESCAPE, true));
  SDL_Event repeat = Key(SDLK_ESCAPE, true);
  // A held key makes SDL send further key-down events with repeat set; only the first press may
  // raise the back event.
  repeat.key.repeat = 1;
  f.input.Handle(repeat);
  EXPECT_EQ(backs, 1);

  // The two signals carry opposite values: losing focus reports focus false and pause true, and
  // gaining it reports the reverse.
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
  // Minimised and restored: in the background and back, once each even with the focus lost between.
  window.window.event = SDL_WINDOWEVENT_MINIMIZED;
  f.input.Handle(window);
  window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  f.input.Handle(window);
  window.window.event = SDL_WINDOWEVENT_RESTORED;
  f.input.Handle(window);
  EXPECT_EQ(pause, (std::vector<bool>{true, false, true, false}));

  window.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // For a size change SDL puts the new width in data1 and the height in data2. The root element
  // must follow from its initial 800 x 600.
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

namespace {

// SDL gives finger positions as fractions of the window, not pixels, so 0.5 across an 800-pixel
// screen is pixel 400.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInput, TheFirstFingerPressesLikeTheMouseAndTouchMadeMouseEventsCountNoMore) {
  InputFixture f;
  // (0.05, 0.05) of 800 x 600 is inside the top-left 100 x 100 button.
  f.input.Handle(Finger(SDL_FINGERDOWN, 7, 0.05f, 0.05f));
  // Finger 7 is still down and owns the pointer, so finger 8 is ignored both when it lands and
  // when it lifts.
  f.input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  f.input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  EXPECT_EQ(f.clicks, 0) << "a second finger neither presses nor releases";
  // If this release counted, it would end finger 7's press far from the button and the click below
  // would be lost. Finger 7 itself lifts at (0.06, 0.06), which is pixel (48, 36), still on the
  // button.
  SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONUP, 900, 900);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  f.input.Handle(synthetic);
  f.input.Handle(Finger(SDL_FINGERMOTION, 7, 0.06f, 0.06f));
  f.input.Handle(Finger(SDL_FINGERUP, 7, 0.06f, 0.06f));
  EXPECT_EQ(f.clicks, 1);
  synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  f.input.Handle(synthetic);
  synthetic.type = SDL_MOUSEBUTTONUP;
  f.input.Handle(synthetic);
  EXPECT_EQ(f.clicks, 1) << "the mouse events SDL makes from a touch";
  // A finger off the interface steers, as a mouse drag does.
  f.input.Handle(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
  // 100 / 800 of the width is 100 pixels, exactly full deflection. Finger 9 may steer because
  // finger 7 has been lifted.
  f.input.Handle(Finger(SDL_FINGERMOTION, 9, 0.5f + 100.0f / 800.0f, 0.5f));
  EXPECT_NEAR(f.input.Joystick().x, 1.0f, 1e-4f);
  f.input.Handle(Finger(SDL_FINGERUP, 9, 0.6f, 0.5f));
  EXPECT_EQ(f.input.Joystick(), Vector2(0.0f));
}

TEST(SdlInput, TheWheelScrollsTheAreaUnderThePointer) {
  InputFixture f;
  Engine::Ui::Element& list = f.ui.Find("Hud")->AddChild("list");
  list.SetSizeDelta({300, 400});  // centred: pixels 250..550 across, 100..500 down
  list.Add<Engine::Ui::Image>();
  auto& scroll = list.Add<Engine::Ui::ScrollArea>();
  Engine::Ui::Element& content = list.AddChild("Content");
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  // The content is 1400 high in a 400-high area, which leaves 1000 pixels to scroll, so two wheel
  // steps are not cut short by the end.
  content.SetSizeDelta({0, 1400});
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;  // towards the player: further down the list
  // The wheel event is given no position here, so the last motion event decides what is under the
  // pointer. x = 700 is right of the list, which ends at 550.
  f.input.Handle(Mouse(SDL_MOUSEMOTION, 700, 300));
  f.input.Handle(wheel);
  EXPECT_EQ(content.AnchoredPosition().y, 0.0f) << "not over the list";
  f.input.Handle(Mouse(SDL_MOUSEMOTION, 400, 300));
  f.input.Handle(wheel);
  EXPECT_NEAR(content.AnchoredPosition().y, 2 * Engine::Ui::EventSystem::kWheelStep, 1e-3f);
  // With the flipped direction SDL reports the sign reversed, so the same y of -2 now counts as +2
  // and takes the content back to the top.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  f.input.Handle(wheel);
  EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-3f) << "a flipped wheel turns the other way";
  // The normalized position is 1 at the top of the content, not 0.
  EXPECT_GT(scroll.NormalizedPosition().y, 0.99f);
}

}  // namespace
