// The scale-and-fade entrance and exit of a window body, on real time so that it plays while the game is
// paused: the body grows from `startScale` to 1 while its group fades in, and shrinks back while it fades
// out. A new show or hide replaces the one running; the hide's callback runs once, when it has finished,
// and never after the animation (or the window that owns it) is gone.
#pragma once

#include <functional>

#include "Common/Json/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Fresh.h"

namespace TW::RH::ScenicLogic::Common::Animation {

class WindowFadeAnimation {
 public:
  float animationDuration = 0.15f;  // seconds, 0 to 0.5
  float startScale = 0.9f;          // 0 to 2

  // Template fields: "duration", "startScale".
  // Keys: ScenicLogic/Common/CommonFields.cpp
  static const Json::Fields<WindowFadeAnimation>& JsonFields();

  WindowFadeAnimation() = default;
  // A copy takes the settings, never the running tweens.
  WindowFadeAnimation(const WindowFadeAnimation&) = default;
  WindowFadeAnimation& operator=(const WindowFadeAnimation& other) {
    animationDuration = other.animationDuration;
    startScale = other.startScale;
    return *this;
  }
  ~WindowFadeAnimation() { Stop(); }

  void ProcessShow(Engine::Tween::TweenManager& tweens, Engine::Ui::CanvasGroup& group,
                   Engine::Ui::Element& target);
  // `completed` may be empty.
  void ProcessHide(Engine::Tween::TweenManager& tweens, Engine::Ui::CanvasGroup& group,
                   Engine::Ui::Element& target, std::function<void()> completed);
  // Stops the running show or hide without its callback.
  void Stop() { sequence_.Kill(false); }

 private:
  Engine::Ui::Fresh<Engine::Tween::Sequence> sequence_;
};

}  // namespace TW::RH::ScenicLogic::Common::Animation
