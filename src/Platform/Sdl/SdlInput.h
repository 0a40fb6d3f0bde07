// Turns SDL events into the game's input: mouse presses and moves for the interface, a virtual joystick
// from WASD/arrow keys, a mouse drag that starts off the interface, or a game controller's left stick
// (also written to the named input axes, when given);
// the mouse wheel scrolling the scroll area under the pointer; the first finger of a touch screen as the
// left mouse button (SDL's own mouse events made from touches are ignored, so a touch counts once);
// Escape (or the controller's B/back) as the back key; typed text and Backspace for the focused text
// entry; focus changes and window close as the application's focus, pause and quit.
#pragma once

#include <cstdint>
#include <functional>

#include "Common/Math/Vector.h"

union SDL_Event;
struct _SDL_GameController;

namespace TW::RH::Engine {
class Application;
class InputAxes;
class Keyboard;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Ui {
class UiSystem;
}

namespace TW::RH::Platform::Sdl {

class SdlInput {
 public:
  // Stick travel below this fraction counts as centred.
  static constexpr float kDeadZone = 0.15f;
  // Mouse drag distance in pixels that reaches full deflection.
  static constexpr float kDragRadius = 100.0f;

  // Neither is owned; either may be null.
  SdlInput(Engine::Ui::UiSystem* ui, Engine::Application* application) : ui_(ui), application_(application) {}
  // After every event the keys' "Horizontal"/"Vertical" and the steering stick's axes are written there.
  // Not owned; may be null.
  void SetAxes(Engine::InputAxes* axes) { axes_ = axes; }
  // Every key's going down and up is reported there by its lower-case name. Not owned; may be null.
  void SetKeyboard(Engine::Keyboard* keyboard) { keyboard_ = keyboard; }
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Reads every pending event; `observer` (the ImGui layer) sees each one first, and an event it answers
  // true for is its own: the game does not see it.
  void Poll(const std::function<bool(const SDL_Event&)>& observer = {});
  // Handles one event; Poll calls it, tests may feed events directly.
  void Handle(const SDL_Event& event);

  // The virtual joystick, each axis -1..1 (x right, y up), length at most 1.
  [[nodiscard]] Common::Vector2 Joystick() const;
  [[nodiscard]] bool QuitRequested() const { return quit_; }

 private:
  void OpenControllers();
  void HandleEvent(const SDL_Event& event);
  void WriteAxes();
  // The left button's press, move and release at a window pixel (the mouse or the first finger).
  void PressLeft(Common::Vector2 pixel);
  void MovePointer(Common::Vector2 pixel);
  void ReleaseLeft(Common::Vector2 pixel);
  // A finger's normalised touch position in window pixels.
  [[nodiscard]] Common::Vector2 FingerPixel(float x, float y) const;

  Engine::Ui::UiSystem* ui_;
  Engine::Application* application_;
  Engine::InputAxes* axes_ = nullptr;
  Engine::Keyboard* keyboard_ = nullptr;
  bool quit_ = false;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool mouseDragging_ = false;
  uint8_t pressButton_ = 0;  // the SDL mouse button of the press in progress, 0 for none
  Common::Vector2 dragStart_{0.0f};
  Common::Vector2 dragNow_{0.0f};
  Common::Vector2 stick_{0.0f};
  Common::Vector2 pointer_{0.0f};  // the last pointer position in window pixels
  bool fingerDown_ = false;
  int64_t finger_ = 0;  // the SDL id of the finger that acts as the pointer while fingerDown_
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace TW::RH::Platform::Sdl
