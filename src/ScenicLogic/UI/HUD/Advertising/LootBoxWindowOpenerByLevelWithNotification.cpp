/*
 * Keeps a shop button in step with the player's level: it lists the shop types unlocked so far,
 * hides the button while there are none, and passes the list to the window on a click. A level-up
 * rebuilds the list and may light the badge. The badge is also driven by the notification group,
 * read at start and on level-ups, and, if enabled, by shop notification events. Start runs once,
 * from the first Tick if nothing called it earlier, and injects the services before it subscribes,
 * since the subscriptions go through them.
 */
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationGroup.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationsEvents.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

namespace Buttons = Battle::UI::Controllers::BattleWindowButtons;
using ::TamberWorks::NotificationIconColor;

LootBoxWindowOpenerByLevelWithNotification::~LootBoxWindowOpenerByLevelWithNotification() {
  // The handlers were registered with this object's address, so they have to be gone before its
  // memory is.
  Unsubscribe();
}

::TamberWorks::Notification* LootBoxWindowOpenerByLevelWithNotification::Badge() const {
  return notification_.empty()
             ? nullptr
             : ScenicLogic::Common::UI::WidgetAt<::TamberWorks::Notification>(Owner(), notification_);
}

Buttons::Notifications::NotificationGroup* LootBoxWindowOpenerByLevelWithNotification::Group() const {
  if (notificationGroup_.empty()) return nullptr;
  // The group's path counts from the top of the element tree, so it may lie outside this button,
  // whereas the badge's path counts from the button itself. The climb ends at the element without
  // a parent.
  Engine::Ui::Element* root = &Owner();
  while (root->Parent() != nullptr) root = root->Parent();
  Engine::Ui::Element* element = root->Find(notificationGroup_);
  return element ? element->Get<Buttons::Notifications::NotificationGroup>() : nullptr;
}

void LootBoxWindowOpenerByLevelWithNotification::Tick(float) {
  if (!started_) Start();
}

void LootBoxWindowOpenerByLevelWithNotification::InjectServices(
    CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  progression_ = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
  defsManager_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  const auto resources = provider.GetService<Engine::Resources>();
  // With no path, no resources or a failed load the current settings stay. If they list no shop
  // types, the button remains hidden.
  if (resources && !shopButtonSettingsPath_.empty())
    if (auto settings = resources->Load<ShopButtonSettings>(shopButtonSettingsPath_))
      shopButtonSettings_ = std::move(*settings);
}

void LootBoxWindowOpenerByLevelWithNotification::Start() {
  // Set first, so Tick does not start the object again whichever way Start was reached.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  Subscribe();
  TryUpdateShopButtonView();
  // Without a group there is nothing to derive the badge from, and it keeps its state until an
  // event or a level-up changes it. With one, RefreshNotification has the last word on the
  // activation below.
  if (Group() == nullptr) return;
  if (auto* badge = Badge()) badge->SetActive(true);
  RefreshNotification();
}

void LootBoxWindowOpenerByLevelWithNotification::Subscribe() {
  if (progression_) levelUp_ = progression_->LevelUp().Connect([this](int32_t level) { OnLevelUp(level); });
  if (auto* opener = Owner().Get<Buttons::ButtonOpenerWindow>())
    click_ = opener->OnButtonClicked().Subscribe([this] { OnButtonClick(); });
  // Unsubscribe tests the same flag and manager, so neither may change in between, or the handler
  // would stay registered.
  if (hasEventNotification_ && eventManager_)
    eventManager_->SubscribeTo<&LootBoxWindowOpenerByLevelWithNotification::OnShopButtonNotificationEvent>(
        this);
}

void LootBoxWindowOpenerByLevelWithNotification::Unsubscribe() {
  levelUp_.Disconnect();
  click_ = Engine::Ui::Subscription();
  if (hasEventNotification_ && eventManager_)
    eventManager_
        ->UnSubscribeFrom<&LootBoxWindowOpenerByLevelWithNotification::OnShopButtonNotificationEvent>(this);
}

bool LootBoxWindowOpenerByLevelWithNotification::TryUpdateShopButtonView() {
  // The list is rebuilt from scratch and the return value compares sizes. With shops unlocking at
  // levels 3 and 7, reaching 7 takes it from one entry to two and returns true; level 8 still has
  // two and returns false. Without a progression the level counts as 0.
  const size_t before = activeShopTypes_.size();
  activeShopTypes_.clear();
  const int32_t level = progression_ ? progression_->ProgressionLevel() : 0;
  for (const auto& entry : shopButtonSettings_.shopTypeWithLevelToUnlocks)
    if (level >= Battle::UI::UnlockLevel(defsManager_.get(), entry.levelToUnlockKey))
      activeShopTypes_.push_back(entry.shopType);
  // A hidden button can come back, because level-ups arrive through the signal connection and lead
  // here again.
  Owner().SetActive(!activeShopTypes_.empty());
  return activeShopTypes_.size() > before;
}

void LootBoxWindowOpenerByLevelWithNotification::RefreshNotification() {
  auto* group = Group();
  auto* badge = Badge();
  if (group == nullptr || badge == nullptr) return;
  badge->SetActive(group->HasActiveNotifications());
  // Red wins when the group holds mixed colours. Green is also the fallback when nothing is
  // active, but then the badge has just been switched off.
  badge->SetViewColor(group->HasNotificationOfColor(NotificationIconColor::Red)
                          ? NotificationIconColor::Red
                          : NotificationIconColor::Green);
}

void LootBoxWindowOpenerByLevelWithNotification::OnShopButtonNotificationEvent(
    const Buttons::Notifications::ShopButtonNotificationEvent& e) {
  auto* badge = Badge();
  if (badge == nullptr) return;
  // The event's colour and state are applied as they come, without asking the group, so they
  // replace what the last refresh or level-up set.
  badge->SetViewColor(e.Color);
  badge->SetActive(e.HasNotification);
}

void LootBoxWindowOpenerByLevelWithNotification::OnLevelUp(int32_t) {
  // The level passed by the signal is ignored; the rebuild reads it from the progression.
  const bool grew = TryUpdateShopButtonView();
  auto* group = Group();
  // With a group, a level-up that unlocks nothing new and finds no active notification leaves the
  // badge alone. Without a group this test never stops the method, so each level-up goes on to the
  // badge, whose colour is then left as it was.
  if (group != nullptr && !grew && !group->HasActiveNotifications()) return;
  auto* badge = Badge();
  if (badge == nullptr) return;
  if (group != nullptr)
    badge->SetViewColorSilently(group->HasNotificationOfColor(NotificationIconColor::Red)
                                    ? NotificationIconColor::Red
                                    : NotificationIconColor::Green);
  if (hasNotification_) badge->SetActiveSilently(true);
}

void LootBoxWindowOpenerByLevelWithNotification::SetActiveNotification(bool enable) {
  // hasNotification_ gates calls from outside in both directions: when it is off, a request to
  // hide the badge is ignored as well. The group refresh and the event handler do not look at it.
  if (!hasNotification_) return;
  auto* badge = Badge();
  if (badge == nullptr) return;
  if (enable)
    badge->SetActiveSilently(true);
  else
    badge->SetActive(false);
}

void LootBoxWindowOpenerByLevelWithNotification::OnButtonClick() {
  if (auto* badge = Badge()) badge->IncrementCounter();
  // The window keeps its own copy: later level-ups do not change what an open shop shows.
  Buttons::OpenBattleWindowButton::ShowWindow(
      eventManager_.get(), std::make_shared<Battle::Types::LootBoxWindowData>(activeShopTypes_));
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
