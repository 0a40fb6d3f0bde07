/*
 * Plays the angel's appearance and disappearance by switching three effect objects and tweening
 * one material property across her renderers. AngelStart and AngelEnd each swap effects at once,
 * start a fade and leave the later swap to a game-time timer. Both share a single tween slot and a
 * single timer slot.
 */
#include "Demo/AngelTestFX.h"

#include "CoreLogic/Container/IServiceProvider.h"

namespace TW::RH {

namespace {

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void AngelTestFX::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void AngelTestFX::Start() {
  SetActive(AngelStartPS, false);
  SetActive(AngelIdlePS, false);
  SetActive(AngelEndPS, false);
}

void AngelTestFX::OnDestroy() {
  // The tween and the timer both call back into this object, so they are stopped before it goes.
  fade_.Kill();
  switch_.Dispose();
}

void AngelTestFX::AngelStart() {
  SetActive(AngelStartPS, true);
  FadeTo(1.0f, kStartFadeSeconds);
  // Without a timer service the start effect stays on and the idle effect is not shown.
  if (!timers_) return;
  switch_ = timers_->After(kStartSwitchSeconds, Engine::Tasks::TimeKind::Game, [this] {
    SetActive(AngelStartPS, false);
    SetActive(AngelIdlePS, true);
  });
}

void AngelTestFX::AngelEnd() {
  SetActive(AngelIdlePS, false);
  SetActive(AngelEndPS, true);
  FadeTo(0.0f, kEndFadeSeconds);
  if (!timers_) return;
  switch_ = timers_->After(kEndEffectSeconds, Engine::Tasks::TimeKind::Game,
                           [this] { SetActive(AngelEndPS, false); });
}

// Reads the first renderer still alive, or 0 when there is none; SetFade writes to all of them.
float AngelTestFX::Fade() const {
  for (const auto& handle : SkinMeshRend)
    if (const auto* renderer = handle.Get()) return renderer->material.GetFloat(kFadeProperty);
  return 0.0f;
}

void AngelTestFX::SetFade(float value) {
  for (const auto& handle : SkinMeshRend)
    if (auto* renderer = handle.Get()) renderer->material.SetFloat(kFadeProperty, value);
}

void AngelTestFX::FadeTo(float value, double seconds) {
  // The old tween is stopped first so that two never write the property together. The new one
  // starts from the value drawn now, so an end called in mid-fade continues from there without a
  // jump.
  fade_.Kill();
  if (!tweens_) {
    SetFade(value);
    return;
  }
  fade_ =
      tweens_->To<float>([this] { return Fade(); }, [this](const float& v) { SetFade(v); }, value, seconds);
}

}  // namespace TW::RH
