/*
 * Fits an EEShooting component into the pet loop: it gives the point to aim from, takes the target
 * and fires the shot sequence. InjectServices resolves the sequence and Init hands it to the
 * component, so injection has to come first. Without the component the pet aims from its own
 * position, and Attack returns without continuing the loop.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"

#include <utility>

#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

void PetShootingEEController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PetEEController::InjectServices(provider);
  ResolveShotSequence(shotSequence_, provider, kFullTypeName);
}

void PetShootingEEController::Init(Characters::CharacterController* targetCharacterController,
                                   DamageApplierPtr damageApplier, float duration, float attackRange,
                                   std::function<void()> callback) {
  EEController::Init(targetCharacterController, std::move(damageApplier),
                     std::string(Common::Layers::EnemyTag));
  Setup(duration, attackRange, std::move(callback));
  // The shooter is the battle's player character, not the character passed to Init, which goes
  // only to the base. It stays null when there is no BattleController.
  Characters::CharacterController* hero = nullptr;
  if (const auto* root = GetWorld().FindObjectOfType<BattleController>(true)) hero = root->PlayerController();
  static const std::vector<std::string> enemyTags{std::string(Common::Layers::EnemyTag)};
  if (EEShooting* shooting = eeShooting_.Get())
    shooting->Init(Common::Layers::PlayerProjectileLayer(), enemyTags, enemyTags, shotSequence_.asset, hero,
                   nullptr);
}

Vector3 PetShootingEEController::EmitterPoint() {
  EEShooting* shooting = eeShooting_.Get();
  return shooting != nullptr ? shooting->EmitPoint() : GetTransform().Position();
}

void PetShootingEEController::SetTarget(Characters::CharacterController& enemy, const Vector3& position) {
  if (EEShooting* shooting = eeShooting_.Get()) {
    shooting->TargetPosition = position;
    shooting->SetTarget(&enemy);
  }
}

void PetShootingEEController::Attack() {
  EEShooting* shooting = eeShooting_.Get();
  if (shooting == nullptr) return;
  // The first callback continues the loop. The second only re-aims: it passes no callback to
  // UpdateTarget, because UpdateTargetFinish could start another attack or timer while this
  // sequence is still running.
  shooting->RunShotSequence([this] { DoBehavior(); }, [this] { UpdateTarget(nullptr); });
}

void PetShootingEEController::ResetValue() {
  PetEEController::ResetValue();
  if (EEShooting* shooting = eeShooting_.Get()) shooting->ResetSequence();
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
