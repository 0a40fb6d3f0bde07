/*
 * Two widget animations built on tween sequences: one moves items between the zero anchor and
 * their laid-out positions, the other drives a float on an image's material. Init must run before
 * OnPlay, since it records the positions and the material that playing uses. Each play or stop
 * kills the previous sequence first, so two runs never compete for the same values.
 */
#include "ScenicLogic/Common/Animation/ScriptableAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Common::Animation {

void ScriptableAnimation::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

std::shared_ptr<Engine::Tween::TweenManager> ScriptableAnimation::Tweens() {
  // Injection is requested on each call, not once at start, so the manager is found even if
  // services become available late. The result can still be null, which callers check.
  Injection::ScenicInjector::Inject(*this);
  return tweens_;
}

void PositionMoverAnimation::Init() {
  itemsPosition_.clear();
  for (const std::string& path : items_) {
    const Engine::Ui::Element* item = UI::ElementAt(Owner(), path);
    // A missing item still gets an entry, because OnPlay pairs `items_` and `itemsPosition_` by
    // index.
    itemsPosition_.push_back(item ? item->AnchoredPosition() : TW::RH::Common::Vector2{0.0f});
  }
}

void PositionMoverAnimation::OnPlay() {
  sequence_.Kill();
  const auto tweens = Tweens();
  if (!tweens) return;
  sequence_ = tweens->CreateSequence();
  for (size_t i = 0; i < items_.size(); ++i) {
    Engine::Ui::Element* item = UI::ElementAt(Owner(), items_[i]);
    if (item == nullptr) continue;
    item->SetAnchoredPosition(TW::RH::Common::Vector2{0.0f});
    // Every move is inserted at time 0, so all items travel together. One laid out at (120, 0)
    // jumps to (0, 0) and is back at (120, 0) after `duration`.
    sequence_.Insert(0.0, Engine::Ui::AnchorMove(*tweens, *item, itemsPosition_[i], duration));
  }
}

void PositionMoverAnimation::OnStop(std::function<void()> completed) {
  sequence_.Kill();
  const auto tweens = Tweens();
  if (!tweens) {
    // With no tweens the items stay where they are, but the callback still runs so that a waiting
    // caller can go on.
    if (completed) completed();
    return;
  }
  sequence_ = tweens->CreateSequence();
  for (const std::string& path : items_)
    if (Engine::Ui::Element* item = UI::ElementAt(Owner(), path))
      sequence_.Insert(0.0, Engine::Ui::AnchorMove(*tweens, *item, TW::RH::Common::Vector2{0.0f}, duration));
  if (completed) sequence_.OnComplete(std::move(completed));
}

void UIRotationMaskAnimation::Init() {
  auto* image = Owner().Get<Engine::Ui::Image>();
  if (image == nullptr) return;
  // The image's own material, shared: an image without one gets one that its copies will share.
  if (!image->Material()) image->SetMaterial(std::make_shared<Engine::Rendering::Material>());
  // Other images that share this material show the animated value too.
  material_ = image->Material();
}

void UIRotationMaskAnimation::OnPlay() {
  if (!material_) return;
  // Set ahead of the sequence, so the start value already shows during the delay, and also when
  // there is no tween manager.
  material_->SetFloat(PropertyName, startValue);
  sequence_.Kill();
  const auto tweens = Tweens();
  if (!tweens) return;
  // The callbacks capture the material, not the widget, so it stays alive as long as they do.
  std::shared_ptr<Engine::Rendering::Material> material = material_;
  sequence_ = tweens->CreateSequence();
  sequence_.SetUpdate(Engine::Tasks::TimeKind::Real);
  sequence_.AppendInterval(delay);
  sequence_.Append(tweens->To<float>(
      [material] { return material->GetFloat(PropertyName); },
      [material](const float& value) { material->SetFloat(PropertyName, value); }, finishValue, duration));
}

void UIRotationMaskAnimation::OnStop(std::function<void()> completed) {
  sequence_.Kill();
  // Stopping has no reverse motion: the value snaps back and the callback runs before this method
  // returns.
  if (material_) material_->SetFloat(PropertyName, startValue);
  if (completed) completed();
}

}  // namespace TW::RH::ScenicLogic::Common::Animation
