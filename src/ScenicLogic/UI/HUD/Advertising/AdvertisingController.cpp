/*
 * Looks the offer's element up by path on each use instead of keeping a pointer, so an element
 * that is not there now is simply skipped, while the shown flag still changes and records the last
 * call rather than what is on screen.
 */
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

void AdvertisingController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  EventManager = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

Engine::Ui::Element* AdvertisingController::Find(const std::string& path) const {
  return ui_ && !path.empty() ? ui_->Find(path) : nullptr;
}

void AdvertisingController::Show() {
  if (Engine::Ui::Element* group = MainCanvasGroup()) group->SetActive(true);
  isShowed_ = true;
}

void AdvertisingController::Hide() {
  if (Engine::Ui::Element* group = MainCanvasGroup()) group->SetActive(false);
  isShowed_ = false;
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
