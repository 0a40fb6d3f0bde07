#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"

#include <typeindex>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void LevelUpWindowTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void LevelUpWindowTrigger::Start() {
  if (!battleManager_ || !eventManager_) return;
  levelUp_ = battleManager_->LevelUp().Connect([this](int32_t) { checkPending_ = true; });
  choiceMade_ = battleManager_->LevelUpCompleted().Connect([this] { checkPending_ = true; });
  eventManager_->SubscribeTo<&LevelUpWindowTrigger::OnWindowHidden>(this);
}

void LevelUpWindowTrigger::OnWindowHidden(const BattleHiddenActiveWindowEvent& event) {
  // Hidden before this trigger saw it shown (another window closed it at once): the request is over,
  // and what is left is asked for again.
  if (event.windowDataType != std::type_index(typeid(Types::LevelUpWindowData))) return;
  requestPending_ = false;
  checkPending_ = true;
}

bool LevelUpWindowTrigger::IsWindowShown() const {
  const auto* manager = GetGameObject().GetComponent<BattleWindowManagementController>();
  const BattleWindow* window =
      manager != nullptr ? manager->RegisteredWindow(typeid(Types::LevelUpWindowData)) : nullptr;
  return window != nullptr && window->IsShown();
}

void LevelUpWindowTrigger::Update() {
  if (!checkPending_ && !requestPending_) return;
  // A shown window takes its choice first; what is left is looked at once it has closed.
  if (IsWindowShown()) {
    requestPending_ = false;
    checkPending_ = true;
    return;
  }
  if (requestPending_ || !checkPending_) return;
  checkPending_ = false;
  const auto* levelUps = battleManager_ ? battleManager_->LevelUpSystem() : nullptr;
  if (levelUps == nullptr || levelUps->TotalLevelUpCount() <= 0) return;
  requestPending_ = true;
  // Extra choices are taken first and are not a level gained.
  eventManager_->PushEvent(BattleShowWindowEvent(
      std::make_shared<Types::LevelUpWindowData>(!levelUps->CanGenerateAdditional()), false));
}

void LevelUpWindowTrigger::OnDestroy() {
  levelUp_.Disconnect();
  choiceMade_.Disconnect();
  if (eventManager_) eventManager_->UnSubscribeFrom<&LevelUpWindowTrigger::OnWindowHidden>(this);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
