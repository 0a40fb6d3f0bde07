/*
 * Adapts the on-screen stick and the keyboard axes to the hero's input interface. Both sources
 * keep no input of their own and read the device at each call, giving false or 0 when it is gone
 * or was never supplied.
 */
#include "ScenicLogic/Battle/UI/InputSources.h"

#include <stdexcept>

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Battle::UI {

JoystickInputSource::JoystickInputSource(Joystick* joystick) : joystick_(joystick) {
  if (joystick_ == nullptr)
    throw std::invalid_argument("the joystick input source needs the on-screen stick");
  // The stick is not owned. Live() tests this token before each use of the raw pointer, so new
  // methods must go through Live() as well.
  life_ = joystick_->Owner().LifeToken();
}

bool JoystickInputSource::IsPressed() const {
  const Joystick* joystick = Live();
  return joystick != nullptr && joystick->IsPressed();
}

float JoystickInputSource::Vertical() const {
  const Joystick* joystick = Live();
  return joystick != nullptr ? joystick->Vertical() : 0.0f;
}

float JoystickInputSource::Horizontal() const {
  const Joystick* joystick = Live();
  return joystick != nullptr ? joystick->Horizontal() : 0.0f;
}

void JoystickInputSource::Show() {
  if (Joystick* joystick = Live()) joystick->Owner().SetActive(true);
}

void JoystickInputSource::Hide() {
  if (Joystick* joystick = Live()) joystick->Owner().SetActive(false);
}

void JoystickInputSource::Reset() {
  if (Joystick* joystick = Live()) joystick->Reset();
}

bool KeyboardInputSource::IsPressed() const {
  // Uses the raw axes, so the result can differ from what the smoothed Vertical and Horizontal
  // show at the same moment.
  return axes_ && (axes_->GetAxisRaw(Engine::InputAxes::kHorizontal) != 0.0f ||
                   axes_->GetAxisRaw(Engine::InputAxes::kVertical) != 0.0f);
}

float KeyboardInputSource::Vertical() const {
  return axes_ ? axes_->GetAxis(Engine::InputAxes::kVertical) : 0.0f;
}

float KeyboardInputSource::Horizontal() const {
  return axes_ ? axes_->GetAxis(Engine::InputAxes::kHorizontal) : 0.0f;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
