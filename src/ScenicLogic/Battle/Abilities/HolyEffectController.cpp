/*
 * Launches volleys of pooled projectiles from an enemy. Init collects the services and loads the
 * projectile assets; both public triggers then go through Invoke, which settles one base direction
 * and starts a Volley coroutine. The coroutine takes projectiles from the pool one after another,
 * so the controller may be destroyed while it waits; the token of life_ tells it to stop.
 */
#include "ScenicLogic/Battle/Abilities/HolyEffectController.h"

#include <glm/geometric.hpp>

#include <stdexcept>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Yaw.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

HolyEffectController::HolyEffectController() = default;
HolyEffectController::~HolyEffectController() = default;

const std::vector<std::string>& HolyEffectController::TargetTags() {
  // Built on the first call and shared afterwards, so the returned reference stays valid for
  // callers.
  static const std::vector<std::string> tags{std::string(ScenicLogic::Common::Layers::EnemyTag)};
  return tags;
}

void HolyEffectController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  shootingAssets_ = provider.GetService<Shooting::ShootingAssets>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
}

void HolyEffectController::Init(Entities::Enemies::EnemyController& view,
                                const std::shared_ptr<Entities::Enemies::ProjectilePoolTable>& poolTable) {
  enemyController_ = &view;
  // The injection has to come before the two ResolveProjectiles calls, which return at once while
  // shootingAssets_ is null.
  Injection::ScenicInjector::Inject(*this);
  projectilePoolTable_ = poolTable;
  ResolveProjectiles(holyTouchEmmiters_);
  ResolveProjectiles(deathNovaEmmiters_);
}

void HolyEffectController::ResolveProjectiles(std::vector<EmitterInfo>& emitters) {
  if (!shootingAssets_) return;
  for (EmitterInfo& info : emitters) {
    auto& reference = info.projectileSettings.projectile;
    // Only references with a path and no asset yet are loaded, so a repeated Init does not load
    // them again.
    if (!reference.asset && !reference.path.empty())
      reference.asset = shootingAssets_->LoadProjectile(reference.path);
  }
}

void HolyEffectController::InvokeHolyTouch(
    std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
    const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) {
  Invoke(holyTouchEmmiters_, std::move(damageApplier), projectileInfo);
}

void HolyEffectController::InvokeDeathNova(
    std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
    const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) {
  Invoke(deathNovaEmmiters_, std::move(damageApplier), projectileInfo);
}

void HolyEffectController::Invoke(
    const std::vector<EmitterInfo>& emitters,
    std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier,
    const CoreLogic::BattleLogic::HitInfoProjectile* projectileInfo) {
  // A hit without a direction (an effect's or a touch's) would aim every projectile at its own muzzle.
  Vector3 direction(0.0f, 0.0f, 1.0f);
  // The length test also turns down a near-zero vector, which has no usable direction.
  if (projectileInfo != nullptr && glm::length(projectileInfo->Direction) > 1e-6f)
    direction = projectileInfo->Direction;
  // The direction is copied out here, so projectileInfo need not outlive the call although the
  // volley may.
  Engine::Tasks::Forget(Volley(emitters, std::move(damageApplier), direction, life_.Token()));
}

// The parameters are taken by value because the coroutine outlives its caller: references to the
// emitters could dangle after the first wait.
Engine::Tasks::Task<void> HolyEffectController::Volley(
    std::vector<EmitterInfo> emitters,
    std::shared_ptr<CoreLogic::BattleLogic::IProjectileDamageApplier> damageApplier, Vector3 direction,
    Engine::Tasks::CancellationToken life) {
  for (const EmitterInfo& info : emitters) {
    const auto asset = info.Settings().projectile.asset;
    if (!asset)
      throw std::runtime_error("A holy volley names a projectile that is not there: \"" +
                               info.Settings().projectile.path + "\"");
    // The local copy keeps the pool table alive across the wait, even if the controller lets go of
    // its own.
    const auto table = projectilePoolTable_;
    if (!table) co_return;
    auto item = co_await table->GetItemAsync(asset->Asset, {GetTransform().Position(), nullptr});
    // This test must stay ahead of any member access after the wait, since the controller may be
    // gone by now. An item that arrives too late goes back to the pool.
    if (life.IsCancellationRequested()) {
      if (item) item->ReturnToPool();
      co_return;
    }
    if (!item) throw std::runtime_error("The projectile pool made no \"" + asset->Asset + "\"");
    CoreLogic::BattleLogic::IProjectilesSystem* system =
        battleManager_ ? battleManager_->ProjectilesSystem() : nullptr;
    // The applier is copied, not moved, because each later projectile of the volley needs it too.
    auto model = system != nullptr ? system->GetSimpleProjectile(nullptr, damageApplier) : nullptr;
    // Without a rules-side model the projectile could not be armed, so it is returned and the rest
    // of the volley is dropped.
    if (!model) {
      item->ReturnToPool();
      co_return;
    }
    const Vector3 turned = ScenicLogic::Common::Yaw::Turn(direction, info.Settings().Angle());
    Shooting::ProjectileEmitter* emitter = info.Emmiter();
    // An emitter entry without a living muzzle fires from the controller's own position.
    const Vector3 from = emitter != nullptr ? emitter->EmmitPosition() : GetTransform().Position();
    item->GetTransform().SetPosition(from);
    // The aim is a point, not a direction: from (2, 0, 1) with a turned direction of (0, 0, 1) it
    // is (2, 0, 2).
    item->Set(ScenicLogic::Common::Layers::PlayerProjectileLayer(), TargetTags(), TargetTags(), from + turned,
              nullptr, nullptr, std::move(model), asset, 0.0f, enemyController_.Get(), nullptr);
  }
}

void HolyEffectController::OnDestroy() {
  // Volleys still waiting for the pool see this when they resume and end without touching the
  // controller.
  life_.Cancel();
}

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
