/*
 * Ties the window's life cycle to the list controller in its view: creation wires the close
 * button, each showing resets the scroll and sets the quests up again, and the end of showing
 * announces the window on the event bus. The controller is looked up by path at each use, so
 * nothing here holds a pointer into the view.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsWindow.h"

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void AchievementsWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

AchievementsViewController* AchievementsWindow::Controller() const {
  Engine::Ui::Element* view = View();
  return view ? ScenicLogic::Common::UI::WidgetAt<AchievementsViewController>(*view,
                                                                              achievementsViewController_)
              : nullptr;
}

void AchievementsWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  if (auto* close = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(*view, closeButton_))
    close_ = close->OnClick().Subscribe([this] { HideRequest(); });
}

void AchievementsWindow::OnDestroy() {
  // Drops the click subscription first, since its callback captures this window.
  close_ = {};
  BattleWindowOf::OnDestroy();
}

void AchievementsWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  AchievementsViewController* controller = Controller();
  // Returning before the flag is set means that a showing without a controller leaves the row
  // subscription to a later one.
  if (controller == nullptr) return;
  // The rows are subscribed once; the view is built at the first showing.
  if (!subscribed_) {
    controller->SubscribeAchievementViews();
    subscribed_ = true;
  }
  controller->ResetScroll();
  controller->SetupQuests();
}

void AchievementsWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  // Runs after the base has finished showing; without an event manager the window still opens,
  // unannounced.
  if (eventManager_) eventManager_->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
