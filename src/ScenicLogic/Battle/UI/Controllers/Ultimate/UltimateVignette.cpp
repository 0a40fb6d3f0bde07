/*
 * Fades a graphic of the interface tree to activeAlpha_ or to zero, with one fade at a time. The
 * services must be injected before OnAwake, which subscribes the two handlers, while the graphic
 * is looked up at its first use.
 */
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateVignette.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

void UltimateVignette::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void UltimateVignette::OnAwake() {
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&UltimateVignette::OnStartUltimateAbility>(this);
  eventManager_->SubscribeTo<&UltimateVignette::OnStopUltimateAbility>(this);
}

Engine::Ui::Graphic* UltimateVignette::Vignette() {
  // An expired token covers both the first call and an element that has been destroyed, so a
  // rebuilt one is found again by its path.
  if (life_.expired()) {
    element_ = ui_ ? ui_->Find(vignettePath_) : nullptr;
    if (element_ == nullptr) return nullptr;
    life_ = element_->LifeToken();
  }
  return element_->Get<Engine::Ui::Graphic>();
}

void UltimateVignette::Animation(bool active) {
  Engine::Ui::Graphic* vignette = Vignette();
  if (vignette == nullptr || !tweens_) return;
  // Ends a fade still under way, or two would drive the same graphic.
  fade_.Kill();
  fade_ = Engine::Ui::Fade(*tweens_, *vignette, active ? activeAlpha_ : 0.0f, duration_);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
