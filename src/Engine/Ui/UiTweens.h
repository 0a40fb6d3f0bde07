// Tween shortcuts for interface elements: anchored moves, scale, z rotation, and the fades, tints,
// fills and slider values of their widgets. Each tween dies, without completing, when its element is
// freed. Run them on real time (SetUpdate(TimeKind::Real)) where a paused game must still animate.
#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"

namespace TW::RH::Engine::Ui {

using Engine::Tween::TweenManager;

Tween::Tween AnchorMove(TweenManager& tweens, Element& element, Common::Vector2 end, double seconds);
Tween::Tween AnchorMoveY(TweenManager& tweens, Element& element, float endY, double seconds);
Tween::Tween Scale(TweenManager& tweens, Element& element, Common::Vector3 end, double seconds);
Tween::Tween Scale(TweenManager& tweens, Element& element, float end, double seconds);
// Degrees about z.
Tween::Tween Rotate(TweenManager& tweens, Element& element, float endDegrees, double seconds);
Tween::Tween Fade(TweenManager& tweens, CanvasGroup& group, float endAlpha, double seconds);
// The graphic's alpha only; its tint stays.
Tween::Tween Fade(TweenManager& tweens, Graphic& graphic, float endAlpha, double seconds);
Tween::Tween Tint(TweenManager& tweens, Graphic& graphic, Color end, double seconds);
Tween::Tween Fill(TweenManager& tweens, Image& image, float endAmount, double seconds);
Tween::Tween SlideValue(TweenManager& tweens, Slider& slider, float endValue, double seconds);

}  // namespace TW::RH::Engine::Ui
