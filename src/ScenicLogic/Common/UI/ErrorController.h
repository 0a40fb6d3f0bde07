// A short error toast: fades in, rises moveDistance canvas units over errorTime seconds and fades out
// over the last fadeTime, on the game's scaled time; then it is hidden and put back. A call while the
// toast plays is ignored; the one animation is built at the first call and replayed from the start.
// Put it beside the toast's Canvas and CanvasGroup; from its creation the toast is hidden.
//   {"type": "ErrorController", "errorTime": 0.8, "fadeTime": 0.2, "moveDistance": 200}
#pragma once

#include <memory>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Ui {
class Canvas;
class CanvasGroup;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Common::UI {

class ErrorController : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ErrorController";
  ErrorController() = default;
  // A copy builds its own toast animation.
  ErrorController(const ErrorController&) = default;
  ~ErrorController() override { tween_.Kill(); }
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<ErrorController>(*this);
  }

  // Takes the tweens and hides the toast: canvas off, transparent.
  void OnAttached() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void ShowError();
  // Transparent, back at its resting place, canvas off.
  void CleanUpAfterAnimation();
  [[nodiscard]] bool IsPlaying() const { return tween_.IsPlaying(); }

  // Keys: ScenicLogic/Common/UI/UIFields.cpp
  static const Json::Fields<ErrorController>& JsonFields();

  float errorTime = 0.8f;
  float fadeTime = 0.2f;
  float moveDistance = 200.0f;

 protected:
  // The clock the toast plays on.
  [[nodiscard]] virtual Engine::Tasks::TimeKind Clock() const { return Engine::Tasks::TimeKind::Game; }

 private:
  [[nodiscard]] Engine::Ui::Canvas* Canvas() const;
  [[nodiscard]] Engine::Ui::CanvasGroup* CanvasGroup() const;

  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> tween_;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> defaultAnchoredPos_{};
};

// The error hint of a window that pauses the game: the same toast, on real time, so that it plays.
//   {"type": "RewardErrorController", "errorTime": 0.8, "fadeTime": 0.2, "moveDistance": 60}
class RewardErrorController final : public ErrorController {
 public:
  static constexpr const char* kTypeName = "RewardErrorController";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<RewardErrorController>(*this);
  }

 protected:
  [[nodiscard]] Engine::Tasks::TimeKind Clock() const override { return Engine::Tasks::TimeKind::Real; }
};

}  // namespace TW::RH::ScenicLogic::Common::UI
