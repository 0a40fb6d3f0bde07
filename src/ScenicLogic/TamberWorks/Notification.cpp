/*
 * Shows, hides and colours one badge through two funnels, ApplyActive and ApplyColor. Their
 * announcing forms end in SetIsActive or SetColor, which store the value and emit HasChanges only
 * when it differs; the silent forms write the field directly. OnAttached applies the start values
 * before registering, because registration may restore a saved press count that has to be compared
 * with the limit taken from the colour entry. IncrementCounter opens a cooldown and the manager's
 * tick closes it through ResetCounter.
 */
#include "ScenicLogic/TamberWorks/Notification.h"

#include <algorithm>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/TamberWorks/NotificationsManager.h"

namespace TamberWorks {

// By the time this runs the derived parts are gone, so Unsubscribe resolves to the empty one here;
// a derived badge has to drop its listeners in its own destructor. The manager holds a plain
// pointer, so the badge must leave it before dying.
Notification::~Notification() {
  if (!registered_) return;
  Unsubscribe();
  if (notificationsManager_) notificationsManager_->RemoveNotification(*this);
}

void Notification::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  EventManager = provider.GetService<TW::RH::CoreLogic::Events::EventManager>();
  notificationsManager_ = provider.GetService<NotificationsManager>();
}

void Notification::OnAttached() {
  TW::RH::ScenicLogic::Injection::ScenicInjector::Inject(*this);
  Subscribe();
  // An announcing SetActive made during Subscribe has already cleared this flag, and its value
  // then stands instead of the authored start state.
  if (startUpSettingRequired_) {
    SetActiveSilently(startState_);
    startUpSettingRequired_ = false;
  }
  if (startUpColorSettingRequired_) {
    SetViewColorSilently(startUpColor_);
    startUpColorSettingRequired_ = false;
  }
  registered_ = true;
  Register();
  onAwaken_.Emit();
}

void Notification::Use(std::shared_ptr<NotificationsManager> manager) {
  if (notificationsManager_) notificationsManager_->RemoveNotification(*this);
  notificationsManager_ = std::move(manager);
  registered_ = true;
  Register();
}

void Notification::Register() {
  if (!notificationsManager_) return;
  notificationsManager_->AddNotification(*this);
  // A cooldown taken up again keeps the badge hidden whatever its start state said.
  if (LimitReached()) Owner().SetActive(false);
}

void Notification::SetActiveOnAwake(bool active) {
  if (!startUpSettingRequired_) return;
  SetActiveSilently(active);
  startUpSettingRequired_ = false;
}

void Notification::SetColorOnAwake(NotificationIconColor color) {
  if (!startUpColorSettingRequired_) return;
  SetViewColorSilently(color);
  startUpColorSettingRequired_ = false;
}

// The request is remembered before the limit is checked. With a limit of 1 and one press counted,
// SetActive(true) sets cachedIsActive_ but keeps the element hidden, leaves isActive_ alone and
// emits nothing; ResetCounter later replays the remembered value.
void Notification::ApplyActive(bool active, bool silent) {
  cachedIsActive_ = active;
  if (active && LimitReached()) {
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(active);
  if (silent) {
    isActive_ = active;
    return;
  }
  SetIsActive(active);
}

void Notification::SetIsActive(bool active) {
  startUpSettingRequired_ = false;
  if (active == isActive_) return;
  isActive_ = active;
  hasChanges_.Emit();
}

void Notification::ApplyColor(NotificationIconColor color, bool silent) {
  const auto entry =
      std::find_if(settings_.begin(), settings_.end(),
                   [color](const NotificationViewSettings& view) { return view.Color == color; });
  if (entry == settings_.end()) {
    // Told once per colour: the owner keeps asking, and the badge stays as it was.
    if (std::find(missingReported_.begin(), missingReported_.end(), color) == missingReported_.end()) {
      missingReported_.push_back(color);
      TW::RH::CoreLogic::Debug::LogError("The badge " + Owner().Path() + " has no entry for the colour " +
                                         std::to_string(static_cast<int32_t>(color)));
    }
    return;
  }
  // The press limit belongs to the colour and changes on silent calls too, while counter_ keeps
  // its value.
  counterBeforeDisable_ = entry->CounterBeforeDisable;
  if (auto* image = Owner().Get<TW::RH::Engine::Ui::Image>()) {
    if (!entry->Sprite.empty()) image->SetSprite(entry->Sprite);
    image->SetColor(entry->Tint);
  }
  if (silent) {
    color_ = color;
    return;
  }
  SetColor(color);
}

void Notification::SetColor(NotificationIconColor color) {
  startUpColorSettingRequired_ = false;
  if (color == color_) return;
  color_ = color;
  hasChanges_.Emit();
}

void Notification::IncrementCounter() {
  if (counterBeforeDisable_ == -1) return;
  ++counter_;
  // The counter is raised before this point because DisableNotification saves it with the
  // cooldown.
  if (counter_ < counterBeforeDisable_) return;
  if (notificationsManager_) notificationsManager_->DisableNotification(*this);
  // Must come before SetIsActive, which emits HasChanges: a listener that asks for the badge again
  // from there sets this back to true, and clearing it afterwards would lose that request.
  cachedIsActive_ = false;
  Owner().SetActive(false);
  SetIsActive(false);
}

void Notification::ResetCounter() {
  if (counterBeforeDisable_ == -1) return;
  // Zeroed first, or LimitReached would still hold and the next call would hide the badge again.
  counter_ = 0;
  SetActiveSilently(cachedIsActive_);
}

}  // namespace TamberWorks
