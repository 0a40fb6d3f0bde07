// Turns the battle's pause into a stopped game clock and silent battle sounds: while any owner holds the
// pause, the time scale is 0 and the battle mixer group is muted; when the last hold ends both come back.
// Lives with the battle scene; when it goes, the clock runs again.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/TimeManagement/IPausable.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

class PauseController final : public Injection::InjectableSceneBehaviour,
                              public CoreLogic::TimeManagement::IPausable {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.Pause.PauseController";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Registers with the pause service and is told its state at once.
  void Start() override;
  void OnDestroy() override;

  void PauseStateChanged(bool paused) override;

 private:
  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pauseManager_;
  bool listening_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
