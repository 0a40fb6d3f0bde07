/*
 * Builds a popup with one button per available quality level and shows or hides it by switching
 * its element. The services are injected before OnCreated, which hooks up the close button, spawns
 * the buttons and leaves the element inactive. There is no animation: show and hide each wait for
 * a frame when there is a scheduler, then flip the active state. Choosing a level is left to the
 * buttons, and the window stays open.
 */
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"

#include <nlohmann/json.hpp>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"
#include "ScenicLogic/Quality/QualityManager.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow {

using ScenicLogic::Common::UI::ElementAt;

void QualitySelectWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // The base stores the scheduler that the show and hide steps wait on.
  PopUpWindow::InjectServices(provider);
  qualityManager_ = provider.GetService<Quality::QualityManager>();
}

void QualitySelectWindow::OnCreated() {
  Init();
  CreateButtons();
  Owner().SetActive(false);
}

void QualitySelectWindow::Init() {
  if (auto* close = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { OnCloseButtonPressed(); });
}

void QualitySelectWindow::CreateButtons() {
  for (const Quality::QualitySetting setting : Quality::QualityManager::AvailableQualities())
    CreateButtonForLanguage(setting);
}

// True when both paths are set and lead to an element. CreateButtonForLanguage relies on this and
// uses both lookups without checks of its own.
bool QualitySelectWindow::CanSpawnNewButton() const {
  return !buttonTemplate_.empty() && !buttonsContainer_.empty() &&
         ElementAt(Owner(), buttonTemplate_) != nullptr && ElementAt(Owner(), buttonsContainer_) != nullptr;
}

// Makes the button for one quality level from a clone of the template. If the template or the
// container is missing, it quietly adds nothing.
void QualitySelectWindow::CreateButtonForLanguage(Quality::QualitySetting setting) {
  if (!CanSpawnNewButton()) return;
  const Engine::Ui::Element* source = ElementAt(Owner(), buttonTemplate_);
  auto copy = source->Clone();
  copy->SetName(std::string(TW::RH::Common::EnumToString(setting)));
  copy->SetActive(true);
  Engine::Ui::Element& button = ElementAt(Owner(), buttonsContainer_)->Adopt(std::move(copy));
  // A template without this widget still yields an element, but one that is not bound to a level.
  if (auto* view = button.Get<QualitySelectButton>()) view->Setup(qualityManager_, setting);
}

Engine::Tasks::Task<> QualitySelectWindow::ProcessShowAsync() {
  // The base marks the popup shown only after this step, so a close or back press during the wait
  // is ignored.
  if (Engine::Tasks::TaskScheduler* scheduler = Scheduler()) co_await scheduler->NextFrame(Lifetime());
  Owner().SetActive(true);
}

Engine::Tasks::Task<> QualitySelectWindow::ProcessHideAsync() {
  // The element stays active for this wait, though the base has already turned input off.
  if (Engine::Tasks::TaskScheduler* scheduler = Scheduler()) co_await scheduler->NextFrame(Lifetime());
  Owner().SetActive(false);
}

void QualitySelectWindow::OnClickBackButton() {
  if (IsShownNow()) HideRequest();
}

void QualitySelectWindow::OnCloseButtonPressed() {
  if (IsShownNow()) HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::QualitySelectWindow
