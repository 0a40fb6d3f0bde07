/*
 * Launches the projectiles of a pooled enemy effect through a separate shooting component. Init
 * hands that component its layer, tags, sequence, owner and target; Play aims it and starts the
 * run, and the end of the run sends the effect back to its pool. Init has to come before Play,
 * because it is what gives the component a sequence to run.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"

#include <utility>

#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

namespace {

const std::vector<std::string>& HeroTags() {
  static const std::vector<std::string> tags{std::string(Common::Layers::PlayerTag)};
  return tags;
}
const std::vector<std::string>& HeroAndShieldTags() {
  static const std::vector<std::string> tags{std::string(Common::Layers::PlayerTag),
                                             std::string(Common::Layers::PlayerShieldTag)};
  return tags;
}

}  // namespace

void EnemyShootingEEController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  EEController::InjectServices(provider);
  // Both Init overloads read the resolved asset, so this has to run before them.
  ResolveShotSequence(defaultShotSequence_, provider, kFullTypeName);
}

void EnemyShootingEEController::Init(Characters::CharacterController* shooter,
                                     DamageApplierPtr damageApplier) {
  Init(shooter, std::move(damageApplier), defaultShotSequence_.asset);
}

void EnemyShootingEEController::Init(Characters::CharacterController* shooter, DamageApplierPtr damageApplier,
                                     EEShooting::ShotSequencePtr shotSequence) {
  // If the authored sequence is missing too, the component gets none, and Play then returns the
  // effect at once.
  if (!shotSequence) shotSequence = defaultShotSequence_.asset;
  Characters::CharacterController* hero = nullptr;
  // Without a battle controller in the world the hero stays null, which the shooting component
  // accepts as no target.
  if (const auto* root = GetWorld().FindObjectOfType<BattleController>(true)) hero = root->PlayerController();
  if (EEShooting* shooting = eeShooting_.Get())
    shooting->Init(Common::Layers::EnemyProjectileLayer(), HeroTags(), HeroAndShieldTags(),
                   std::move(shotSequence), shooter, hero);
  EEController::Init(shooter, std::move(damageApplier), std::string(Common::Layers::PlayerTag));
}

void EnemyShootingEEController::Play() {
  EEShooting* shooting = eeShooting_.Get();
  if (shooting == nullptr) {
    ReturnToPool();
    return;
  }
  // The first projectile of a use flies at a fresh point too, not at where the last use left it.
  UpdateTarget();
  // Re-aiming after each launch gives the next projectile its own sampled point.
  shooting->RunShotSequence([this] { ReturnToPool(); }, [this] { UpdateTarget(); });
}

// An emitter point of (2, 0, 5) gives the target (2, 0, 4).
void EnemyShootingEEController::UpdateTarget() {
  if (EEShooting* shooting = eeShooting_.Get())
    shooting->TargetPosition = shooting->EmitPoint() - Vector3(0.0f, 0.0f, 1.0f);
}

void EnemyShootingEEController::ResetValue() {
  EEController::ResetValue();
  // A reused effect never fires on from where its last use stopped.
  if (EEShooting* shooting = eeShooting_.Get()) shooting->ResetSequence();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
