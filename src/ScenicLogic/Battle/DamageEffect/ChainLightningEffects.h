// The lightning effects: `Bolt` (the lightning of a struck enemy: each enemy within 5 units gets the
// model's hit again) and `PassiveBolt` (a bolt on its carrier with the model's `Multiplier`, and on each
// enemy within the model's `Radius` with `MultiplierRadius`). Once the "[FX]_ChainLightningStrike"
// visual has arrived, a probe sphere looks one physics step for the enemies around the carrier (the
// living ones, each once, the carrier itself left out, in order of entry); the chain then strikes them,
// each takes its hit when its line reaches it, and the effect ends when the chain calls back.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightning.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// The steps the two share, over the model class `M`.
class ChainLightningSearch {
 public:
  using EnemyList = std::vector<Engine::Handle<FX_ChainLightning::EnemyController>>;
  // The probe of `radius` around `carrier`; `found` gets the enemies one physics step of `timers` later
  // (nothing without them).
  void Start(Engine::Timers::TimerService* timers, Characters::CharacterController& carrier, float radius,
             std::function<void(EnemyList)> found);
  // Removes the probe and forgets the wait.
  void Stop();
  [[nodiscard]] Engine::GameObject* Probe() const { return scanEnemy_.Get(); }

 private:
  Engine::Handle<Engine::GameObject> scanEnemy_;
  TW::RH::Common::Reactive::Disposable wait_;
};

template <class M>
class ChainLightningEffect : public DamageEffectOf<M> {
 public:
  [[nodiscard]] std::string_view VisualEffectName() const override { return "[FX]_ChainLightningStrike"; }
  void Run(const SpawnPoint& spawnPoint, DamageEffect::ReturnAction returnAction) override {
    this->SpawnVisual(spawnPoint, std::move(returnAction), [this] { Started(); });
  }
  void Update() override {}
  void Finish() override {
    DamageEffect::Finish();
    search_.Stop();
    if (FX_ChainLightning* chain = chainLightning_.Get()) chain->Clear();
  }
  [[nodiscard]] FX_ChainLightning* Chain() const { return chainLightning_.Get(); }
  [[nodiscard]] const ChainLightningSearch& Search() const { return search_; }

 protected:
  ChainLightningEffect() = default;
  explicit ChainLightningEffect(const DamageEffectData& data) : DamageEffectOf<M>(data) {}

  [[nodiscard]] virtual float Radius(const M& model) const = 0;
  // Before the chain strikes: the carrier's own hit, where there is one.
  virtual void StrikeCarrier(const M& /*model*/,
                             CoreLogic::BattleLogic::IProjectileDamageReceiver& /*carrier*/) {}
  virtual void StrikeEnemy(const M& model, CoreLogic::BattleLogic::IProjectileDamageReceiver& enemy) = 0;

 private:
  void Started();
  void SetEnemyEffects(const ChainLightningSearch::EnemyList& enemies);

  Engine::Handle<FX_ChainLightning> chainLightning_;
  ChainLightningSearch search_;
};

class Bolt final : public ChainLightningEffect<CoreLogic::BattleLogic::ActiveEffects::BoltEffect> {
 public:
  static constexpr float SearchRadius = 5.0f;
  Bolt() = default;
  explicit Bolt(const DamageEffectData& data) : ChainLightningEffect(data) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::Bolt; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<Bolt>(data);
  }

 private:
  [[nodiscard]] float Radius(const CoreLogic::BattleLogic::ActiveEffects::BoltEffect&) const override {
    return SearchRadius;
  }
  void StrikeEnemy(const CoreLogic::BattleLogic::ActiveEffects::BoltEffect& model,
                   CoreLogic::BattleLogic::IProjectileDamageReceiver& enemy) override {
    model.Invoke(enemy);
  }
};

class PassiveBolt final
    : public ChainLightningEffect<CoreLogic::BattleLogic::ActiveEffects::PassiveBoltEffect> {
 public:
  using Model_ = CoreLogic::BattleLogic::ActiveEffects::PassiveBoltEffect;
  PassiveBolt() = default;
  explicit PassiveBolt(const DamageEffectData& data) : ChainLightningEffect(data) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::PassiveBolt; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<PassiveBolt>(data);
  }

 private:
  [[nodiscard]] float Radius(const Model_& model) const override { return model.Radius(); }
  void StrikeCarrier(const Model_& model,
                     CoreLogic::BattleLogic::IProjectileDamageReceiver& carrier) override {
    model.Invoke(carrier, model.Multiplier());
  }
  void StrikeEnemy(const Model_& model, CoreLogic::BattleLogic::IProjectileDamageReceiver& enemy) override {
    model.Invoke(enemy, model.MultiplierRadius());
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
