// `MercenaryController`: one mercenary post of the chapter world: its headstone, its hire zone, the label
// that shows what the mercenary has gathered and, once hired, its patrolman. The hero walking onto the
// post collects the gathered amount; once the mercenary stands at the altar the headstone and the hire
// zone hide and the post collects nothing. The post keeps one label for its whole life and reuses it at
// every stage load.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
struct MercenaryState;
}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {
class MercenaryCollectingInfoBar;
}

namespace TW::RH::ScenicLogic::Battle::Entities {

class MercenaryPatrolController;

class MercenaryController final : public UI::Triggers::PlayerTrigger {
 public:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.MercenaryController";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const Json::Fields<MercenaryController>& JsonFields();

  MercenaryController();
  ~MercenaryController() override;

  [[nodiscard]] const std::string& MercenaryId() const { return mercenaryId; }

  void OnStageLoaded();
  void OnUpdate() { UpdateInfoView(); }
  // The label shows both gathered amounts; a label that is gone is made anew.
  void UpdateInfoView();
  void OnUpgrade(bool isMaxUpgrade);
  void MoveToAltarOnAltarUpgraded() { OnUpgrade(true); }
  // Hides the headstone and the hire zone once the mercenary stands at the altar.
  void DeactivateOnAltarLevel();

  [[nodiscard]] bool IsAltarPlaced() const { return isAltarPlaced_; }
  [[nodiscard]] MercenaryPatrolController* PatrolController() const;
  // None before the first stage load.
  [[nodiscard]] UI::Mercenaries::MercenaryCollectingInfoBar* InfoBar() const;

  void OnDestroy() override;

  std::string mercenaryId;

 protected:
  // The hero collects what the post has gathered.
  void OnPlayerInTrigger() override;

 private:
  [[nodiscard]] CoreLogic::BattleLogic::Mercenary::MercenaryManager* Manager();
  [[nodiscard]] CoreLogic::BattleLogic::Mercenary::MercenaryState* State();

  Engine::Handle<MercenaryPatrolController> mercenaryPatrolController_;
  Engine::Handle<Engine::Transform> hudPoint_;
  Engine::Handle<Engine::GameObject> headstoneModel_;
  Engine::Handle<Engine::GameObject> shopTriggerSceneNode_;
  Engine::Handle<UI::Mercenaries::MercenaryCollectingInfoBar> mercenaryInfoBar_;
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  CoreLogic::BattleLogic::Mercenary::MercenaryState* mercenaryState_ = nullptr;
  bool isAltarPlaced_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
