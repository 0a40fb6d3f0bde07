// `MercenariesController`: the battle scene's hub of the mercenary posts; it hands the bus's mercenary
// records (gathered amounts, hires and upgrades, altar changes) and the stage loads to the posts they
// concern.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH {
struct MercenariesChangedEvent;
}
namespace TW::RH::CoreLogic::BattleLogic::Mercenary::Events {
struct MercenaryUpgradedEvent;
struct AltarRosterUpgradedEvent;
struct CollectAllRewardFromAltarEvent;
}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic {
struct StageLoadedEvent;
}

namespace TW::RH::ScenicLogic::Mercenary {

class MercenariesController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Mercenary.MercenariesController";

  // Keys: ScenicLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<MercenariesController>& JsonFields();

  MercenariesController();
  ~MercenariesController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  std::vector<Engine::Handle<Battle::Entities::MercenaryController>> mercenaries;

 private:
  void OnMercenariesChanged(const MercenariesChangedEvent& e);
  void OnStageLoaded(const StageLoadedEvent& e);
  void OnMercenaryUpgraded(const CoreLogic::BattleLogic::Mercenary::Events::MercenaryUpgradedEvent& e);
  void OnAltarRosterUpgraded(const CoreLogic::BattleLogic::Mercenary::Events::AltarRosterUpgradedEvent& e);
  void OnCollectAllRewardFromAltar(
      const CoreLogic::BattleLogic::Mercenary::Events::CollectAllRewardFromAltarEvent& e);
  // The live posts, in list order, taken before any runs (a handler may destroy one).
  [[nodiscard]] std::vector<Battle::Entities::MercenaryController*> Posts() const;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

}  // namespace TW::RH::ScenicLogic::Mercenary
