// Press feedback: while the pointer is down on its element the "image" (a path below it; the element
// itself when unset) shrinks to `squeezedScale` of its resting scale, and returns when the pointer goes
// up. Each change first completes the one before; all run on real time. `OnPointerDown` and
// `OnPointerUp` are raised on every press, whether or not the squeeze may play (`CanSqueeze`).
//
// Template fields: "image", "squeezedScale" (0 to 1; 0.9), "squeezeAnimationDuration" and
// "unSqueezeAnimationDuration" (seconds, 0 to 0.4; 0.15). The Button variant squeezes only while the
// button on its element is interactable; the Object variant only while its "object" (a path) is active.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Button;
}

namespace TW::RH::ScenicLogic::Meta {

class ButtonSqueezeAnimationOnClick : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ButtonSqueezeAnimationOnClick";
  ButtonSqueezeAnimationOnClick() = default;
  ButtonSqueezeAnimationOnClick(const ButtonSqueezeAnimationOnClick& other);
  ~ButtonSqueezeAnimationOnClick() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ButtonSqueezeAnimationOnClick>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  void OnAttached() override;

  bool OnPointerDown(Engine::Ui::PointerEvent& event) override;
  bool OnPointerUp(Engine::Ui::PointerEvent& event) override;
  // Back to rest from wherever the press is, whatever CanSqueeze says.
  void ResetState();

  [[nodiscard]] float SqueezeAnimationDuration() const { return squeezeAnimationDuration_; }
  [[nodiscard]] float UnSqueezeAnimationDuration() const { return unSqueezeAnimationDuration_; }
  // Tweens come from this manager instead of the game's (tests).
  void UseTweens(std::shared_ptr<Engine::Tween::TweenManager> tweens) { tweens_ = std::move(tweens); }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  Engine::Ui::Stream<> OnPointerDownEvent;
  Engine::Ui::Stream<> OnPointerUpEvent;

 protected:
  virtual void Init() {}
  [[nodiscard]] virtual bool CanSqueeze() const { return true; }

 private:
  void TweenTo(float factor, float seconds);
  [[nodiscard]] Engine::Ui::Element* Image() const;

  std::string image_;
  float squeezedScale_ = 0.9f;
  float squeezeAnimationDuration_ = 0.15f;
  float unSqueezeAnimationDuration_ = 0.15f;
  Vector3 defaultScale_{1.0f, 1.0f, 1.0f};
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween squeezeTween_;
};

class ButtonSqueezeAnimationOnClickButton final : public ButtonSqueezeAnimationOnClick {
 public:
  static constexpr const char* kTypeName = "ButtonSqueezeAnimationOnClickButton";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ButtonSqueezeAnimationOnClickButton>(*this);
  }

 protected:
  void Init() override;
  [[nodiscard]] bool CanSqueeze() const override;

 private:
  Engine::Ui::Button* button_ = nullptr;
};

class ButtonSqueezeAnimationOnClickObject final : public ButtonSqueezeAnimationOnClick {
 public:
  static constexpr const char* kTypeName = "ButtonSqueezeAnimationOnClickObject";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ButtonSqueezeAnimationOnClickObject>(*this);
  }
  void Read(const nlohmann::json& fields) override;

 protected:
  [[nodiscard]] bool CanSqueeze() const override;

 private:
  std::string object_;
};

}  // namespace TW::RH::ScenicLogic::Meta
