/*
 * Builds tweens that drive one property of an interface element or of a widget on it. The
 * functions pass a getter, a setter, an end value and a duration to On, which hands them to the
 * tween manager and ties the tween to the owning element's life token. Nothing is stored here: the
 * returned tween is the caller's handle.
 */
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;
using Common::Vector3;

namespace {

// Pointers captured by the getter and setter stay valid while the element lives; the target check runs
// before every step.
template <class T, class Get, class Set>
Tween::Tween On(TweenManager& tweens, const Element& owner, Get get, Set set, T end, double seconds) {
  // The lambdas are copied into the std::function objects, so they may hold pointers but no
  // references to locals of the caller.
  return tweens.To<T>(std::function<T()>(get), std::function<void(const T&)>(set), end, seconds)
      .SetTarget(owner.LifeToken());
}

}  // namespace

Tween::Tween AnchorMove(TweenManager& tweens, Element& element, Vector2 end, double seconds) {
  return On<Vector2>(
      tweens, element, [e = &element] { return e->AnchoredPosition(); },
      [e = &element](const Vector2& v) { e->SetAnchoredPosition(v); }, end, seconds);
}

Tween::Tween AnchorMoveY(TweenManager& tweens, Element& element, float endY, double seconds) {
  return On<float>(
      tweens, element, [e = &element] { return e->AnchoredPosition().y; },
      [e = &element](const float& y) {
        // x is read again at each step, so a separate change of x survives: if x went from 10 to
        // 40 meanwhile, this writes {40, y}.
        e->SetAnchoredPosition({e->AnchoredPosition().x, y});
      },
      endY, seconds);
}

Tween::Tween Scale(TweenManager& tweens, Element& element, Vector3 end, double seconds) {
  return On<Vector3>(
      tweens, element, [e = &element] { return e->LocalScale(); },
      [e = &element](const Vector3& v) { e->SetLocalScale(v); }, end, seconds);
}

Tween::Tween Scale(TweenManager& tweens, Element& element, float end, double seconds) {
  return Scale(tweens, element, Vector3{end}, seconds);
}

Tween::Tween Rotate(TweenManager& tweens, Element& element, float endDegrees, double seconds) {
  return On<float>(
      tweens, element, [e = &element] { return e->Rotation(); },
      [e = &element](const float& d) { e->SetRotation(d); }, endDegrees, seconds);
}

// The token is that of the owning element, not of the group, so the group must stay on its element
// while the tween runs. The same holds for the graphic, image and slider tweens below.
Tween::Tween Fade(TweenManager& tweens, CanvasGroup& group, float endAlpha, double seconds) {
  return On<float>(
      tweens, group.Owner(), [g = &group] { return g->Alpha(); },
      [g = &group](const float& a) { g->SetAlpha(a); }, endAlpha, seconds);
}

Tween::Tween Fade(TweenManager& tweens, Graphic& graphic, float endAlpha, double seconds) {
  return On<float>(
      tweens, graphic.Owner(), [g = &graphic] { return g->Alpha(); },
      [g = &graphic](const float& a) { g->SetAlpha(a); }, endAlpha, seconds);
}

Tween::Tween Tint(TweenManager& tweens, Graphic& graphic, Color end, double seconds) {
  return On<Color>(
      tweens, graphic.Owner(), [g = &graphic] { return g->GetColor(); },
      [g = &graphic](const Color& c) { g->SetColor(c); }, end, seconds);
}

Tween::Tween Fill(TweenManager& tweens, Image& image, float endAmount, double seconds) {
  return On<float>(
      tweens, image.Owner(), [i = &image] { return i->FillAmount(); },
      [i = &image](const float& f) { i->SetFillAmount(f); }, endAmount, seconds);
}

// Steps go through SetValue, so whatever it does on a change happens during the slide, not just at
// its end.
Tween::Tween SlideValue(TweenManager& tweens, Slider& slider, float endValue, double seconds) {
  return On<float>(
      tweens, slider.Owner(), [s = &slider] { return s->Value(); },
      [s = &slider](const float& v) { s->SetValue(v); }, endValue, seconds);
}

}  // namespace TW::RH::Engine::Ui
