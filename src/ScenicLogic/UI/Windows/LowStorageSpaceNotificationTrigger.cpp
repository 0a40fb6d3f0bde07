#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"

#include <exception>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationWindow.h"

namespace TW::RH::ScenicLogic::UI::Windows {

void LowStorageSpaceNotificationTrigger::Start() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  eventManager_ = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr;
  if (eventManager_)
    eventManager_->SubscribeTo<&LowStorageSpaceNotificationTrigger::OnNotEnoughDiskSpace>(this);
}

void LowStorageSpaceNotificationTrigger::OnDestroy() {
  if (eventManager_)
    eventManager_->UnSubscribeFrom<&LowStorageSpaceNotificationTrigger::OnNotEnoughDiskSpace>(this);
}

void LowStorageSpaceNotificationTrigger::OnNotEnoughDiskSpace(
    const MemoryManagement::Events::NotEnoughDiskSpaceToSaveState& /*shortage*/) {
  if (notified_) return;
  notified_ = true;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto ui = provider ? provider->GetService<Engine::Ui::UiSystem>() : nullptr;
  const auto resources = provider ? provider->GetService<Engine::Resources>() : nullptr;
  if (!ui || !resources) return;
  try {
    Engine::Ui::Element& root =
        ui->AddRoot(Engine::Ui::LoadWindowTemplate(*resources, window_, WidgetTypes()));
    if (auto* notice = root.Get<LowStorageSpaceNotificationWindow>()) {
      notice->ShowRequest();
    } else {
      root.Destroy();
      CoreLogic::Debug::LogError("The template " + window_ + " carries no low-storage notice");
    }
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The low-storage notice cannot be built: " + std::string(e.what()));
  }
}

}  // namespace TW::RH::ScenicLogic::UI::Windows
