/*
 * Shrinks an image while it is pressed and brings it back on release. OnAttached records the scale
 * at rest, and TweenTo animates a factor of it. Press and release first ask CanSqueeze, which the
 * two variants at the end answer from a button or from a named object. All movements share one
 * tween handle, so the running one is killed before the next starts.
 */
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Meta {

ButtonSqueezeAnimationOnClick::~ButtonSqueezeAnimationOnClick() {
  squeezeTween_.Kill(false);
}

// Brings template values into range: a scale of 1.5 becomes 1, a duration of 2 seconds becomes
// 0.4.
void ButtonSqueezeAnimationOnClick::AfterJsonRead() {
  squeezedScale_ = std::clamp(squeezedScale_, 0.0f, 1.0f);
  squeezeAnimationDuration_ = std::clamp(squeezeAnimationDuration_, 0.0f, 0.4f);
  unSqueezeAnimationDuration_ = std::clamp(unSqueezeAnimationDuration_, 0.0f, 0.4f);
}

void ButtonSqueezeAnimationOnClick::OnAttached() {
  defaultScale_ = Owner().LocalScale();
  Init();
}

Engine::Ui::Element* ButtonSqueezeAnimationOnClick::Image() const {
  return ScenicLogic::Common::UI::ElementAt(Owner(), image_);
}

void ButtonSqueezeAnimationOnClick::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ButtonSqueezeAnimationOnClick::TweenTo(float factor, float seconds) {
  Engine::Ui::Element* image = Image();
  if (image == nullptr) return;
  // The tween service is fetched on first need, through InjectServices; if there is still none,
  // the scale stays unchanged.
  if (!tweens_) Injection::ScenicInjector::Inject(*this);
  if (!tweens_) return;
  const Vector3 rest = defaultScale_;
  squeezeTween_ = tweens_
                      ->To<float>([image] { return image->LocalScale().x; },
                                  [image, rest](const float& value) { image->SetLocalScale(rest * value); },
                                  factor, seconds)
                      .SetTarget(image->LifeToken())
                      .SetUpdate(Engine::Tasks::TimeKind::Real);
}

bool ButtonSqueezeAnimationOnClick::OnPointerDown(Engine::Ui::PointerEvent& /*event*/) {
  // Sent before the check, so listeners hear of presses that cause no squeeze.
  OnPointerDownEvent.Emit();
  if (CanSqueeze()) {
    squeezeTween_.Kill(true);
    TweenTo(squeezedScale_, squeezeAnimationDuration_);
  }
  return false;
}

bool ButtonSqueezeAnimationOnClick::OnPointerUp(Engine::Ui::PointerEvent& /*event*/) {
  OnPointerUpEvent.Emit();
  if (CanSqueeze()) {
    squeezeTween_.Kill(true);
    TweenTo(1.0f, unSqueezeAnimationDuration_);
  }
  return false;
}

// Does not ask CanSqueeze, so the image also returns when its button was disabled during the
// press.
void ButtonSqueezeAnimationOnClick::ResetState() {
  squeezeTween_.Kill(false);
  TweenTo(1.0f, unSqueezeAnimationDuration_);
}

void ButtonSqueezeAnimationOnClickButton::Init() {
  button_ = Owner().Get<Engine::Ui::Button>();
}

bool ButtonSqueezeAnimationOnClickButton::CanSqueeze() const {
  return button_ == nullptr || button_->Interactable();
}

bool ButtonSqueezeAnimationOnClickObject::CanSqueeze() const {
  // Looked up at each press or release; an unnamed or unfound object does not prevent the squeeze.
  const Engine::Ui::Element* object = object_.empty() ? nullptr : Owner().Find(object_);
  return object == nullptr || object->ActiveSelf();
}

}  // namespace TW::RH::ScenicLogic::Meta
