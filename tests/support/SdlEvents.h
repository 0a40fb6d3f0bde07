// Player input for windowed tests, pushed on SDL's event queue as the platform would deliver it, so that
// the window back-end's input reads it at its next poll.
#pragma once

#include <SDL2/SDL.h>

#include "Common/Math/Vector.h"

namespace TW::RH::Tests {

inline void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = key;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// A press, release or move of the left mouse button at `pixel`.
inline void PushMouse(Uint32 type, TW::RH::Common::Vector2 pixel) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = static_cast<int>(pixel.x);
    event.motion.y = static_cast<int>(pixel.y);
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
  }
  SDL_PushEvent(&event);
}

// A touch of finger `finger` (down, motion or up) at `pixel` of a window `screen` pixels large.
inline void PushFinger(Uint32 type, SDL_FingerID finger, TW::RH::Common::Vector2 pixel,
                       TW::RH::Common::Vector2 screen) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = pixel.x / screen.x;
  event.tfinger.y = pixel.y / screen.y;
  SDL_PushEvent(&event);
}

// A turn of the mouse wheel by `notches` (positive: away from the player).
inline void PushWheel(int notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&event);
}

// A drag of the left mouse button from `from` by `delta` pixels in eight moves; `step` runs a frame after
// the press and after each move.
template <class Step>
void MouseDrag(Step&& step, TW::RH::Common::Vector2 from, TW::RH::Common::Vector2 delta) {
  PushMouse(SDL_MOUSEMOTION, from);
  PushMouse(SDL_MOUSEBUTTONDOWN, from);
  step();
  for (int move = 1; move <= 8; ++move) {
    PushMouse(SDL_MOUSEMOTION, from + delta * (static_cast<float>(move) / 8.0f));
    step();
  }
  PushMouse(SDL_MOUSEBUTTONUP, from + delta);
}

// The same drag by finger 1 on a window `screen` pixels large.
template <class Step>
void FingerDrag(Step&& step, TW::RH::Common::Vector2 from, TW::RH::Common::Vector2 delta,
                TW::RH::Common::Vector2 screen) {
  PushFinger(SDL_FINGERDOWN, 1, from, screen);
  step();
  for (int move = 1; move <= 8; ++move) {
    PushFinger(SDL_FINGERMOTION, 1, from + delta * (static_cast<float>(move) / 8.0f), screen);
    step();
  }
  PushFinger(SDL_FINGERUP, 1, from + delta, screen);
}

inline void PushControllerAxis(Uint8 axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.axis = axis;
  event.caxis.value = value;
  SDL_PushEvent(&event);
}

// While it lives, the game's pointer and focus are the test's alone. On an X server that other test
// programs share, their windows move this one's: a window mapped over it takes the focus (SDL forces the
// focus onto a new window where no window manager runs), and one unmapped from over it sends a move to
// where the display's own pointer rests, which turns a press the test is making into a drag. The display
// stamps such events with this window's id; the test's pushed ones carry none, so only the display's go.
// SDL keeps one filter per program: hold at most one at a time.
class TestInputOnly {
 public:
  TestInputOnly() { SDL_SetEventFilter(&Keep, nullptr); }
  ~TestInputOnly() { SDL_SetEventFilter(nullptr, nullptr); }
  TestInputOnly(const TestInputOnly&) = delete;
  TestInputOnly& operator=(const TestInputOnly&) = delete;

 private:
  static int Keep(void*, SDL_Event* event) {
    switch (event->type) {
      case SDL_MOUSEMOTION:
        return event->motion.windowID == 0;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return event->button.windowID == 0;
      case SDL_MOUSEWHEEL:
        return event->wheel.windowID == 0;
      case SDL_WINDOWEVENT:
        switch (event->window.event) {
          case SDL_WINDOWEVENT_ENTER:
          case SDL_WINDOWEVENT_LEAVE:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_TAKE_FOCUS:
            return event->window.windowID == 0;
          default:
            return 1;
        }
      default:
        return 1;
    }
  }
};

}  // namespace TW::RH::Tests
