// The two movement input sources the battle interface gives the hero, in this order: the on-screen
// stick (active exactly while it is held) and the keyboard's named axes (never active, so the stick,
// which the keyboard and a game controller also feed, is what steers).
#pragma once

#include <memory>

#include "Engine/InputAxes.h"
#include "ScenicLogic/Battle/Player/PlayerInput.h"
#include "ScenicLogic/Battle/UI/Joystick.h"

namespace TW::RH::ScenicLogic::Battle::UI {

class JoystickInputSource final : public Player::IPlayerInputSource {
 public:
  // Throws std::invalid_argument without a stick. A stick whose element is freed later reads as let go.
  explicit JoystickInputSource(Joystick* joystick);

  [[nodiscard]] bool IsPressed() const override;
  [[nodiscard]] bool IsActive() const override { return IsPressed(); }
  [[nodiscard]] float Vertical() const override;
  [[nodiscard]] float Horizontal() const override;
  // Show and hide the stick's element.
  void Show() override;
  void Hide() override;
  void Reset() override;

 private:
  [[nodiscard]] Joystick* Live() const { return life_.expired() ? nullptr : joystick_; }

  Joystick* joystick_;
  std::weak_ptr<const void> life_;
};

class KeyboardInputSource final : public Player::IPlayerInputSource {
 public:
  // `axes` may be none: nothing is pressed then.
  explicit KeyboardInputSource(std::shared_ptr<const Engine::InputAxes> axes) : axes_(std::move(axes)) {}

  // A raw axis is not 0.
  [[nodiscard]] bool IsPressed() const override;
  [[nodiscard]] bool IsActive() const override { return false; }
  // The smoothed axes.
  [[nodiscard]] float Vertical() const override;
  [[nodiscard]] float Horizontal() const override;
  void Show() override { enabled_ = true; }
  void Hide() override { enabled_ = false; }
  void Reset() override {}

  [[nodiscard]] bool Enabled() const { return enabled_; }

 private:
  std::shared_ptr<const Engine::InputAxes> axes_;
  bool enabled_ = true;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI
