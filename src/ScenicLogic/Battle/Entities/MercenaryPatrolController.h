// `MercenaryPatrolController`: the part of a mercenary post that owns its patrolman: made once per post
// and scene from the patrolman template, sent round the patrol path, or along the altar path to the
// altar place that the rules give it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}
namespace TW::RH::Engine {
class SceneLoader;
}

namespace TW::RH::ScenicLogic::Battle::Entities {

class PatrolmanController;

class MercenaryPatrolController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.MercenaryPatrolController";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<MercenaryPatrolController>& JsonFields();

  MercenaryPatrolController();
  ~MercenaryPatrolController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // At stage load: the patrolman at the post, or at its altar place when `isAltarPlaced` or when it is
  // at its last level and the altar has a free place (which is then recorded).
  void InitMercenary(std::string_view mercenaryId, int32_t patrolmanDamage, bool isAltarPlaced);
  // At a hire: the patrolman at the post, patrolling, or on its way to the altar when `isUpgradeToAltar`
  // and the altar has a free place.
  void CreateMercenaryAndStartBehaviour(std::string_view mercenaryId, int32_t patrolmanDamage,
                                        bool isUpgradeToAltar);
  // Off to the free altar place (recorded) and true; without one the mercenary waits on the rules' list
  // and false.
  bool TryMoveToAltar(std::string_view mercenaryId);
  void OnUpgraded(std::string_view mercenaryId, int32_t patrolmanDamage, bool maxUpgrade);

  [[nodiscard]] bool IsPatrolmanInitiated() const { return isPatrolmanInitiated_; }
  // None before the patrolman is made, or once it is gone.
  [[nodiscard]] PatrolmanController* Patrolman() const;

  std::vector<Engine::Handle<Engine::Transform>> patrolPoints;
  std::vector<Engine::Handle<Engine::Transform>> altarPathPoints;
  std::string patrolmanTemplate;

 private:
  // The patrolman's copy under the post, bound to the battle with `damage`; none without a template.
  PatrolmanController* CreatePatrolman(int32_t damage);
  [[nodiscard]] static std::vector<Engine::Transform*> Points(
      const std::vector<Engine::Handle<Engine::Transform>>& handles);

  Engine::Handle<PatrolmanController> patrolmanController_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  bool isPatrolmanInitiated_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
