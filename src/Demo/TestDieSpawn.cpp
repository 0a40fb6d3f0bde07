/*
 * Carries a mob from its death to the pickup of its loot. A trigger starts the death, and Die then
 * hands the loot effect to the spawner's DiedPS and takes the mob off its MobList. The spawner's
 * LateUpdate watches those two lists and, once mobs are gone and effects remain, moves the effects
 * to the player and arms them for pickup. Delays run on the game-time timer service; without it
 * the deaths, removals and clearing happen at once.
 */
#include "Demo/TestDieSpawn.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace TW::RH {

namespace {

// The count serves as both the particle limit and the size of the first burst, so the draw 1 gives
// 5 for each.
struct LootEffect {
  std::string_view templatePath;
  int32_t count;
};
// By the draw 0, 1, 2.
constexpr std::array<LootEffect, 3> kLootEffects = {
    {{"Demo/PS_Loot_Animated", 10}, {"Demo/PS_Loot_Static", 5}, {"Demo/PS_Loot_Static_Sword", 1}}};

}  // namespace

void DestroyPS::OnTriggerEnter(Engine::Physics::Collider& other) {
  CoreLogic::Debug::Log("collision");
  // PlayEndLevel sets the flag on the component it adds, so before that a contact is logged and
  // nothing more.
  if (!isEndDie || other.GetGameObject().Layer() != GetWorld().Layers().NameToLayer("Player")) return;
  if (auto* effect = GetComponent<Engine::Particles::ParticleSystem>()) effect->Stop();
  GetGameObject().Destroy();
}

void DestroyPS::OnCollisionEnter(const Engine::Physics::Collision& /*collision*/) {
  CoreLogic::Debug::Log("collision1");
}

void MobAnimateStateManager::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  library_ = provider.GetService<Engine::Animation::AnimationSetLibrary>();
  loader_ = provider.GetService<Engine::SceneLoader>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void MobAnimateStateManager::Start() {
  anim_ = GetComponent<Engine::Animation::Animator>();
  Engine::Animation::Animator* animator = anim_.Get();
  // The animator's handle is kept even when no set is named or the library is absent, so
  // OnTriggerEnter can still ask it to play the death.
  if (animator == nullptr || animationSet_.empty() || !library_) return;
  if (auto set = library_->Load(animationSet_)) animator->SetAnimationSet(std::move(set));
}

void MobAnimateStateManager::OnTriggerEnter(Engine::Physics::Collider& /*other*/) {
  if (isDied) return;
  // Set before the wait begins, so that a second trigger during the wait cannot start another
  // death and drop a second loot effect.
  isDied = true;
  Engine::Animation::Animator* animator = anim_.Get();
  if (animator != nullptr) animator->Play(kDieState);
  // One second per clip playing: the death's own, when the mob has one.
  const double wait = animator != nullptr && !animator->CurrentStateName().empty() ? 1.0 : 0.0;
  if (!timers_) {
    Die();
    return;
  }
  // The callback uses the bare `this`, which holds because OnDestroy disposes the timer. A wait of
  // 0 still goes through the timer service.
  dying_ = timers_->After(wait, Engine::Tasks::TimeKind::Game, [this] { Die(); });
}

void MobAnimateStateManager::OnDestroy() {
  dying_.Dispose();
  removal_.Dispose();
}

void MobAnimateStateManager::Die() {
  TestDieSpawn* spawner = tds.Get();
  // The range must cover exactly the indexes of kLootEffects; an entry added to the table needs a
  // wider range to be drawn.
  const LootEffect& loot = kLootEffects[static_cast<size_t>(GetWorld().GetRandom().Range(0, 3))];
  PSCount = loot.count;
  Engine::GameObject* effect = loader_ ? loader_->Instantiate(loot.templatePath, &GetTransform()) : nullptr;
  if (effect != nullptr) {
    if (auto* particles = effect->GetComponent<Engine::Particles::ParticleSystem>()) {
      particles->SetMaxParticles(PSCount);
      particles->SetBurstCount(0, PSCount);
      // The position is zeroed while the effect is still the mob's child, which puts it on the
      // mob. It is detached afterwards so that it no longer hangs under an object about to be
      // destroyed.
      effect->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
      effect->GetTransform().SetParent(nullptr);
      if (spawner != nullptr) {
        spawner->DiedPS.emplace_back(particles);
        spawner->PlayPS(*particles, true);
      }
    }
  }
  if (spawner != nullptr) {
    const std::string& name = GetGameObject().Name();
    // Matches by the name SpawnMob gave, such as "mob0". A mob renamed in between would stay in
    // the list and hold back the end of the level.
    const auto found = std::find_if(spawner->MobList.begin(), spawner->MobList.end(), [&](const auto& mob) {
      return mob.Get() != nullptr && mob.Get()->Name() == name;
    });
    if (found != spawner->MobList.end()) spawner->MobList.erase(found);
  }
  if (!timers_) {
    GetGameObject().Destroy();
    return;
  }
  // The mob stays for half a second after its loot appears, but it has already left MobList, so
  // the end of the level does not wait for its removal.
  removal_ = timers_->After(kRemoveSeconds, Engine::Tasks::TimeKind::Game,
                            [mob = Engine::Handle<Engine::GameObject>(&GetGameObject())] {
                              if (Engine::GameObject* object = mob.Get()) object->Destroy();
                            });
}

void TestDieSpawn::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  loader_ = provider.GetService<Engine::SceneLoader>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void TestDieSpawn::OnDestroy() {
  pauses_.Dispose();
  endLevel_.Dispose();
}

void TestDieSpawn::SpawnMob() {
  if (!loader_) return;
  for (size_t i = 0; i < SpawnPoints.size(); ++i) {
    Engine::GameObject* point = SpawnPoints[i].Get();
    if (point == nullptr) continue;
    Engine::GameObject* mob = loader_->Instantiate(MobTemplate, &point->GetTransform());
    if (mob == nullptr) continue;
    mob->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    mob->GetTransform().SetLocalRotation(glm::identity<Common::Quaternion>());
    // The number is the index of the spawn point, not a count of mobs: with point 1 empty, points
    // 0 and 2 give "mob0" and "mob2".
    mob->SetName(fmt::format("mob{}", i));
    mob->SetActive(true);
    // This link lets Die reach the lists; a mob without it still drops loot and goes, but reports
    // to no spawner.
    if (auto* state = mob->GetComponent<MobAnimateStateManager>()) state->tds = this;
    MobList.emplace_back(mob);
  }
}

void TestDieSpawn::PlayPS(Engine::Particles::ParticleSystem& effect, bool start) {
  effect.Play();
  if (!start || !timers_) return;
  // For a lifetime of 2 s the pause comes after 0.5 s. The handle covers an effect destroyed
  // before then, and disposing `pauses_` in OnDestroy covers the spawner captured as `this`.
  pauses_.Add(timers_->After(effect.StartLifetime() / 4.0f, Engine::Tasks::TimeKind::Game,
                             [handle = Engine::Handle<Engine::Particles::ParticleSystem>(&effect), this] {
                               if (auto* paused = handle.Get()) PausePlayPS(*paused);
                             }));
}

void TestDieSpawn::LateUpdate() {
  // DiedPS stays filled until the clearing timer fires, so without the IsActive test the end of
  // the level would start anew on each frame of those 2 s.
  if (DiedPS.empty() || !MobList.empty() || endLevel_.IsActive()) return;
  PlayEndLevel();
}

void TestDieSpawn::PlayEndLevel() {
  Engine::GameObject* player = PlayerPref.Get();
  for (const auto& handle : DiedPS) {
    Engine::Particles::ParticleSystem* effect = handle.Get();
    if (effect == nullptr) continue;
    if (player != nullptr) {
      effect->GetTransform().SetParent(&player->GetTransform());
      effect->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    effect->GetGameObject().AddComponent<DestroyPS>().isEndDie = true;
    // Played without the early pause, so the effect, perhaps held since the mob's death, now runs
    // on.
    PlayPS(*effect, false);
  }
  if (!timers_) {
    // Must happen at once here, or the next LateUpdate would find the list filled and play the
    // ending again.
    DiedPS.clear();
    return;
  }
  endLevel_ =
      timers_->After(kEndLevelClearSeconds, Engine::Tasks::TimeKind::Game, [this] { DiedPS.clear(); });
}

}  // namespace TW::RH
