// The effects that burn, ice-bite or poison their carrier tick by tick: from the moment their visual
// arrives, every `Frequency` seconds the model deals one hit, and the tick whose added frequencies reach
// `Duration` (a sum of 32-bit floats, compared after each addition) is the last; then the effect reports
// its end. A poison or a passive burn applied again starts its count over; a burn or an ice bite ignores
// it. A model whose `Frequency` is 0 or less is reported to the log and ticks once a frame, each tick
// counting the frame's length, so it still ends after `Duration`.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace Timed = CoreLogic::BattleLogic::ActiveEffects;

// Arms the interval of `model`'s frequency (read now) on `effect`'s carrier; `tick` gets the seconds
// the tick counts.
[[nodiscard]] TW::RH::Common::Reactive::Disposable StartPeriodicTicks(const DamageEffect& effect,
                                                                      const Timed::TimedDamageEffect& model,
                                                                      std::function<void(float)> tick);

template <class M>
class PeriodicDamageEffect : public DamageEffectOf<M> {
 public:
  void Run(const SpawnPoint& spawnPoint, DamageEffect::ReturnAction returnAction) override {
    this->SpawnVisual(spawnPoint, std::move(returnAction), [this] {
      const auto model = this->Model();
      if (!model) return;
      time_ = 0.0f;
      this->durationSub_ = StartPeriodicTicks(*this, *model, [this](float seconds) { Tick(seconds); });
    });
  }
  // Seconds of ticks counted since the ticks began (or since the last restart).
  [[nodiscard]] float Elapsed() const { return time_; }

 protected:
  PeriodicDamageEffect() = default;
  explicit PeriodicDamageEffect(const DamageEffectData& data) : DamageEffectOf<M>(data) {}

  float time_ = 0.0f;

 private:
  void Tick(float seconds) {
    const auto model = this->Model();
    if (!model) return;
    model->Invoke();
    // The hit killed the carrier: its death has finished the effect.
    if (this->IsFinished()) return;
    time_ += seconds;
    if (time_ >= model->Duration()) this->InvokeReturnAction();
  }
};

// Burning (`Fire`).
class Blaze final : public PeriodicDamageEffect<Timed::FireEffect> {
 public:
  Blaze() = default;
  explicit Blaze(const DamageEffectData& data) : PeriodicDamageEffect(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "Blaze"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::Fire; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<Blaze>(data);
  }
  void Update() override {}
};

// The ice bite (`Ice`).
class Freeze final : public PeriodicDamageEffect<Timed::IceEffect> {
 public:
  Freeze() = default;
  explicit Freeze(const DamageEffectData& data) : PeriodicDamageEffect(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "Freeze"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::Ice; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<Freeze>(data);
  }
  void Update() override {}
};

class Poison final : public PeriodicDamageEffect<Timed::PoisonEffect> {
 public:
  Poison() = default;
  explicit Poison(const DamageEffectData& data) : PeriodicDamageEffect(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "Poison"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::Poison; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<Poison>(data);
  }
  void Update() override { time_ = 0.0f; }
};

// The passive burn: the burn's look, at the burn's place on the body.
class PassiveFire final : public PeriodicDamageEffect<Timed::PassiveFireEffect> {
 public:
  PassiveFire() = default;
  explicit PassiveFire(const DamageEffectData& data) : PeriodicDamageEffect(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "Blaze"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::PassiveFire; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<PassiveFire>(data);
  }
  void Update() override { time_ = 0.0f; }
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
