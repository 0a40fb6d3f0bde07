/*
 * Chooses the button's picture, badge and visibility from the start and regular reward managers.
 * Attaching injects the services and subscribes to the click and three bus events, and the first
 * Tick does the first drawing. New-day and claim events run the same UpdateView again, while a
 * press pushes a window event on the bus.
 */
#include "ScenicLogic/Meta/DailyRewardsButton.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Meta {

DailyRewardsButton::~DailyRewardsButton() {
  // A button that was never attached holds no bus and has nothing to unsubscribe.
  if (!bus_) return;
  bus_->UnSubscribeFrom<&DailyRewardsButton::OnNewDay>(this);
  bus_->UnSubscribeFrom<&DailyRewardsButton::OnOpenRegular>(this);
  bus_->UnSubscribeFrom<&DailyRewardsButton::OnRewardReceived>(this);
}

void DailyRewardsButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  start_ = provider.GetService<CoreLogic::DailyRewards::DailyRewardsStartManager>();
  regular_ = provider.GetService<CoreLogic::DailyRewards::DailyRewardsRegularManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void DailyRewardsButton::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
  if (bus_) {
    bus_->SubscribeTo<&DailyRewardsButton::OnNewDay>(this);
    bus_->SubscribeTo<&DailyRewardsButton::OnOpenRegular>(this);
    bus_->SubscribeTo<&DailyRewardsButton::OnRewardReceived>(this);
  }
}

void DailyRewardsButton::Tick(float /*seconds*/) {
  // Draws once; after that the bus events keep the view current, not the frame.
  if (drawn_) return;
  drawn_ = true;
  UpdateView();
}

void DailyRewardsButton::UpdateView() {
  // Both managers are required before anything is shown, as the choice below may read either.
  if (!start_ || !regular_) {
    Owner().SetActive(false);
    return;
  }
  // Tested first, so once the start track is over its window's availability no longer matters.
  if (start_->StartRewardsAreOver()) {
    SetIcon(icon7_);
    // -1 means no day is due: a result of 3 lights the badge, -1 clears it.
    SetBadge(regular_->GetAvailableDayNumber() != -1);
    Owner().SetActive(true);
  } else if (start_->IsWindowAvailable()) {
    SetIcon(icon14_);
    SetBadge(start_->GetAvailableDayNumber() != -1);
    Owner().SetActive(true);
  } else {
    // Still listening: the next day that qualifies brings it back.
    Owner().SetActive(false);
  }
}

void DailyRewardsButton::OnClick() {
  if (!start_ || !bus_) return;
  // Held by the base type, so one event can carry either track's window data.
  std::shared_ptr<Battle::Types::IWindowData> data;
  if (start_->StartRewardsAreOver()) {
    SetIcon(icon7_);
    data = Battle::Types::DailyRewardsRegularWindowData::Default();
  } else {
    SetIcon(icon14_);
    data = Battle::Types::DailyRewardsStartWindowData::Default();
  }
  bus_->PushEvent(Battle::BattleShowWindowEvent(std::move(data), true));
  // The badge goes on the press itself, claimed or not. If day 3 is still due at the next
  // UpdateView, it comes back.
  SetBadge(false);
}

void DailyRewardsButton::OnNewDay(const CoreLogic::DailyRewards::Events::DailyRewardsNewDayEvent&) {
  UpdateView();
}

void DailyRewardsButton::OnOpenRegular(const CoreLogic::DailyRewards::Events::DailyRewardsOpenRegularEvent&) {
  // Changes the picture alone; badge and visibility stay as they are until the next UpdateView.
  SetIcon(icon7_);
}

void DailyRewardsButton::OnRewardReceived(const CoreLogic::DailyRewards::Events::DailyRewardReceivedEvent&) {
  UpdateView();
}

void DailyRewardsButton::SetIcon(const std::string& sprite) {
  Engine::Ui::Element* icon = Owner().Find(icon_);
  if (auto* image = icon != nullptr ? icon->Get<Engine::Ui::Image>() : nullptr) image->SetSprite(sprite);
}

void DailyRewardsButton::SetBadge(bool shown) {
  Engine::Ui::Element* badge = Owner().Find(notification_);
  if (badge == nullptr) return;
  // A badge element with a Notification is switched through that widget, a plain one as a whole
  // element.
  if (auto* notification = badge->Get<::TamberWorks::Notification>())
    notification->SetActive(shown);
  else
    badge->SetActive(shown);
}

}  // namespace TW::RH::ScenicLogic::Meta
