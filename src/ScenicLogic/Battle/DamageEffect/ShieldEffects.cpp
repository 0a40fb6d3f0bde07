/*
 * Runs the hero's shields as a chain of one-shot timers: On raises the shield and arms Off, and
 * Off lowers it and then either arms the next On or reports the end. Both timers are kept in
 * durationSub_. Alongside, ShieldDown animates one material value with tween sequences, started
 * when a shield goes up and killed when it comes down.
 */
#include "ScenicLogic/Battle/DamageEffect/ShieldEffects.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace {

constexpr float kDissolveStart = 5.0f;
constexpr float kDissolveMiddle = 1.0f;
constexpr float kDissolveEnd = -1.0f;
constexpr double kDissolveWait = 0.8;
constexpr double kDissolveStep = 0.2;

}  // namespace

void ShieldDown::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ShieldDown::Initialize() {
  if (isInit_) return;
  isInit_ = true;
  const Engine::Rendering::MeshRenderer* renderer = ps_.Get();
  // Checked once and remembered: without a renderer or the property at this moment, later
  // activations do nothing.
  materialHasProperty_ = renderer != nullptr && renderer->material.HasProperty(propertyName);
}

float ShieldDown::Value() const {
  const Engine::Rendering::MeshRenderer* renderer = ps_.Get();
  return renderer != nullptr ? renderer->material.GetFloat(propertyName) : 0.0f;
}

void ShieldDown::Activate() {
  Initialize();
  if (!materialHasProperty_) return;
  // Ends a sequence left from an earlier activation, so that two never write the value together.
  Deactivate();
  if (Engine::Rendering::MeshRenderer* renderer = ps_.Get())
    renderer->material.SetFloat(propertyName, kDissolveStart);
  TweenTo(kDissolveMiddle, [this] { TweenTo(kDissolveEnd, nullptr); });
}

void ShieldDown::TweenTo(float value, std::function<void()> then) {
  if (!tweens_) return;
  // The closures hold a handle and look it up on each call, so a renderer destroyed in mid-tween
  // reads as 0 and is not written.
  const Engine::Handle<Engine::Rendering::MeshRenderer> renderer = ps_;
  Engine::Tween::Tween step = tweens_->To<float>(
      [renderer] {
        return renderer.Get() != nullptr ? renderer.Get()->material.GetFloat(propertyName) : 0.0f;
      },
      [renderer](const float& v) {
        if (Engine::Rendering::MeshRenderer* target = renderer.Get())
          target->material.SetFloat(propertyName, v);
      },
      value, kDissolveStep);
  matTween_ = tweens_->CreateSequence();
  matTween_.AppendInterval(kDissolveWait).Append(step);
  if (then) matTween_.AppendCallback(std::move(then));
  matTween_.SetLink(DestroyCancellationToken());
}

void ShieldDown::Deactivate() {
  matTween_.Kill(false);
  matTween_ = {};
}

void Defence::On() {
  const auto model = Model();
  if (!model) return;
  // A refused shield still arms Off, which keeps the rhythm: with a Duration of 3 and a Frequency
  // of 10, the next try comes 13 s later either way.
  if (model->CanDefence()) ShieldUp(*model);
  ArmOff(*model);
}

void Defence::Off() {
  const auto model = Model();
  if (!model) return;
  ShieldOff(*model);
  if (model->Frequency() == -1.0f) {
    InvokeReturnAction();
    return;
  }
  if (const auto timers = Timers())
    durationSub_ = timers->After(model->Frequency(), Engine::Tasks::TimeKind::Game, [this] { On(); });
}

void Defence::Finish() {
  // A shield cut short must not leave the hero immune.
  if (isUp_) {
    // Off has already cleared isUp_ when it ran first, so DefenceComplete is not called twice for
    // one shield.
    if (const auto model = Model()) ShieldOff(*model);
  }
  DamageEffect::Finish();
}

void DefenceSingle::On() {
  const auto model = Model();
  if (!model) return;
  ShieldUp(*model);
  ArmOff(*model);
}

void DefenceSingle::Off() {
  const auto model = Model();
  if (!model) return;
  ShieldOff(*model);
  InvokeReturnAction();
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
