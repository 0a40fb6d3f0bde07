/*
 * Tweens one glow property on all the renderers from Start, and puts it back to rest when the
 * component is disabled or destroyed.
 */
#include "Demo/FuriousWerewolf_Death.h"

#include "CoreLogic/Container/IServiceProvider.h"

namespace TW::RH {

void FuriousWerewolf_Death::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void FuriousWerewolf_Death::Start() {
  if (!tweens_) return;
  glow_ = tweens_->To<float>([this] { return Glow(); }, [this](const float& value) { SetGlow(value); },
                             kGlowPeak, kGlowSeconds);
}

void FuriousWerewolf_Death::OnDisable() {
  // Stopped before the reset, or the tween's next step would overwrite the resting value.
  glow_.Kill();
  SetGlow(kGlowRest);
}

void FuriousWerewolf_Death::OnDestroy() {
  glow_.Kill();
  SetGlow(kGlowRest);
}

// Gives the tween its starting value from the first live renderer; with none, the resting glow
// stands in.
float FuriousWerewolf_Death::Glow() const {
  for (const auto& handle : renderer_)
    if (const auto* renderer = handle.Get()) return renderer->material.GetFloat(kGlowProperty);
  return kGlowRest;
}

void FuriousWerewolf_Death::SetGlow(float value) {
  for (const auto& handle : renderer_)
    if (auto* renderer = handle.Get()) renderer->material.SetFloat(kGlowProperty, value);
}

}  // namespace TW::RH
