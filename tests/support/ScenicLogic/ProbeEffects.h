// Effect classes for the framework's tests: a model of any kind that counts its completions, and an
// effect that writes down each step of its life ("Poison#1 run") in one journal, shows its kind's
// packed visual, reacts to its carrier's death as the death-triggered classes do, and ends by itself
// after `Journal().endAfter` seconds when that is set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "ScenicLogic/SceneEffectServices.h"

namespace TW::RH::Tests::DamageEffects {

class ProbeModel final : public TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffect {
 public:
  using Kind_ = TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;
  explicit ProbeModel(Kind_ kind = Kind_::Poison) : kind_(kind) {}
  [[nodiscard]] Kind_ Kind() const override { return kind_; }
  [[nodiscard]] std::shared_ptr<ActiveEffect> CreateInstance(
      const TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectData&) const override {
    return std::make_shared<ProbeModel>(kind_);
  }
  void Apply(const std::shared_ptr<TW::RH::CoreLogic::BattleLogic::ActiveEffects::IEffectReceiver>&,
             const std::shared_ptr<TW::RH::CoreLogic::BattleLogic::ActiveEffects::IEffectApplier>&,
             const TW::RH::CoreLogic::Characteristics::BaseProjectileDamageCharacteristic&) override {}
  void Complete() override { ++completed; }
  int completed = 0;

 private:
  Kind_ kind_;
};

struct ProbeJournal {
  std::vector<std::string> lines;
  double endAfter = 0.0;
  int made = 0;
};
inline ProbeJournal& Journal() {
  static ProbeJournal journal;
  return journal;
}

template <TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind K>
class ProbeEffect final : public TW::RH::ScenicLogic::Battle::DamageEffect::DamageEffectOf<ProbeModel> {
 public:
  using Kind_ = TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;
  ProbeEffect() = default;
  explicit ProbeEffect(const TW::RH::ScenicLogic::Battle::DamageEffect::DamageEffectData& data)
      : DamageEffectOf(data), number_(++Journal().made) {
    if (auto* carrier = CharacterController())
      deathReaction_ = carrier->Died.Connect([this] { Note("death reaction"); });
  }

  [[nodiscard]] std::string_view VisualEffectName() const override {
    if constexpr (K == Kind_::Fire || K == Kind_::PassiveFire) return "Blaze";
    if constexpr (K == Kind_::Poison) return "Poison";
    return "Freeze";
  }
  [[nodiscard]] Kind_ Kind() const override { return K; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(
      const TW::RH::ScenicLogic::Battle::DamageEffect::DamageEffectData& data) const override {
    return std::make_shared<ProbeEffect>(data);
  }

  void Run(const TW::RH::ScenicLogic::Common::Pooling::SpawnPoint& spawnPoint,
           ReturnAction returnAction) override {
    Note("run");
    spawnPoint_ = spawnPoint;
    SpawnVisual(spawnPoint, std::move(returnAction), [this] {
      Note("shown");
      if (Journal().endAfter <= 0.0) return;
      durationSub_ = Timers()->After(Journal().endAfter, TW::RH::Engine::Tasks::TimeKind::Game, [this] {
        Note("ends");
        InvokeReturnAction();
      });
    });
  }
  void Update() override { Note("update"); }
  void Finish() override {
    DamageEffect::Finish();
    Note("finish");
  }
  void Discard() override {
    DamageEffect::Discard();
    deathReaction_.Disconnect();
    Note("discard");
  }

  [[nodiscard]] const TW::RH::ScenicLogic::Common::Pooling::SpawnPoint& RunAt() const { return spawnPoint_; }

 private:
  void Note(const char* what) {
    Journal().lines.push_back(fmt::format("{}#{} {}", TW::RH::Common::EnumToString(K), number_, what));
  }

  int number_ = 0;
  TW::RH::ScenicLogic::Common::Pooling::SpawnPoint spawnPoint_;
  TW::RH::Common::Connection deathReaction_;
};

// Registers the probes for its life; the game's own list comes back afterwards.
struct ProbeRegistration {
  using Kind = TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;
  using Builder = TW::RH::ScenicLogic::Battle::DamageEffect::EffectsBuilder;
  ProbeRegistration() {
    Journal() = {};
    ++Live();
    Register();
  }
  // The probes over the game's classes of their kinds, served from the installed scene; a bed that
  // registers the game's list while a registration lives calls this again.
  static void Register() {
    Builder::Initialize({TW::RH::ScenicLogic::Battle::DamageEffect::EffectPrototypes::Of<
        ProbeEffect<Kind::Poison>, ProbeEffect<Kind::Fire>, ProbeEffect<Kind::PassiveFire>,
        ProbeEffect<Kind::Ice>>(SceneEffectServices())});
  }
  static int& Live() {
    static int live = 0;
    return live;
  }
  ~ProbeRegistration() {
    --Live();
    for (Kind kind : {Kind::Poison, Kind::Fire, Kind::PassiveFire, Kind::Ice})
      Builder::PrototypesByKind().erase(kind);
    TW::RH::ScenicLogic::Battle::DamageEffect::RegisterDamageEffects(SceneEffectServices());
  }
};

}  // namespace TW::RH::Tests::DamageEffects
