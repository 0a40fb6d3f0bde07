// The pinata boss of the festival's arena. Its object is active only during a fight: the mini-game
// controller turns it on when a fight starts and off when it ends, so a hit or a hero death outside a
// fight is none of its business. On enable it calls its enemy in at full health on its own position;
// every hit that brings that enemy's health down to the next threshold of the festival's boss data (in
// list order, absolute health) drops one loot; the kill drops what is left, pays the festival's reward
// and, once the death has played, ends the fight as won. The hero's death ends it as lost. On disable a
// boss still standing leaves without a death.
//
// Fields: "id" (the boss's row in the festival's boss data), "enemyId" (the enemy that plays it).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Festivals {
class FestivalMiniGamesManager;
}
namespace TW::RH::CoreLogic::Loot {
class LootSystem;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
struct EnemyReceivedDamageEvent;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::Pinata {

class FestivalPinataBossController final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.Pinata.FestivalPinataBossController";
  static constexpr std::string_view kDamageLootSource = "pinata_boss_get_damage";
  static constexpr std::string_view kRewardSource = "festival_mini_game";
  static constexpr std::string_view kFestivalCurrencySource = "free";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalPinataBossController>& JsonFields();

  FestivalPinataBossController();
  ~FestivalPinataBossController() override;

  // The boss enemy of this fight; none before it stands or after its death.
  [[nodiscard]] Entities::Enemies::EnemyController* Enemy() const { return enemy_.Get(); }
  // The thresholds passed in this fight.
  [[nodiscard]] size_t PassedThresholds() const { return currentDamageStageIndex_; }

  void OnEnemyDamaged(const Entities::Enemies::EnemyReceivedDamageEvent& e);
  void OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath& e);
  void TryShowBossDialog();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CallBoss();
  void Follow(Entities::Enemies::EnemyController& enemy);
  // Drops one loot for each threshold at or above `health` not passed yet.
  void TryGetStageReward(float health);
  void CompleteMiniGame();
  void ShowMiniGameResult();

  std::string id_;
  std::string enemyId_;
  std::vector<float> onDamageLootData_;
  size_t currentDamageStageIndex_ = 0;
  // Each enable starts a new fight; a spawn that lands after its fight ended is sent back.
  uint64_t fight_ = 0;
  Engine::Handle<Entities::Enemies::EnemyController> enemy_;
  Connection died_;
  Connection dieFinished_;
  bool subscribed_ = false;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::Festivals::FestivalMiniGamesManager> miniGames_;
  std::shared_ptr<CoreLogic::Loot::LootSystem> loot_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::Pinata
