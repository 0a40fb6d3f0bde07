// A hider found by killing it: its enemy is called in at the hiding place; where the enemy dies its result
// NPC appears (turned to face back), says the found line and leaves, and then the stage ends. A run
// broken while the enemy stands takes the enemy away with its death.
//
// Fields (after the hider's): "id" (the enemy), "resultNpc" (the template of the result NPC).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"

namespace TW::RH::Engine {
class SceneLoader;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

class HideObjectAsEnemy final : public HideObjectBase {
 public:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.HideAndSeek.Hiders.HideObjectAsEnemy";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideObjectAsEnemy>& JsonFields();

  // The standing enemy; none before it stands and once it died.
  [[nodiscard]] Entities::Enemies::EnemyController* Enemy() const { return enemy_.Get(); }
  // The result NPC while it shows.
  [[nodiscard]] Engine::GameObject* ResultNpc() const { return resultNpc_.Get(); }

 protected:
  [[nodiscard]] Engine::Tasks::Task<> InternalSpawn() override;
  [[nodiscard]] Engine::Tasks::Task<> InternalDestroy() override;
  [[nodiscard]] Vector3 RewardPosition() const override { return deathPosition_; }

 private:
  std::shared_ptr<Engine::SceneLoader> loader_;
  void Die();
  [[nodiscard]] Engine::Tasks::Task<> FoundAsync();

  std::string id_;
  std::string resultNpcTemplate_;
  Engine::Handle<Entities::Enemies::EnemyController> enemy_;
  Engine::Handle<Engine::GameObject> resultNpc_;
  Connection died_;
  Vector3 deathPosition_{};
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
