// The hero's shields: `Defence`, a shield of `Duration` seconds that comes back after every `Frequency`
// seconds down (one shield only when `Frequency` is -1), skipped while the hero is rising but keeping
// its rhythm; and `DefenceSingle`, one shield of `Duration` seconds, given after each revive. The model
// switches the hero's protection; these decide when, show the "DamageDefence" visual while the shield is
// up and play its dissolve (`ShieldDown`). Finished while the shield is up, `Defence` switches the
// protection off, so the hero is never left immune.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "Engine/Object.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// The shield's dissolve on its renderer's own material: "_DisolveValue" set to 5, then after 0.8 s
// tweened to 1 over 0.2 s, then after another 0.8 s to -1 over 0.2 s (2 s in all, whatever the
// shield's length). A material without the value is left alone.
class ShieldDown final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.DamageEffect.ShieldDown";
  static constexpr std::string_view propertyName = "_DisolveValue";

  // Keys: ScenicLogic/Battle/DamageEffect/DamageEffectFields.cpp
  static const Json::Fields<ShieldDown>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Initialize();
  void Activate();
  // Stops the animation where it is.
  void Deactivate();
  void OnDestroy() override { Deactivate(); }

  // The value drawn now; 0 without a renderer.
  [[nodiscard]] float Value() const;

 private:
  void TweenTo(float value, std::function<void()> then);

  Engine::Handle<Engine::Rendering::MeshRenderer> ps_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Sequence matTween_;
  bool isInit_ = false;
  bool materialHasProperty_ = false;
};

// What the two shields share: the visual, its dissolve, and switching the model's protection.
template <class M>
class ShieldEffectBase : public DamageEffectOf<M> {
 public:
  void Run(const SpawnPoint& spawnPoint, DamageEffect::ReturnAction returnAction) override {
    this->SpawnVisual(spawnPoint, std::move(returnAction), [this] {
      if (this->visualEffect_)
        shieldDown_ = Engine::Handle<ShieldDown>(
            this->visualEffect_->GetGameObject().template GetComponentInChildren<ShieldDown>(true));
      On();
    });
  }
  void Update() override {}
  // The shield is up (between `On` and `Off`).
  [[nodiscard]] bool IsUp() const { return isUp_; }

 protected:
  ShieldEffectBase() = default;
  explicit ShieldEffectBase(const DamageEffectData& data) : DamageEffectOf<M>(data) {}

  virtual void On() = 0;
  virtual void Off() = 0;

  // Protection on, visual shown, dissolve played; `Off` after `Duration`.
  void ShieldUp(M& model) {
    model.DefenceStart();
    isUp_ = true;
    ShowVisual(true);
    if (ShieldDown* down = shieldDown_.Get()) down->Activate();
  }
  void ArmOff(M& model) {
    if (const auto timers = this->Timers())
      this->durationSub_ = timers->After(model.Duration(), Engine::Tasks::TimeKind::Game, [this] { Off(); });
  }
  // Dissolve stopped, protection off, visual hidden.
  void ShieldOff(M& model) {
    if (ShieldDown* down = shieldDown_.Get()) down->Deactivate();
    model.DefenceComplete();
    isUp_ = false;
    ShowVisual(false);
  }
  void ShowVisual(bool shown) {
    if (this->visualEffect_) this->visualEffect_->GetGameObject().SetActive(shown);
  }

  Engine::Handle<ShieldDown> shieldDown_;
  bool isUp_ = false;
};

class Defence final : public ShieldEffectBase<CoreLogic::BattleLogic::ActiveEffects::DefenceEffect> {
 public:
  Defence() = default;
  explicit Defence(const DamageEffectData& data) : ShieldEffectBase(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "DamageDefence"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::DamageDefence; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<Defence>(data);
  }
  // Also switches the protection off when the shield is up.
  void Finish() override;

 private:
  void On() override;
  void Off() override;
};

class DefenceSingle final
    : public ShieldEffectBase<CoreLogic::BattleLogic::ActiveEffects::DefenceSingleEffect> {
 public:
  DefenceSingle() = default;
  explicit DefenceSingle(const DamageEffectData& data) : ShieldEffectBase(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "DamageDefence"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::DamageDefenceSingle; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<DefenceSingle>(data);
  }

 private:
  void On() override;
  void Off() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
