// Hides its object while the hero is in a dungeon (the chapter's guides mean nothing there): at a run's
// start it remembers whether the object was active and deactivates it; the run's end by the exit or by a
// loss restores that. It listens from its start until it is destroyed, also while inactive.
#pragma once

#include <memory>
#include <string_view>

#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Dungeons::Events {
struct StartDungeonBattleEvent;
struct CompleteDungeonBattleEvent;
struct FailDungeonBattleEvent;
}  // namespace TW::RH::CoreLogic::Dungeons::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::Dungeons::UI {

class InDungeonVisibility final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Dungeons.UI.InDungeonVisibility";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  void OnStartDungeon(const CoreLogic::Dungeons::Events::StartDungeonBattleEvent& event);
  void OnCompleteDungeon(const CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent& event);
  void OnFailDungeon(const CoreLogic::Dungeons::Events::FailDungeonBattleEvent& event);

 private:
  void Restore();

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  bool lastActiveState_ = true;
  bool hidden_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons::UI
