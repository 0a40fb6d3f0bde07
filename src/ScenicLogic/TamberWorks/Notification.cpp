#include "ScenicLogic/TamberWorks/Notification.h"

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"

namespace TamberWorks {

namespace {
NotificationIconColor ColorNamed(const std::string& name, NotificationIconColor fallback) {
  if (name == "Red") return NotificationIconColor::Red;
  if (name == "Green") return NotificationIconColor::Green;
  if (name == "None") return NotificationIconColor::None;
  return fallback;
}
}  // namespace

Notification::Notification(const Notification& other)
    : Widget(),
      color_(other.color_),
      counterLimit_(other.counterLimit_),
      cooldown_(other.cooldown_),
      redColor_(other.redColor_),
      greenColor_(other.greenColor_) {}

void Notification::Read(const nlohmann::json& fields) {
  color_ = ColorNamed(fields.value("color", std::string()), color_);
  counterLimit_ = fields.value("counterLimit", counterLimit_);
  cooldown_ = fields.value("cooldown", cooldown_);
  TW::RH::Engine::Ui::ReadColor(fields, "redColor", redColor_);
  TW::RH::Engine::Ui::ReadColor(fields, "greenColor", greenColor_);
}

bool Notification::IsActive() const {
  return Owner().ActiveSelf();
}

void Notification::SetActive(bool active) {
  Apply(active, true);
}

void Notification::SetActiveSilently(bool active) {
  Apply(active, false);
}

void Notification::Apply(bool active, bool announce) {
  const bool shown = active && !countedOut_;
  const bool changed = shown != IsActive();
  Owner().SetActive(shown);
  if (changed && announce) hasChanges_.Emit();
}

void Notification::SetViewColorSilently(NotificationIconColor color) {
  color_ = color;
  if (auto* image = Owner().Get<TW::RH::Engine::Ui::Graphic>())
    image->SetColor(color == NotificationIconColor::Green ? greenColor_ : redColor_);
}

void Notification::SetViewColor(NotificationIconColor color) {
  const bool changed = color != color_;
  SetViewColorSilently(color);
  if (changed && IsActive()) hasChanges_.Emit();
}

void Notification::IncrementCounter() {
  if (counterLimit_ <= 0 || countedOut_) return;
  if (++counter_ < counterLimit_) return;
  SetActive(false);
  countedOut_ = true;
  const auto provider = TW::RH::CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto timers = provider ? provider->GetService<TW::RH::Engine::Timers::TimerService>() : nullptr;
  if (!timers) return;
  cooldownTimer_ =
      timers->After(cooldown_, TW::RH::Engine::Tasks::TimeKind::Real, [this, life = Owner().LifeToken()] {
        if (life.expired()) return;
        countedOut_ = false;
        counter_ = 0;
      });
}

}  // namespace TamberWorks
