/*
 * Drains SDL's event queue and turns it into interface events, key states, application notices and
 * one steering stick. Each event the observer does not take updates the held flags, the pointer
 * and the drag state, after which the axes are written again from them. Mouse and first finger
 * share one press path, and `pressButton_` records which button owns the press in progress. The
 * interface, application, keyboard and axes are each optional and checked before use.
 */
#include "Platform/Sdl/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL2/SDL.h>

#include <glm/geometric.hpp>

#include "Engine/Application.h"
#include "Engine/InputAxes.h"
#include "Engine/Keyboard.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/UiSystem.h"

namespace TW::RH::Platform::Sdl {

namespace {

// Shortens vectors longer than 1 and leaves the rest, so a diagonal (1, 1) becomes about (0.71,
// 0.71) and is no faster than a straight push.
Common::Vector2 ClampLength(Common::Vector2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

// Sint16 reaches -32768, which divides to just below -1, hence the clamp. Values outside the dead
// zone are not rescaled, so the output jumps from 0 to the dead zone's edge.
float StickAxis(Sint16 raw) {
  const float value = static_cast<float>(raw) / 32767.0f;
  return std::abs(value) < SdlInput::kDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

SdlInput::~SdlInput() {
  if (controller_) SDL_GameControllerClose(controller_);
}

void SdlInput::Poll(const std::function<bool(const SDL_Event&)>& observer) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // An event the observer claims never reaches the game, so it changes neither the flags nor the
    // axes.
    if (observer && observer(event)) continue;
    Handle(event);
  }
}

// Holds one controller at a time and keeps it until it is removed; a device that fails to open is
// passed over for the next.
void SdlInput::OpenControllers() {
  if (controller_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) return;
  }
}

void SdlInput::WriteAxes() {
  if (axes_ == nullptr) return;
  // Opposite keys held together cancel out to 0.
  axes_->SetRaw(Engine::InputAxes::kHorizontal, (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f));
  axes_->SetRaw(Engine::InputAxes::kVertical, (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f));
  // These two axes carry the combined stick, so keys and drags show up here as well as in the key
  // axes above.
  const Common::Vector2 stick = Joystick();
  axes_->SetRaw(Engine::InputAxes::kStickHorizontal, stick.x);
  axes_->SetRaw(Engine::InputAxes::kStickVertical, stick.y);
}

// HandleEvent returns from many places; wrapping it makes sure the axes are written after each
// event, whichever branch it took.
void SdlInput::Handle(const SDL_Event& event) {
  HandleEvent(event);
  WriteAxes();
}

void SdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      if (application_) application_->Quit();
      return;
    case SDL_WINDOWEVENT:
      if (!application_) return;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        application_->ReportFocus(focused);
        application_->ReportPause(!focused);
      }
      // Minimised is in the background too, even where the window keeps its focus; restored, it is back.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) application_->ReportPause(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) application_->ReportPause(false);
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && ui_)
        ui_->SetScreen({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)},
                       ui_->PixelsPerUnit());
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      if (keyboard_ != nullptr) {
        std::string name = SDL_GetKeyName(event.key.keysym.sym);
        // Keys are reported by SDL's name in lower case, so "Left Shift" becomes "left shift".
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        keyboard_->SetKey(name, down);
      }
      switch (event.key.keysym.sym) {
        case SDLK_a:
        case SDLK_LEFT:
          left_ = down;
          break;
        case SDLK_d:
        case SDLK_RIGHT:
          right_ = down;
          break;
        case SDLK_w:
        case SDLK_UP:
          up_ = down;
          break;
        case SDLK_s:
        case SDLK_DOWN:
          down_ = down;
          break;
        case SDLK_ESCAPE:
          // Key repeats are skipped, so holding Escape goes back one step only.
          if (down && !event.key.repeat && ui_) ui_->Events().PressBack();
          break;
        case SDLK_BACKSPACE:
          // Repeats count here, so holding Backspace keeps erasing.
          if (down && ui_) Engine::Ui::EraseText(*ui_);
          break;
        default:
          break;
      }
      return;
    }
    case SDL_TEXTINPUT:
      if (ui_) Engine::Ui::TypeText(*ui_, event.text.text);
      return;
    case SDL_MOUSEBUTTONDOWN: {
      // SDL also reports touches as mouse events. The finger events below already cover them, so
      // without this test each touch would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const Common::Vector2 pixel{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      if (event.button.button == SDL_BUTTON_RIGHT) {
        // Seen by the interface (a secondary press picks nothing), never steering.
        if (ui_) ui_->Events().PointerDown(ui_->ScreenToCanvas(pixel), Engine::Ui::PointerButton::Right);
        pressButton_ = SDL_BUTTON_RIGHT;
        return;
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      PressLeft(pixel);
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      MovePointer({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return;
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      // Only the button that started the press ends it.
      if (event.button.button != pressButton_) return;
      const Common::Vector2 pixel{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      if (pressButton_ == SDL_BUTTON_LEFT) {
        ReleaseLeft(pixel);
        return;
      }
      // Left releases went through ReleaseLeft above, so this ends a right press, which never
      // started a drag.
      pressButton_ = 0;
      if (ui_) ui_->Events().PointerUp(ui_->ScreenToCanvas(pixel));
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || !ui_) return;
      // A flipped wheel reports its values reversed, and this undoes it: y = 1 gives a delta of
      // -kWheelStep normally and +kWheelStep when flipped.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // A turn away from the player shows what lies above: the content moves down (canvas y points up).
      constexpr float step = Engine::Ui::EventSystem::kWheelStep;
      const Common::Vector2 delta{-static_cast<float>(event.wheel.x) * flip * step,
                                  -static_cast<float>(event.wheel.y) * flip * step};
      (void)ui_->Events().Scroll(ui_->ScreenToCanvas(pointer_), delta);
      return;
    }
    case SDL_FINGERDOWN:
      // Only the first finger points; the others are ignored until it is lifted.
      if (fingerDown_ || pressButton_ != 0) return;
      fingerDown_ = true;
      finger_ = static_cast<int64_t>(event.tfinger.fingerId);
      PressLeft(FingerPixel(event.tfinger.x, event.tfinger.y));
      return;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || static_cast<int64_t>(event.tfinger.fingerId) != finger_) return;
      MovePointer(FingerPixel(event.tfinger.x, event.tfinger.y));
      return;
    case SDL_FINGERUP:
      if (!fingerDown_ || static_cast<int64_t>(event.tfinger.fingerId) != finger_) return;
      fingerDown_ = false;
      if (pressButton_ == SDL_BUTTON_LEFT) ReleaseLeft(FingerPixel(event.tfinger.x, event.tfinger.y));
      return;
    case SDL_CONTROLLERDEVICEADDED:
      OpenControllers();
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal `which` is an instance id, so it is compared with the id of the held
      // controller; another device leaving changes nothing.
      if (controller_ &&
          event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        // No more axis events will come from the removed controller, so a tilted stick would
        // otherwise keep steering.
        stick_ = Common::Vector2{0.0f};
        OpenControllers();
      }
      return;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = StickAxis(event.caxis.value);
      // SDL's stick y grows downwards, so it is negated to make up positive.
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -StickAxis(event.caxis.value);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
      if ((event.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
           event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) &&
          ui_)
        ui_->Events().PressBack();
      return;
    default:
      return;
  }
}

void SdlInput::PressLeft(Common::Vector2 pixel) {
  pointer_ = pixel;
  // A press on the interface belongs to it; anywhere else it steers.
  const bool overUi = ui_ && ui_->Events().Raycast(ui_->ScreenToCanvas(pixel)) != nullptr;
  if (ui_) ui_->Events().PointerDown(ui_->ScreenToCanvas(pixel));
  pressButton_ = SDL_BUTTON_LEFT;
  mouseDragging_ = !overUi;
  // Start and current point begin equal, so a press alone gives no tilt until the pointer moves.
  dragStart_ = dragNow_ = pixel;
}

void SdlInput::MovePointer(Common::Vector2 pixel) {
  pointer_ = pixel;
  if (ui_) ui_->Events().PointerMove(ui_->ScreenToCanvas(pixel));
  // Updated without a press too; Joystick reads it only while `mouseDragging_` is set.
  dragNow_ = pixel;
}

// Ending the drag drops its tilt at once, and Joystick falls back to the keys or the controller.
void SdlInput::ReleaseLeft(Common::Vector2 pixel) {
  pointer_ = pixel;
  pressButton_ = 0;
  if (ui_) ui_->Events().PointerUp(ui_->ScreenToCanvas(pixel));
  mouseDragging_ = false;
}

// SDL gives finger positions as fractions of the window: 0.5 on a 1280 pixel width is 640. Without
// an interface the size is unknown and every touch maps to (0, 0).
Common::Vector2 SdlInput::FingerPixel(float x, float y) const {
  const Common::Vector2 screen = ui_ ? ui_->ScreenPixels() : Common::Vector2{0.0f};
  return {x * screen.x, y * screen.y};
}

// Sources are ranked, not added: held keys win, then a drag beyond the dead zone, then the
// controller's stick. Opposite keys that cancel out count as no keys.
Common::Vector2 SdlInput::Joystick() const {
  const Common::Vector2 keys{(right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f),
                             (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f)};
  if (keys != Common::Vector2{0.0f}) return ClampLength(keys);
  if (mouseDragging_) {
    // Screen y grows downwards; the stick's y points up.
    const Common::Vector2 drag = (dragNow_ - dragStart_) / kDragRadius;
    const Common::Vector2 stick = ClampLength({drag.x, -drag.y});
    if (glm::length(stick) >= kDeadZone) return stick;
  }
  return ClampLength(stick_);
}

}  // namespace TW::RH::Platform::Sdl
