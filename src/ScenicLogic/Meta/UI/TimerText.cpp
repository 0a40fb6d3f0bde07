/*
 * Draws a remaining time as two units in the current language and counts it down in steps of one
 * second. Set starts AsyncSet, which cancels the earlier countdown, refreshes the translation and
 * then loops over remainingMs_, drawing at each step. A language change takes the same path
 * through UpdateLocalization and Draw, so it redraws the stored time without disturbing the
 * countdown.
 */
#include "ScenicLogic/Meta/UI/TimerText.h"

#include <fmt/format.h>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::UI {

namespace {
// Built up from kSecondMs: 60000, 3600000 and 86400000 milliseconds.
constexpr int64_t kMinuteMs = 60 * TimerText::kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;
}  // namespace

// The countdown coroutine works on this object's members, so it is cancelled with the object.
TimerText::~TimerText() {
  if (countdown_) countdown_->Cancel();
}

// Gives drawing the authored format before any translation; the unit letters keep their defaults
// until then.
void TimerText::AfterJsonRead() {
  translation_.format = commonFormat_;
}

// Fills only the empty slots, so services handed to Inject are kept.
void TimerText::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!localization_) localization_ = provider.GetService<Localization::LocalizationManager>();
  if (!scheduler_) scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void TimerText::Inject(std::shared_ptr<Localization::LocalizationManager> localization,
                       std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler) {
  // Set first, so UpdateLocalization does not inject a second time.
  injected_ = true;
  localization_ = std::move(localization);
  scheduler_ = std::move(scheduler);
  if (!localization_ || !scheduler_) Injection::ScenicInjector::Inject(*this);
  languageChanged_ = Connection();
  if (localization_)
    languageChanged_ = localization_->OnLocalizationChanged.Connect([this] { UpdateLocalization(); });
}

void TimerText::UpdateLocalization() {
  if (!injected_) Inject();
  if (localization_) {
    // A key without a text comes back as itself, so a plain format stays as authored.
    translation_.format = localization_->GetTranslation(commonFormat_);
    translation_.day = localization_->GetTranslation("day_char");
    translation_.hour = localization_->GetTranslation("hour_char");
    translation_.minute = localization_->GetTranslation("minute_char");
    translation_.second = localization_->GetTranslation("second_char");
  }
  Draw();
}

// The limits are inclusive: exactly 86400000 gives DayHour, one millisecond less gives HourMinute.
TimerFormat TimerText::GetProgressiveTimerFormat(int64_t remainingMs) {
  if (remainingMs >= kDayMs) return TimerFormat::DayHour;
  if (remainingMs >= kHourMs) return TimerFormat::HourMinute;
  if (remainingMs >= 0) return TimerFormat::MinuteSeconds;
  return TimerFormat::HourMinute;
}

// Smaller units are cut off, not rounded. With the default letters 93784000 gives "01d 02h",
// 3725000 gives "01h 02m" and 65000 gives "01m 05s". Two digits are a minimum, so 100 days print
// as "100d".
std::string TimerText::GetTimerText(int64_t remainingMs) const {
  if (remainingMs < 0) return {};
  const Translation& units = translation_;
  switch (GetProgressiveTimerFormat(remainingMs)) {
    case TimerFormat::DayHour:
      return fmt::format("{:02}{} {:02}{}", remainingMs / kDayMs, units.day, remainingMs % kDayMs / kHourMs,
                         units.hour);
    case TimerFormat::HourMinute:
      return fmt::format("{:02}{} {:02}{}", remainingMs / kHourMs, units.hour,
                         remainingMs % kHourMs / kMinuteMs, units.minute);
    case TimerFormat::MinuteSeconds:
      break;
  }
  return fmt::format("{:02}{} {:02}{}", remainingMs / kMinuteMs, units.minute,
                     remainingMs % kMinuteMs / kSecondMs, units.second);
}

std::string TimerText::GetFormatedTimerText(int64_t remainingMs) const {
  return Localization::LocalizationManager::Format(translation_.format, {GetTimerText(remainingMs)});
}

void TimerText::Draw() {
  auto* text = Owner().Get<Engine::Ui::Text>();
  if (text == nullptr) return;
  if (localization_) text->SetFont(localization_->CurrentFontName());
  text->SetValue(GetFormatedTimerText(remainingMs_));
}

// Leaves remainingMs_ and the countdown alone, so the next step of a running one writes the text
// again.
void TimerText::ClearTimer() {
  if (auto* text = Owner().Get<Engine::Ui::Text>()) text->SetValue("");
}

void TimerText::Stop() {
  if (countdown_) countdown_->Cancel();
  countdown_.reset();
}

void TimerText::Set(int64_t remainingMs) {
  Engine::Tasks::Forget(AsyncSet(remainingMs));
}

Engine::Tasks::Task<> TimerText::AsyncSet(int64_t remainingMs, Engine::Tasks::CancellationToken token) {
  // One countdown at a time: a new one ends the one that ran.
  Stop();
  // Linked to the caller's token, so either the caller or Stop can end this countdown.
  countdown_ = std::make_unique<Engine::Tasks::CancellationSource>(
      Engine::Tasks::CancellationSource::LinkedTo({token}));
  // A local copy, because a later call replaces countdown_ while this coroutine is suspended.
  const Engine::Tasks::CancellationToken mine = countdown_->Token();
  // Also injects on first use, which has to happen before scheduler_ is needed below.
  UpdateLocalization();
  remainingMs_ = remainingMs;
  Draw();
  do {
    // Tested before the step, as a newer countdown shares remainingMs_ and must not be decremented
    // by this one.
    if (mine.IsCancellationRequested()) co_return;
    remainingMs_ -= kSecondMs;
    Draw();
    // With no scheduler there is nothing to wait on, and looping on would run the time down at
    // once.
    if (!scheduler_) co_return;
    co_await scheduler_->Delay(1.0, Engine::Tasks::TimeKind::Real, mine);
  } while (remainingMs_ > 0);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
