#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

void FinishBattleWindowTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void FinishBattleWindowTrigger::Start() {
  if (!battleManager_ || !eventManager_) return;
  stageCompleted_ = battleManager_->StageCompleted().Connect([bus = eventManager_] {
    bus->PushEvent(BattleShowWindowEvent(std::make_shared<Types::FinishBattleWindowData>(), true));
  });
}

void FinishBattleWindowTrigger::OnDestroy() {
  stageCompleted_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
