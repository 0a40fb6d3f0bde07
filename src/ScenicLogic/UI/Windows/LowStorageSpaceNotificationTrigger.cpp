/*
 * Waits for the first NotEnoughDiskSpaceToSaveState event and answers it by adding a notice to the
 * interface. Start injects the services and then subscribes; the handler loads the template, finds
 * the LowStorageSpaceNotificationWindow on its root and hands over to it.
 */
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"

#include <exception>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/MemoryManagement/Events/MemoryManagementEvents.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationWindow.h"

namespace TW::RH::ScenicLogic::UI::Windows {

void LowStorageSpaceNotificationTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

void LowStorageSpaceNotificationTrigger::Start() {
  // Injection comes first because the subscription below needs eventManager_.
  Injection::ScenicInjector::Inject(*this);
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
  // Set before anything can fail, so a missing service or a broken template uses up the single
  // attempt too, and repeated shortages do not repeat the error.
  notified_ = true;
  if (!ui_ || !resources_) return;
  try {
    Engine::Ui::Element& root =
        ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, window_, WidgetTypes()));
    // The root is not kept here: once shown, the notice removes itself after hiding.
    if (auto* notice = root.Get<LowStorageSpaceNotificationWindow>()) {
      notice->ShowRequest();
    } else {
      // Without the widget nothing would ever hide this root, so it is taken down at once.
      root.Destroy();
      CoreLogic::Debug::LogError("The template " + window_ + " carries no low-storage notice");
    }
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The low-storage notice cannot be built: " + std::string(e.what()));
  }
}

}  // namespace TW::RH::ScenicLogic::UI::Windows
