// Opens the finish battle window when the rules report the stage completed, once the hero's level-up
// choices (a boss kill often pays a level) are made and no other window is open: the results would
// otherwise close them.
// The account's level and progress are taken as the stage completes, before its prize is paid, so that
// the results' bar runs over what the stage earned. Closing the results takes the run on to the next stage.
// Lives on the window manager's object beside the LevelUpWindowTrigger.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Account {
class AccountManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

class FinishBattleWindowTrigger final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Finish.FinishBattleWindowTrigger";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  // Asks for the window once the stage is completed, no level-up choice is underway and no window is open.
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Account::AccountManager> account_;
  Connection stageCompleted_;
  std::optional<Types::FinishBattleWindowData::AccountStart> accountStart_;
  bool requestPending_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
