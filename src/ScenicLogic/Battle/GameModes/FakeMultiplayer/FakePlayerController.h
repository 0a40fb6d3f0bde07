// The bot of an arena duel, beside the EnemyController of the enemy it is spawned as: it takes the name
// of a leaderboard rival on its health bar and is balanced against the hero. Its health and damage are
// the hero's (as he was at the end of the last duel) times its template's factors, the balance the
// player's duels have compounded, and one random factor in [1 - offset, 1 + offset] shared by both.
#pragma once

#include <memory>
#include <string_view>

#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::FakeMultiplayer {
class FakeMultiplayerManager;
class FakeLeaderboardManager;
}  // namespace TW::RH::CoreLogic::FakeMultiplayer
namespace TW::RH::CoreLogic::FakeMultiplayer::Data {
struct FakePlayerData;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

class FakePlayerController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.FakeMultiplayer.FakePlayerController";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<const CoreLogic::FakeMultiplayer::FakeMultiplayerManager> multiplayer,
           std::shared_ptr<const CoreLogic::FakeMultiplayer::FakeLeaderboardManager> leaderboard);

  // Names and balances the bot of a bound enemy, which ends at full health.
  void Initialize(const CoreLogic::FakeMultiplayer::Data::FakePlayerData& data);
  // Draws the factors of this duel and applies them to the enemy's maximum health and base damage.
  void AutoBalanceCharacteristics(const CoreLogic::FakeMultiplayer::Data::FakePlayerData& data);
  // The products the balancing applies, from the factors drawn last.
  [[nodiscard]] float GenerateHealth() const;
  [[nodiscard]] float GenerateDamage() const;
  [[nodiscard]] float RandomMultiplier() const { return randomMultiplier_; }

  // The enemy on the same object; none without one.
  [[nodiscard]] Entities::Enemies::EnemyController* Enemy() const;

 private:
  std::shared_ptr<const CoreLogic::FakeMultiplayer::FakeMultiplayerManager> multiplayer_;
  std::shared_ptr<const CoreLogic::FakeMultiplayer::FakeLeaderboardManager> leaderboard_;
  float healthMultiplier_ = 1.0f;
  float damageMultiplier_ = 1.0f;
  float randomMultiplier_ = 1.0f;
  float winRate_ = 1.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
