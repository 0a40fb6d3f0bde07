// Opacity tweens of interface groups and texts: a fade in from nothing, and an endless glow that runs
// on real time so it keeps pulsing while the game is paused.
#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Common {

struct TweenExtensions {
  // Sets the group's opacity to 0 and tweens it to 1 over `duration` seconds.
  static Engine::Tween::Tween FadeIn(Engine::Tween::TweenManager& tweens, Engine::Ui::CanvasGroup& group,
                                     double duration) {
    group.SetAlpha(0.0f);
    return Engine::Ui::Fade(tweens, group, 1.0f, duration);
  }

  // From `minValue` to `maxValue` over `period` seconds and back, for ever; the tween ends with the text's
  // element. The caller kills the returned tween before it glows the text again.
  static Engine::Tween::Tween BeginGlowTween(Engine::Tween::TweenManager& tweens, Engine::Ui::Text& text,
                                             double period, float minValue, float maxValue) {
    text.SetAlpha(minValue);
    Engine::Tween::Tween glow = Engine::Ui::Fade(tweens, text, maxValue, period);
    glow.SetLoops(-1, Engine::Tween::LoopType::Yoyo).SetUpdate(Engine::Tasks::TimeKind::Real);
    return glow;
  }
};

}  // namespace TW::RH::ScenicLogic::Common
