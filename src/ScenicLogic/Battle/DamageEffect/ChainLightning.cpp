/*
 * Plays one strike at a time as a run of callbacks that a shared Strike counts down.
 * LightningStrike clears the former strike and sends each enemy through StrikeOne, where a tween
 * moves the line, its end calls the damage handler, and PlayDamageEffect flashes on an enemy still
 * alive. The last OneDone or the timeout leads to End, which tells the caller, whereas Clear ends
 * a strike silently. Callbacks reach scene objects through handles, since these may be destroyed
 * before the callbacks run.
 */
#include "ScenicLogic/Battle/DamageEffect/ChainLightning.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

using Engine::Rendering::LineRenderer;

// One strike under way: how many enemies are not yet done and whom to tell when they all are.
struct FX_ChainLightning::Strike {
  int remaining = 0;
  std::function<void()> callback;
  TW::RH::Common::Reactive::Disposable timeout;
  bool over = false;

  // `over` is set and the callback taken out before the call, so a second End, even from inside
  // the callback, does nothing.
  void End() {
    if (over) return;
    over = true;
    timeout.Dispose();
    if (auto done = std::exchange(callback, nullptr)) done();
  }
  void OneDone() {
    if (over) return;
    if (--remaining <= 0) End();
  }
};

void FX_ChainLightning::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  loader_ = provider.GetService<Engine::SceneLoader>();
  tweenManager_ = provider.GetService<Engine::Tween::TweenManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void FX_ChainLightning::LightningStrike(const std::vector<Engine::Handle<EnemyController>>& enemies,
                                        std::function<void()> callback) {
  // Clear also drops the damage handler, so SetDamage has to come after this call.
  Clear();
  auto strike = std::make_shared<Strike>();
  strike_ = strike;
  // The full count is set before the first StrikeOne, which may report at once: with three enemies
  // and one already gone it falls to 2, and the strike goes on.
  strike->remaining = static_cast<int>(enemies.size());
  strike->callback = std::move(callback);
  if (timers_) {
    // Particles that never report their stop must not hold the effect for ever.
    const std::weak_ptr<Strike> weak = strike;
    const Engine::Handle<FX_ChainLightning> self(this);
    strike->timeout = timers_->After(strikeTimeout_, Engine::Tasks::TimeKind::Game, [weak, self] {
      const auto late = weak.lock();
      if (!late || late->over) return;
      if (FX_ChainLightning* chain = self.Get()) {
        // Detached first, because Clear would otherwise empty the strike's callback and the End
        // below would tell nobody.
        chain->strike_ = nullptr;
        chain->Clear();
      }
      late->End();
    });
  }
  Characters::FxController* damageFX = damageFX_.Get();
  // With nobody to strike, the end of the carrier's effect ends the strike; without that effect it
  // ends at once.
  if (enemies.empty()) {
    if (damageFX != nullptr)
      damageFX->Play([strike] { strike->End(); });
    else
      strike->End();
    return;
  }
  if (damageFX != nullptr) damageFX->Play(nullptr);
  for (const auto& enemy : enemies) StrikeOne(strike, enemy);
}

void FX_ChainLightning::StrikeOne(const std::shared_ptr<Strike>& strike,
                                  const Engine::Handle<EnemyController>& enemy) {
  EnemyController* target = enemy.Get();
  const Engine::Transform* source = source_.Get();
  // An enemy that cannot be struck still counts as done, or the strike would last until its
  // timeout.
  if (target == nullptr || source == nullptr || !tweenManager_) {
    strike->OneDone();
    return;
  }
  LineRenderer* line = DrawLightning(*source, target->GetTransform());
  if (line == nullptr) {
    strike->OneDone();
    return;
  }
  // A reused line still has the value its last tween left, 0.3 after a full run.
  line->material.SetFloat(MaterialProperty, MoveFrom);
  const Engine::Handle<LineRenderer> lineHandle(line);
  const Engine::Handle<FX_ChainLightning> self(this);
  Engine::Tween::Tween move = tweenManager_->To<float>(
      [lineHandle] { return lineHandle ? lineHandle.Get()->material.GetFloat(MaterialProperty) : MoveFrom; },
      [lineHandle](const float& value) {
        if (LineRenderer* drawn = lineHandle.Get()) drawn->material.SetFloat(MaterialProperty, value);
      },
      MoveTo, MoveSeconds);
  move.SetLink(DestroyCancellationToken()).OnComplete([self, lineHandle, enemy, strike] {
    if (LineRenderer* drawn = lineHandle.Get()) drawn->GetGameObject().SetActive(false);
    FX_ChainLightning* chain = self.Get();
    EnemyController* reached = enemy.Get();
    if (chain == nullptr || reached == nullptr || strike->over) {
      strike->OneDone();
      return;
    }
    if (chain->damage_) chain->damage_(*reached);
    // The hit may have led to Clear, and then no flash may start on the cleared visual.
    if (strike->over) return;
    if (!reached->IsAlive()) {
      strike->OneDone();
      return;
    }
    chain->PlayDamageEffect(&reached->GetTransform(), [strike] { strike->OneDone(); });
  });
  tweens_.push_back(move);
}

LineRenderer* FX_ChainLightning::DrawLightning(const Engine::Transform& source,
                                               const Engine::Transform& target) {
  LineRenderer* line = nullptr;
  // An inactive object marks a free line, so after a strike on three enemies, one on two can reuse
  // their lines.
  for (const auto& cached : cacheLine_) {
    LineRenderer* candidate = cached.Get();
    if (candidate != nullptr && !candidate->GetGameObject().ActiveSelf()) {
      line = candidate;
      line->GetGameObject().SetActive(true);
      break;
    }
  }
  if (line == nullptr) {
    Engine::GameObject* made = loader_ ? loader_->Instantiate(line_, &GetTransform()) : nullptr;
    line = made != nullptr ? made->GetComponentInChildren<LineRenderer>(true) : nullptr;
    if (line == nullptr) return nullptr;
    made->SetActive(true);
    cacheLine_.emplace_back(line);
  }
  line->useWorldSpace = true;
  // The ends are fixed once, one unit above both positions: a target at (2, 0, 3) gives (2, 1, 3),
  // and the line does not follow it later.
  line->SetPositions({source.Position() + PositionOffset, target.Position() + PositionOffset});
  return line;
}

void FX_ChainLightning::PlayDamageEffect(const Engine::Transform* target, std::function<void()> callback) {
  Characters::FxController* flash = nullptr;
  for (const auto& cached : cacheFlash_) {
    Characters::FxController* candidate = cached.Get();
    if (candidate != nullptr && !candidate->GetGameObject().ActiveSelf()) {
      flash = candidate;
      break;
    }
  }
  if (flash == nullptr) {
    Engine::GameObject* made = loader_ ? loader_->Instantiate(flash_, &GetTransform()) : nullptr;
    flash = made != nullptr ? made->GetComponentInChildren<Characters::FxController>(true) : nullptr;
    if (flash == nullptr) {
      // Without a flash the callback runs at once, since the strike's count waits for it.
      callback();
      return;
    }
    cacheFlash_.emplace_back(flash);
  }
  flash->GetGameObject().SetActive(true);
  if (target == nullptr) {
    flash->GetGameObject().SetActive(false);
    callback();
    return;
  }
  flash->GetTransform().SetPosition(target->Position() + PositionOffset);
  const Engine::Handle<Characters::FxController> flashHandle(flash);
  flash->Play([flashHandle, callback = std::move(callback)] {
    // Hidden before the report, so the flash is free again whatever the callback does.
    if (Characters::FxController* played = flashHandle.Get()) played->GetGameObject().SetActive(false);
    callback();
  });
}

void FX_ChainLightning::Clear() {
  damage_ = nullptr;
  if (auto strike = std::exchange(strike_, nullptr)) {
    // Cut short: nobody is told.
    strike->callback = nullptr;
    strike->over = true;
    strike->timeout.Dispose();
  }
  for (auto& tween : tweens_) tween.Kill(false);
  tweens_.clear();
  for (const auto& cached : cacheLine_)
    if (LineRenderer* line = cached.Get()) line->GetGameObject().SetActive(false);
  for (const auto& cached : cacheFlash_) {
    if (Characters::FxController* flash = cached.Get()) {
      // `false` keeps the flash's waiting callback from running.
      flash->Stop(false);
      flash->GetGameObject().SetActive(false);
    }
  }
}

// Sets the rotation again each frame after the updates, so a turn of a parent object does not
// carry over to this effect.
void FX_ChainLightning::LateUpdate() {
  if (Characters::FxController* damageFX = damageFX_.Get())
    damageFX->GetTransform().SetRotation(TW::RH::Common::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
