/*
 * Links the daily quests to a badge and a button. Bus events lead to a recomputation of the badge
 * from the quests manager, so no state is carried in the events themselves. Attaching, or swapping
 * the services, hooks the button, refreshes the badge and reports the opening, in that order. Bus
 * subscriptions, the press and the delayed hook all reach back into this object, so each has to
 * end before it does.
 */
#include "ScenicLogic/TamberWorks/DailyQuestNotification.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"

namespace TamberWorks {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

// Cancelling the lifetime token keeps a pending next-frame hook from resuming on a destroyed
// badge. The press handler captures `this` and is dropped for the same reason.
DailyQuestNotification::~DailyQuestNotification() {
  lifetime_.Cancel();
  Unsubscribe();
  click_.Dispose();
}

void DailyQuestNotification::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  Notification::InjectServices(provider);
  quests_ = provider.GetService<CL::DailyQuests::DailyQuestsManager>();
  bus_ = provider.GetService<CL::Events::EventManager>();
  resources_ = provider.GetService<TW::RH::Engine::Resources>();
  scheduler_ = provider.GetService<TW::RH::Engine::Tasks::TaskScheduler>();
  components_ = provider.GetService<TW::RH::Engine::ComponentRegistry>();
}

void DailyQuestNotification::OnAttached() {
  Notification::OnAttached();
  Connect();
}

void DailyQuestNotification::Subscribe() {
  // The flag makes a repeated call harmless, as a second round would handle each event twice. It
  // is set only when there is a bus, which is why Unsubscribe can use `bus_` without a null check.
  if (!bus_ || subscribed_) return;
  bus_->SubscribeTo<&DailyQuestNotification::OnQuestCompleted>(this);
  bus_->SubscribeTo<&DailyQuestNotification::OnQuestReady>(this);
  bus_->SubscribeTo<&DailyQuestNotification::OnQuestTaken>(this);
  bus_->SubscribeTo<&DailyQuestNotification::OnRewardReady>(this);
  bus_->SubscribeTo<&DailyQuestNotification::OnRewardReceived>(this);
  subscribed_ = true;
}

void DailyQuestNotification::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  bus_->UnSubscribeFrom<&DailyQuestNotification::OnQuestCompleted>(this);
  bus_->UnSubscribeFrom<&DailyQuestNotification::OnQuestReady>(this);
  bus_->UnSubscribeFrom<&DailyQuestNotification::OnQuestTaken>(this);
  bus_->UnSubscribeFrom<&DailyQuestNotification::OnRewardReady>(this);
  bus_->UnSubscribeFrom<&DailyQuestNotification::OnRewardReceived>(this);
}

void DailyQuestNotification::Use(std::shared_ptr<CL::DailyQuests::DailyQuestsManager> quests,
                                 std::shared_ptr<CL::Events::EventManager> bus,
                                 std::shared_ptr<TW::RH::Engine::Resources> resources,
                                 std::shared_ptr<TW::RH::Engine::ComponentRegistry> components) {
  // Must run while `bus_` is still the old bus, since that is where the handlers are registered.
  // The scheduler is not replaced: if none was injected, a button that cannot be hooked at once is
  // not tried again.
  Unsubscribe();
  quests_ = std::move(quests);
  bus_ = std::move(bus);
  resources_ = std::move(resources);
  components_ = std::move(components);
  Subscribe();
  Connect();
}

// After the creation step: the button's press, the badge's state and the game's opening.
void DailyQuestNotification::Connect() {
  // Lets Connect run again, as it does from Use, without leaving an earlier press handler in
  // place.
  click_.Dispose();
  if (!quests_) return;
  if (!ConnectButton())
    if (scheduler_) TW::RH::Engine::Tasks::Forget(ConnectButtonNextFrameAsync(scheduler_));
  UpdateNotification();
  quests_->OnGameOpened();
}

// True means there is nothing to retry, not that a press was hooked: an unset path, a path that
// finds no element and an element with neither kind of button all return true.
bool DailyQuestNotification::ConnectButton() {
  if (!button_) return true;
  TW::RH::Engine::Ui::Element* parent = Owner().Parent();
  if (parent == nullptr) return false;
  TW::RH::Engine::Ui::Element* button = button_->empty() ? parent : parent->Find(*button_);
  if (button == nullptr) return true;
  // The plain button is preferred and the opener is only a fallback, so an element that has both
  // calls OnClick once per press.
  if (auto* control = button->Get<TW::RH::Engine::Ui::Button>())
    click_ = control->OnClick().Subscribe([this] { OnClick(); });
  else if (auto* opener = button->Get<SL::Battle::UI::Controllers::BattleWindowButtons::ButtonOpenerWindow>())
    click_ = opener->OnButtonClicked().Subscribe([this] { OnClick(); });
  return true;
}

TW::RH::Engine::Tasks::Task<> DailyQuestNotification::ConnectButtonNextFrameAsync(
    std::shared_ptr<TW::RH::Engine::Tasks::TaskScheduler> scheduler) {
  // The scheduler is passed as a shared pointer so the coroutine keeps it alive while waiting.
  // There is a single retry: if the badge still has no parent on the next frame, the press stays
  // unhooked.
  co_await scheduler->NextFrame(lifetime_.Token());
  (void)ConnectButton();
}

bool DailyQuestNotification::ShowTest() const {
  return quests_ && (quests_->HasNotTakenExperienceForQuests() || quests_->HasNotCollectedProgressReward());
}

void DailyQuestNotification::UpdateNotification() {
  SetActive(ShowTest());
}

void DailyQuestNotification::OnClick() {
  if (!quests_) return;
  // Reported before the window checks, so a press counts as an opening even when `openWindow_` is
  // false or the window is not built.
  quests_->OnGameOpened();
  if (!openWindow_ || !bus_ || !resources_ || !components_) return;
  if (!SL::Meta::Hub::HubWindowButton::IsWindowBuilt(*resources_, *components_,
                                                     SL::Battle::Types::DailyQuestsWindowData::kWindowName))
    return;
  bus_->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::DailyQuestsWindowData>(), true));
}

}  // namespace TamberWorks
