// Effects that call fighters for the hero through the environment-effect spawner. While
// `SummonOneEyeBatEffect` runs, each time any enemy takes damage that is not ability damage it rolls
// the battle's generator: at 0.2 or below a bat ("Clone_01" to "Clone_05", in turn) comes near the
// carrier one second later for the model's `Duration`; at least 0.1 s between two, and after the fifth a
// rest of 10 s. `SummonShadowCloneEffect` rolls once when its carrier dies: at 0.5 or below a
// "ShadowClone" comes where the carrier stood. Both announce the summon with "[FX]_ShadowClone_Summon"
// half a second after the roll and again half a second before it goes. Their fighters hit through the
// model, with Ability hits, which summon nothing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Reactive/Disposable.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class SummonOneEyeBatEffect final
    : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::SummonOneEyeBat> {
 public:
  static constexpr double Chance = 0.2;
  static constexpr float SpawnDelay = 1.0f;
  static constexpr int SpawnRadius = 5;
  static constexpr double Cooldown = 10.0;
  static constexpr double SeriesGap = 0.1;
  static constexpr float SpawnFXDelay = 0.5f;
  static constexpr float DespawnFXDelay = 0.5f;
  static constexpr std::string_view SpawnFX = "[FX]_ShadowClone_Summon";
  static constexpr std::array<std::string_view, 5> VisualEffects{"Clone_01", "Clone_02", "Clone_03",
                                                                 "Clone_04", "Clone_05"};

  SummonOneEyeBatEffect() = default;
  explicit SummonOneEyeBatEffect(const DamageEffectData& data) : DamageEffectOf(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return {}; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::SummonOneEyeBat; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<SummonOneEyeBatEffect>(data);
  }

  // Listens to the enemies' damage (nothing without a bus).
  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}
  void Finish() override;

  void EnemyReceivedDamageEvent_Handle(const Entities::Enemies::EnemyReceivedDamageEvent& event);
  void StartEffect();

  [[nodiscard]] bool IsCooldown() const { return isCooldown_; }
  [[nodiscard]] const std::vector<std::string>& SpawnedEffects() const { return spawnedEffects_; }

 private:
  // The bus's receiver of the damage records; the effect itself is held by shared owners.
  struct Listener final : CoreLogic::Events::Receiver {
    explicit Listener(SummonOneEyeBatEffect& owner) : owner_(owner) {}
    void OnDamage(const Entities::Enemies::EnemyReceivedDamageEvent& event) {
      owner_.EnemyReceivedDamageEvent_Handle(event);
    }
    SummonOneEyeBatEffect& owner_;
  };

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  std::unique_ptr<Listener> listener_;
  bool isCooldown_ = false;
  std::vector<std::string> spawnedEffects_;
  TW::RH::Common::Reactive::Disposable disposables_;
};

class SummonShadowCloneEffect final
    : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::SummonShadowClone> {
 public:
  static constexpr double chance = 0.5;
  static constexpr float spawnDelay = 1.0f;
  static constexpr float spawnFXDelay = 0.5f;
  static constexpr float despawnFXDelay = 0.5f;
  static constexpr std::string_view spawnFX = "[FX]_ShadowClone_Summon";

  SummonShadowCloneEffect() = default;
  explicit SummonShadowCloneEffect(const DamageEffectData& data) : DamageEffectOf(data) {}
  // The summon it calls.
  [[nodiscard]] std::string_view VisualEffectName() const override { return "ShadowClone"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::SummonShadowClone; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<SummonShadowCloneEffect>(data);
  }

  // Takes the battle's generator.
  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}

 protected:
  void CarrierDied() override { StartEnemyEffect(); }

 private:
  void StartEnemyEffect();

  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
