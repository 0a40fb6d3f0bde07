// A deterministic stand-in for the presentation side that times timed effects: it follows one character
// as the character's view does (EffectAdded, EffectUpdated, EffectResetting, death), runs at most one view
// per kind, and calls the models' operations at the times their parameters give, on a clock advanced in
// fixed steps. Tests never wait: they call Advance.
#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Characters/Character.h"

namespace TW::RH::Tests::Battle {

class TestEffectDriver {
 public:
  using ActiveEffect = CoreLogic::BattleLogic::ActiveEffects::ActiveEffect;
  using Kind = CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;

  explicit TestEffectDriver(CoreLogic::Characters::Character& character) {
    added_ = character.EffectAdded().Connect([this](const std::shared_ptr<ActiveEffect>& e) { OnAdded(e); });
    updated_ =
        character.EffectUpdated().Connect([this](const std::shared_ptr<ActiveEffect>& e) { Update(e); });
    // The character completes every model itself; the views only stop.
    resetting_ = character.EffectResetting().Connect([this] { StopAll(); });
    died_ = character.BaseHealthCharacteristic()->Died().Connect(
        [this](CoreLogic::BattleLogic::HitType, const CoreLogic::BattleLogic::HitInfo&) { StopAll(); });
  }

  // Moves the clock on by `seconds` in steps of `step`.
  void Advance(float seconds, float step = 0.05f) {
    const int steps = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < steps; ++i) {
      now_ += step;
      // A copy: a view that ends, or an effect it deals, may change the running views.
      auto running = views_;
      for (auto& [kind, view] : running) {
        // Stepping may end every view (the character dies of a tick): finish only what still runs.
        if (views_.contains(kind) && view->Step(now_) && views_.contains(kind)) Finish(kind);
      }
    }
  }

  [[nodiscard]] bool IsRunning(Kind kind) const { return views_.contains(kind); }
  [[nodiscard]] float Now() const { return now_; }

 private:
  static constexpr float kEpsilon = 1e-3f;

  struct View {
    virtual ~View() = default;
    // Returns true when the view's own timing has ended.
    virtual bool Step(float now) = 0;
    virtual void Update(const std::shared_ptr<ActiveEffect>&) {}
    virtual void Stop() {}
  };

  // A tick every Frequency seconds; ends after the tick at which the elapsed time reaches Duration.
  struct TickView : View {
    TickView(std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::TimedDamageEffect> e, float now)
        : effect(std::move(e)), nextTick(now + effect->Frequency()) {}
    bool Step(float now) override {
      if (now + kEpsilon < nextTick) return false;
      effect->Invoke();
      elapsed += effect->Frequency();
      nextTick += effect->Frequency();
      return elapsed + kEpsilon >= effect->Duration();
    }
    void Update(const std::shared_ptr<ActiveEffect>&) override { elapsed = 0; }
    std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::TimedDamageEffect> effect;
    float nextTick;
    float elapsed = 0;
  };

  // A shield of Duration, then a pause of Frequency; a Frequency of -1 ends after the first shield.
  struct ShieldView : View {
    ShieldView(std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::DefenceEffect> e, float now)
        : effect(std::move(e)), phaseEnd(now) {}
    bool Step(float now) override {
      if (now + kEpsilon < phaseEnd) return false;
      if (!shielded) {
        if (!effect->CanDefence()) return false;
        effect->DefenceStart();
        shielded = true;
        phaseEnd = now + effect->Duration();
        return false;
      }
      effect->DefenceComplete();
      shielded = false;
      if (effect->Frequency() == -1.0f) return true;
      phaseEnd = now + effect->Frequency();
      return false;
    }
    std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::DefenceEffect> effect;
    float phaseEnd;
    bool shielded = false;
  };

  struct SingleShieldView : View {
    SingleShieldView(std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::DefenceSingleEffect> e, float now)
        : effect(std::move(e)), end(now + effect->Duration()) {
      effect->DefenceStart();
    }
    bool Step(float now) override {
      if (now + kEpsilon < end) return false;
      effect->DefenceComplete();
      return true;
    }
    std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::DefenceSingleEffect> effect;
    float end;
  };

  // Frozen after Delay for Duration, then held DefenceDuration more.
  struct FreezeView : View {
    FreezeView(std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::PassiveFreezeEffect> e, float now)
        : effect(std::move(e)), next(now + effect->Delay()) {}
    bool Step(float now) override {
      if (now + kEpsilon < next) return false;
      switch (phase++) {
        case 0:
          effect->Start();
          next = now + effect->Duration();
          return false;
        case 1:
          effect->Freeze();
          next = now + effect->DefenceDuration();
          return false;
        default:
          return true;
      }
    }
    std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::PassiveFreezeEffect> effect;
    float next;
    int phase = 0;
  };

  // No timing: the receiver's projectiles slow by the first slow's multiplier per slow held.
  struct SlowView : View {
    explicit SlowView(std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::SlowProjectile> e)
        : effect(std::move(e)) {
      Multiply();
    }
    bool Step(float) override { return false; }
    void Update(const std::shared_ptr<ActiveEffect>&) override { Multiply(); }
    void Stop() override {
      if (const auto& damage = effect->ProjectileDamageCharacteristic()) damage->SpeedMultiplier /= factor;
    }
    void Multiply() {
      if (const auto& damage = effect->ProjectileDamageCharacteristic()) {
        damage->SpeedMultiplier *= effect->Multiplier();
        factor *= effect->Multiplier();
      }
    }
    std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::SlowProjectile> effect;
    float factor = 1.0f;
  };

  // The kinds whose drivers act on outside events (deaths, visuals, stage loads): held, not timed.
  struct IdleView : View {
    bool Step(float) override { return false; }
  };

  void OnAdded(const std::shared_ptr<ActiveEffect>& effect) {
    if (views_.contains(effect->Kind())) return Update(effect);
    namespace AE = CoreLogic::BattleLogic::ActiveEffects;
    std::unique_ptr<View> view;
    if (auto timed = std::dynamic_pointer_cast<AE::TimedDamageEffect>(effect)) {
      view = std::make_unique<TickView>(std::move(timed), now_);
    } else if (auto shield = std::dynamic_pointer_cast<AE::DefenceEffect>(effect)) {
      view = std::make_unique<ShieldView>(std::move(shield), now_);
    } else if (auto single = std::dynamic_pointer_cast<AE::DefenceSingleEffect>(effect)) {
      view = std::make_unique<SingleShieldView>(std::move(single), now_);
    } else if (auto freeze = std::dynamic_pointer_cast<AE::PassiveFreezeEffect>(effect)) {
      view = std::make_unique<FreezeView>(std::move(freeze), now_);
    } else if (auto slow = std::dynamic_pointer_cast<AE::SlowProjectile>(effect)) {
      view = std::make_unique<SlowView>(std::move(slow));
    } else {
      view = std::make_unique<IdleView>();
    }
    models_[effect->Kind()] = effect;
    views_[effect->Kind()] = std::shared_ptr<View>(std::move(view));
  }

  void Update(const std::shared_ptr<ActiveEffect>& effect) {
    if (const auto it = views_.find(effect->Kind()); it != views_.end()) it->second->Update(effect);
  }

  // The view's timing ended: it stops and completes its model.
  void Finish(Kind kind) {
    const auto view = views_.at(kind);
    const auto model = models_.at(kind);
    views_.erase(kind);
    models_.erase(kind);
    view->Stop();
    model->Complete();
  }

  void StopAll() {
    auto views = std::move(views_);
    views_.clear();
    models_.clear();
    for (auto& [kind, view] : views) view->Stop();
  }

  float now_ = 0.0f;
  std::map<Kind, std::shared_ptr<View>> views_;
  std::map<Kind, std::shared_ptr<ActiveEffect>> models_;
  TW::RH::Common::Connection added_;
  TW::RH::Common::Connection updated_;
  TW::RH::Common::Connection resetting_;
  TW::RH::Common::Connection died_;
};

}  // namespace TW::RH::Tests::Battle
