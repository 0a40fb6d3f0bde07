// A countdown text of two units in the current language's unit letters (days and hours, hours and
// minutes, or minutes and seconds), counting down once a second from the time its host gives. It sits on
// the element of its Text:
//   {"type": "TimerText", "commonFormat": "Window_daily_quests_timer"}
// "commonFormat" is the key (or the text) of the whole line, its {0} the countdown; "{0}" by default.
// The countdown steps on real time: the windows that show it pause the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Signal.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::UI {

enum class TimerFormat : int32_t { HourMinute = 0, DayHour = 1, MinuteSeconds = 3 };

class TimerText final : public Engine::Ui::WidgetOf<TimerText>, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TimerText";
  static constexpr const char* DefaultFormat = "{0}";
  static constexpr int64_t kSecondMs = 1000;

  // The line's format and the unit letters in the current language.
  struct Translation {
    std::string format = DefaultFormat;
    std::string day = "d";
    std::string hour = "h";
    std::string minute = "m";
    std::string second = "s";
  };

  TimerText() = default;
  // A copy keeps the authored format, counts nothing and is untranslated.
  TimerText(const TimerText&) = default;
  ~TimerText() override;

  // Keys: ScenicLogic/Meta/UI/UIFields.cpp
  static const Json::Fields<TimerText>& JsonFields();
  void AfterJsonRead();
  // Takes the localisation and the scheduler (none: the application root's) and redraws on every
  // language change. Hosts call it once; a countdown does it first when it was not done.
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization = nullptr,
              std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler = nullptr);
  // Takes what Inject was not given.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Starts the countdown from `remainingMs`, ending the one that ran.
  void Set(int64_t remainingMs);
  // The countdown as a task that ends with it; `token` cancels it.
  Engine::Tasks::Task<> AsyncSet(int64_t remainingMs, Engine::Tasks::CancellationToken token = {});
  // Ends the countdown where it is.
  void Stop();
  // Empties the text.
  void ClearTimer();
  // Translates the format and unit letters again and redraws the stored time.
  void UpdateLocalization();

  [[nodiscard]] int64_t RemainingMs() const { return remainingMs_; }
  // The whole line for a remaining time.
  [[nodiscard]] std::string GetFormatedTimerText(int64_t remainingMs) const;
  // The two units for a remaining time: "" for a negative time.
  [[nodiscard]] std::string GetTimerText(int64_t remainingMs) const;
  [[nodiscard]] static TimerFormat GetProgressiveTimerFormat(int64_t remainingMs);

  [[nodiscard]] const Translation& CurrentTranslation() const { return translation_; }

 private:
  void Draw();

  std::string commonFormat_ = DefaultFormat;
  Engine::Ui::Fresh<Translation> translation_;
  Engine::Ui::Fresh<int64_t> remainingMs_ = 0;
  Engine::Ui::Fresh<bool> injected_ = false;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  Engine::Ui::Fresh<std::unique_ptr<Engine::Tasks::CancellationSource>> countdown_;
  Engine::Ui::Fresh<Connection> languageChanged_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
