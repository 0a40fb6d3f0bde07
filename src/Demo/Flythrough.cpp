/*
 * Moves the camera object, turns the sun and changes the field of view from keyboard state polled
 * in each Update. The services arrive through InjectServices; without a keyboard the keys read as
 * not held, and without axes the movement is zero. The steps are fixed amounts per frame and are
 * not scaled by elapsed time, so speed follows the frame rate.
 */
#include "Demo/Flythrough.h"

#include <glm/gtc/quaternion.hpp>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/InputAxes.h"
#include "Engine/Keyboard.h"
#include "Engine/Transform.h"

namespace TW::RH {

void Flythrough::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  axes_ = provider.GetService<Engine::InputAxes>();
  keyboard_ = provider.GetService<Engine::Keyboard>();
}

void Flythrough::Start() {
  if (auto* camera = mycamera.Get()) camera->lens.fieldOfView = defaultFov;
  if (const auto* light = sun.Get()) baseSunTransform = light->GetTransform().Rotation();
}

void Flythrough::TurnSun(float degrees, Common::Vector3 worldAxis) const {
  Engine::GameObject* light = sun.Get();
  if (light == nullptr) return;
  Engine::Transform& transform = light->GetTransform();
  // Multiplying on the left turns the sun about the world's axis; on the right it would turn about
  // the sun's own tilted axis.
  transform.SetRotation(glm::angleAxis(glm::radians(degrees), worldAxis) * transform.Rotation());
}

void Flythrough::Update() {
  const auto held = [this](std::string_view key) { return keyboard_ && keyboard_->IsHeld(key); };
  const auto pressed = [this](std::string_view key) { return keyboard_ && keyboard_->WasPressed(key); };
  // At 60 frames a second, holding the key turns the sun 6 degrees a second.
  if (held("e")) TurnSun(kSunStepDegrees, {0.0f, 1.0f, 0.0f});
  if (held("q")) TurnSun(-kSunStepDegrees, {0.0f, 1.0f, 0.0f});
  if (held("z")) TurnSun(-kSunStepDegrees, {1.0f, 0.0f, 0.0f});
  if (held("x")) TurnSun(kSunStepDegrees, {1.0f, 0.0f, 0.0f});
  // Comes after the turns, so the reset wins when both happen in one frame.
  if (pressed("t"))
    if (Engine::GameObject* light = sun.Get()) light->GetTransform().SetEulerAngles({sunX, sunY, sunZ});
  if (auto* camera = mycamera.Get()) {
    if (held("v")) camera->lens.fieldOfView -= kFovStepDegrees;
    if (held("b")) camera->lens.fieldOfView += kFovStepDegrees;
    if (pressed("n")) camera->lens.fieldOfView = defaultFov;
  }
  moveSpeed = held("left shift") ? kRunSpeed : kWalkSpeed;

  Engine::Transform& transform = GetTransform();
  const float vertical = axes_ ? axes_->GetAxis(Engine::InputAxes::kVertical) : 0.0f;
  const float horizontal = axes_ ? axes_->GetAxis(Engine::InputAxes::kHorizontal) : 0.0f;
  // Diagonally the two steps together would be faster than one.
  const float speed = vertical != 0.0f && horizontal != 0.0f ? moveSpeed / 1.5f : moveSpeed;
  // With both axes at 1 while walking, each step is 0.07 / 1.5, about 0.047, and the two together
  // cover about 0.066, just under the straight step of 0.07.
  transform.SetPosition(transform.Position() + transform.Forward() * (speed * vertical));
  transform.SetPosition(transform.Position() + transform.Right() * (speed * horizontal));
  // Uses the full moveSpeed even on a diagonal: 0.0049 a frame walking, 0.021 running.
  if (held("space")) transform.SetPosition(transform.Position() + transform.Up() * (moveSpeed * 0.07f));
  if (held("left ctrl")) transform.SetPosition(transform.Position() - transform.Up() * (moveSpeed * 0.06f));
}

}  // namespace TW::RH
