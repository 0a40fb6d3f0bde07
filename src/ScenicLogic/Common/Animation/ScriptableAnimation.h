// Small play-and-stop animations of interface elements. Init runs once before the first Play, Stop or
// tick (when the element and its children exist); the destructor is the destroy step.
//   PositionMoverAnimation: {"type": "PositionMoverAnimation", "duration": 0.3, "items": ["a", "b"]}
//     Play slides every item out from the common point (position 0) to where it was authored; Stop
//     slides them back to 0 and then calls back. Game time.
//   UIRotationMaskAnimation: {"type": "UIRotationMaskAnimation", "startValue": 0, "finishValue": 1,
//     "delay": 0.2, "duration": 1} beside an Image: drives the float "_MoveY" of the image's own material
//     (shared with every copy of the image), on real time so it runs while the game is paused.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Rendering {
struct Material;
}

namespace TW::RH::ScenicLogic::Common::Animation {

class ScriptableAnimation : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Runs Init first when it has not run yet.
  void Play() {
    EnsureInit();
    OnPlay();
  }
  // `completed` may be empty.
  void Stop(std::function<void()> completed = {}) {
    EnsureInit();
    OnStop(std::move(completed));
  }
  void Tick(float) override { EnsureInit(); }

 protected:
  ScriptableAnimation() = default;
  ScriptableAnimation(const ScriptableAnimation&) = default;

  virtual void Init() {}
  virtual void OnPlay() {}
  virtual void OnStop(std::function<void()> completed) {
    if (completed) completed();
  }
  // The tween manager as the application's provider serves it now: an animation may play before the
  // provider it runs under is set.
  [[nodiscard]] std::shared_ptr<Engine::Tween::TweenManager> Tweens();

 private:
  void EnsureInit() {
    if (initialized_) return;
    initialized_ = true;
    Init();
  }

  Engine::Ui::Fresh<bool> initialized_ = false;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
};

class PositionMoverAnimation final : public ScriptableAnimation {
 public:
  static constexpr const char* kTypeName = "PositionMoverAnimation";
  PositionMoverAnimation() = default;
  PositionMoverAnimation(const PositionMoverAnimation&) = default;
  ~PositionMoverAnimation() override { sequence_.Kill(); }
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<PositionMoverAnimation>(*this);
  }
  void Read(const nlohmann::json& fields) override;

  float duration = 0.3f;

 protected:
  void Init() override;
  void OnPlay() override;
  void OnStop(std::function<void()> completed) override;

 private:
  std::vector<std::string> items_;
  Engine::Ui::Fresh<std::vector<TW::RH::Common::Vector2>> itemsPosition_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

class UIRotationMaskAnimation final : public ScriptableAnimation {
 public:
  static constexpr const char* kTypeName = "UIRotationMaskAnimation";
  static constexpr std::string_view PropertyName = "_MoveY";

  UIRotationMaskAnimation() = default;
  UIRotationMaskAnimation(const UIRotationMaskAnimation&) = default;
  ~UIRotationMaskAnimation() override { sequence_.Kill(); }
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<UIRotationMaskAnimation>(*this);
  }
  void Read(const nlohmann::json& fields) override;

  // The shared material it drives; none before Init or without an image.
  [[nodiscard]] const std::shared_ptr<Engine::Rendering::Material>& Material() const { return material_; }

  float startValue = 0.0f;
  float finishValue = 1.0f;
  float delay = 0.0f;
  float duration = 1.0f;

 protected:
  void Init() override;
  void OnPlay() override;
  void OnStop(std::function<void()> completed) override;

 private:
  Engine::Ui::Fresh<std::shared_ptr<Engine::Rendering::Material>> material_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

}  // namespace TW::RH::ScenicLogic::Common::Animation
