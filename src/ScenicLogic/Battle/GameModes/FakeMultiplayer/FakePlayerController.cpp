/*
 * Turns a freshly spawned enemy into the hero's opponent by giving it a name and writing new
 * maximum health and damage into its model. The services must be in place before the bot is
 * initialized, since the hero's strength and the win-rate coefficient are read from them at that
 * moment. The balancing first stores its factors in fields and then has the two generators
 * multiply them, so the generators can be called again later and still use the same draw.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerController.h"

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/TamberWorks/EnemyInfoPanel.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

using Entities::Enemies::EnemyController;

void FakePlayerController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Use(provider.GetService<CoreLogic::FakeMultiplayer::FakeMultiplayerManager>(),
      provider.GetService<CoreLogic::FakeMultiplayer::FakeLeaderboardManager>());
}

void FakePlayerController::Use(
    std::shared_ptr<const CoreLogic::FakeMultiplayer::FakeMultiplayerManager> multiplayer,
    std::shared_ptr<const CoreLogic::FakeMultiplayer::FakeLeaderboardManager> leaderboard) {
  multiplayer_ = std::move(multiplayer);
  leaderboard_ = std::move(leaderboard);
}

EnemyController* FakePlayerController::Enemy() const {
  return GetGameObject().GetComponent<EnemyController>();
}

void FakePlayerController::Initialize(const CoreLogic::FakeMultiplayer::Data::FakePlayerData& data) {
  EnemyController* enemy = Enemy();
  if (enemy == nullptr) return;
  // A missing panel or leaderboard costs only the name; the balancing below still runs.
  if (TamberWorks::EnemyInfoPanel* panel = enemy->InfoPanel(); panel != nullptr && leaderboard_)
    panel->SetNickName(leaderboard_->GetRandomNickname());
  AutoBalanceCharacteristics(data);
  // Comes after the balancing, because filling up earlier would use the old maximum.
  enemy->SetFullHealth();
}

void FakePlayerController::AutoBalanceCharacteristics(
    const CoreLogic::FakeMultiplayer::Data::FakePlayerData& data) {
  healthMultiplier_ = data.HealthMultiplier;
  damageMultiplier_ = data.DamageMultiplier;
  // With an offset of 0.1 the draw lies between 0.9 and 1.1.
  randomMultiplier_ = GetWorld().GetRandom().Range(1.0f - data.MaxRandomOffset, 1.0f + data.MaxRandomOffset);
  winRate_ = multiplayer_ ? multiplayer_->WinRateBalanceCoefficient() : 1.0f;
  EnemyController* enemy = Enemy();
  auto* model = enemy != nullptr ? enemy->Model() : nullptr;
  // The factors are already stored here, so they are renewed even when there is no model to apply
  // them to.
  if (model == nullptr) return;
  if (const auto& health = model->BaseHealthCharacteristic()) health->SetMaxHealth(GenerateHealth());
  if (const auto& damage = model->BaseProjectileCharacteristic()) {
    damage->BaseDamage = GenerateDamage();
    // The current damage is set as well, so it does not keep a value from before the balancing.
    damage->CurrentDamage = damage->BaseDamage;
  }
}

float FakePlayerController::GenerateHealth() const {
  const float hero = multiplayer_ ? multiplayer_->HealthCharacteristic() : 0.0f;
  // A hero with 200 health, a template factor of 0.8, a win rate of 1.1 and a draw of 1.05 give
  // 200 * 0.8 * 1.1 * 1.05 = 184.8.
  return hero * healthMultiplier_ * winRate_ * randomMultiplier_;
}

float FakePlayerController::GenerateDamage() const {
  const float hero = multiplayer_ ? multiplayer_->DamageCharacteristic() : 0.0f;
  return hero * damageMultiplier_ * winRate_ * randomMultiplier_;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
