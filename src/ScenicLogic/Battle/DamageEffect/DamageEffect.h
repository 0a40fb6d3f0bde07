// `DamageEffect` is the visible, timed side of one active effect applied to a battle character: it shows
// the effect's pooled visual on the character, drives the rules-side model's ticks and ends the model
// when it is over. One class per `ActiveEffectKind`, each registered in EffectsBuilder.cpp; the
// character's `DamageEffectController` runs, refreshes and finishes them.
//
// Contract of an effect class (derive from `DamageEffectOf<Model>`):
//  - a parameterless constructor (the builder's prototype: it binds and subscribes nothing) and one from
//    `DamageEffectData`, which binds the model and the carrier and finishes the effect when the carrier
//    dies; `MakeInstance` (data) makes a new object of the class with that data (the base's
//    `CreateInstance` hands it the prototype's services);
//  - `Run` starts it; an effect with a visual calls `SpawnVisual`, and when it ends by itself it invokes
//    `ReturnAction` (the controller then finishes and unlists it);
//  - `Update`: another application of the same kind arrived while this one is listed;
//  - `Finish`: call the base first (visual back to its pool, timer disposed, model completed, death
//    unsubscribed), then undo what the class added. It may run more than once;
//  - `CarrierDied`: a reaction to the carrier's death (an explosion, a summon), run once after the death
//    has finished the effect;
//  - `Discard`: the object was built for an application that only refreshed a listed one; it never runs.
//    A class that subscribes more to the carrier calls the base and lets go of its own subscriptions.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/IBuildable.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Characters/IDamageEffectController.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

using Characters::DamageEffectData;
using CoreLogic::BattleLogic::ActiveEffects::ActiveEffect;
using CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind;
using TW::RH::ScenicLogic::Common::Pooling::SpawnPoint;

class DamageEffectController;
class EffectPrototypes;

// The services effects use, handed to the builder's prototypes and from each to the effects it builds.
// Held weakly: the prototypes outlive a game run, and an effect held by a pending wait of the scheduler
// must not keep the scheduler alive. Each is none when its owner is gone or never registered it.
struct DamageEffectServices {
  std::weak_ptr<Engine::Timers::TimerService> timers;
  std::weak_ptr<Engine::Tween::TweenManager> tweens;
  std::weak_ptr<Engine::Tasks::TaskScheduler> scheduler;
  std::weak_ptr<CoreLogic::Events::EventManager> events;
  std::weak_ptr<CoreLogic::BattleLogic::BattleManager> battle;

  [[nodiscard]] static DamageEffectServices From(CoreLogic::Container::IServiceProvider& provider);
};

class DamageEffect : public CoreLogic::IBuildable<ActiveEffectKind, DamageEffect, DamageEffectData>,
                     public std::enable_shared_from_this<DamageEffect> {
 public:
  // How an effect reports its natural end; the controller's `RemoveEffect`.
  using ReturnAction = std::function<void(DamageEffect&)>;

  ~DamageEffect() override = default;
  DamageEffect(const DamageEffect&) = delete;
  DamageEffect& operator=(const DamageEffect&) = delete;

  // The pooled visual the effect shows; empty for effects without one.
  [[nodiscard]] virtual std::string_view VisualEffectName() const = 0;
  // Starts the effect at `spawnPoint` (the kind's place on the carrier's body).
  virtual void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) = 0;
  // Another application of the same kind arrived while this effect is listed.
  virtual void Update() = 0;
  // Stops the effect; see the header for what the base does.
  virtual void Finish();
  // This object only refreshed a listed effect of its kind and will never run: it lets go of the carrier.
  virtual void Discard();

  [[nodiscard]] const std::shared_ptr<ActiveEffect>& Effect() const { return effect_; }
  // The carrier's view; none once its object is destroyed.
  [[nodiscard]] Characters::CharacterController* CharacterController() const;
  [[nodiscard]] LevelBuilder::BattleAssetItem* VisualEffect() const { return visualEffect_.get(); }
  [[nodiscard]] bool IsFinished() const { return finished_; }

  // A new effect of this prototype's class for `data`, with the prototype's services.
  [[nodiscard]] std::shared_ptr<DamageEffect> CreateInstance(const DamageEffectData& data) const final;

  // The frame loop's timers, tweens and scheduler, the bus and the battle session, from the services
  // the effect was built with; each none without them.
  [[nodiscard]] std::shared_ptr<Engine::Timers::TimerService> Timers() const {
    return services_.timers.lock();
  }
  [[nodiscard]] std::shared_ptr<Engine::Tween::TweenManager> Tweens() const {
    return services_.tweens.lock();
  }
  [[nodiscard]] std::shared_ptr<Engine::Tasks::TaskScheduler> Scheduler() const {
    return services_.scheduler.lock();
  }
  [[nodiscard]] std::shared_ptr<CoreLogic::Events::EventManager> Events() const {
    return services_.events.lock();
  }
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::BattleManager> Battle() const {
    return services_.battle.lock();
  }

 protected:
  // The builder's prototype.
  DamageEffect() = default;
  explicit DamageEffect(const DamageEffectData& data);

  // A new object of the class for `data`.
  [[nodiscard]] virtual std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const = 0;

  // The usual start of an effect with a visual: fetches `VisualEffectName` at `spawnPoint`; when it
  // arrives, keeps it in `visualEffect_`, keeps `returnAction` and calls `started` (which starts the
  // effect's timer in `durationSub_`). Finished before the visual arrived, the effect sends the visual
  // straight back to its pool and starts nothing. A failed fetch is reported to the log; the effect
  // then waits, without visual or timer, for its finish.
  void SpawnVisual(const SpawnPoint& spawnPoint, ReturnAction returnAction, std::function<void()> started);
  // Reports the natural end through the kept return action; nothing when none is kept.
  void InvokeReturnAction();
  // The carrier died while the effect was running or listed: the effect is already finished and
  // unlisted (it is held through the call). A reaction that waits must hold the effect itself. A
  // discarded effect, or one finished before the death, never gets here: one reaction per death.
  virtual void CarrierDied() {}

  ReturnAction returnAction_;
  std::shared_ptr<LevelBuilder::BattleAssetItem> visualEffect_;
  TW::RH::Common::Reactive::Disposable durationSub_;
  std::shared_ptr<ActiveEffect> effect_;
  Engine::Handle<Characters::CharacterController> characterController_;

 private:
  friend class DamageEffectController;
  friend class EffectPrototypes;

  Engine::Tasks::Task<void> SpawnVisualAsync(SpawnPoint spawnPoint, ReturnAction returnAction,
                                             std::function<void()> started);
  void TargetDied();

  Connection diedConnection_;
  // Set by the controller while the effect is listed: a death unlists it.
  std::function<void(DamageEffect&)> unlist_;
  DamageEffectServices services_;
  bool finished_ = false;
};

// The base of every effect class: `Model()` is the bound model as its class.
template <class T>
class DamageEffectOf : public DamageEffect {
 public:
  // None without a model; std::bad_cast for a model of another class.
  [[nodiscard]] std::shared_ptr<T> Model() const {
    if (!effect_) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(effect_);
    if (!typed) throw std::bad_cast();
    return typed;
  }

 protected:
  DamageEffectOf() = default;
  explicit DamageEffectOf(const DamageEffectData& data) : DamageEffect(data) {}
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
