// Put on an interface window's root element: reports when the window becomes visible or hidden, and all
// of them together keep the process-wide stack of open window names. The top, ActiveWindow, is the
// window the player looks at (the quit hint reads it).
//
// Visible: the element is active in the hierarchy and, when it has a Canvas, the Canvas is enabled. The
// first tick reports the start state; from then on a poll every 0.1 s of real time reports changes. A
// window destroyed while reported open is reported closed: windows that are not kept alive are destroyed
// as they hide, before a poll could see them hidden.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
namespace Events {
struct ChapterModeChangedEvent;
}
}  // namespace TW::RH::CoreLogic::Chapters
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Analytics {

class AnalyticsWindow : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AnalyticsWindow";
  static constexpr double kPollSeconds = 0.1;

  AnalyticsWindow() = default;
  AnalyticsWindow(const AnalyticsWindow&) = default;
  AnalyticsWindow& operator=(const AnalyticsWindow&) = delete;
  ~AnalyticsWindow() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<AnalyticsWindow>(*this);
  }
  // Keys: ScenicLogic/Analytics/AnalyticsFields.cpp
  static const Json::Fields<AnalyticsWindow>& JsonFields();
  void Tick(float seconds) override;

  // The most recently opened window that is still open, or empty text.
  [[nodiscard]] static const std::string& ActiveWindow() { return activeWindow_; }
  [[nodiscard]] static const std::vector<std::string>& Windows() { return windows_; }
  // Pushes the name unless it is already on top.
  static void SetOpenWindow(const std::string& name);
  // Removes the first occurrence of the name (if any); the top is recomputed in every case.
  static void SetCloseWindow(const std::string& name);
  // An empty stack, as at the start of a process.
  static void ResetStack();

  [[nodiscard]] virtual std::string WindowName() const { return windowName_; }
  [[nodiscard]] bool IsVisible() const;
  [[nodiscard]] bool CurrentActiveState() const { return currentActiveState_; }
  // Checks the visibility now, as the poll does.
  void Poll();

 protected:
  // Takes what the window needs from the running game; the timers may be none (no poll then).
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  virtual void Subscribe();
  virtual void UnSubscribe();
  void Report();

  std::string windowName_;
  TW::RH::Engine::Ui::Fresh<bool> currentActiveState_ = false;
  TW::RH::Engine::Ui::Fresh<bool> started_ = false;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<Engine::Timers::TimerService>> timers_;
  TW::RH::Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> disposable_;

 private:
  static inline std::string activeWindow_;
  static inline std::vector<std::string> windows_;
};

// The variant whose name gains "_heroic" outside the normal chapter mode; it reports its state again
// under the new name when the mode changes.
class AnalyticsChapterModeWindow final : public AnalyticsWindow, public CoreLogic::Events::Receiver {
 public:
  static constexpr const char* kTypeName = "AnalyticsChapterModeWindow";
  static constexpr std::string_view kHeroicFormat = "{0}_heroic";

  AnalyticsChapterModeWindow() = default;
  AnalyticsChapterModeWindow(const AnalyticsChapterModeWindow&) = default;
  ~AnalyticsChapterModeWindow() override;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<AnalyticsChapterModeWindow>(*this);
  }
  [[nodiscard]] std::string WindowName() const override;
  void OnChapterModeChanged(const CoreLogic::Chapters::Events::ChapterModeChangedEvent& e);
  // For tests and hosts that build the window by hand.
  void SetServices(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
                   std::shared_ptr<CoreLogic::Events::EventManager> bus);

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void UnSubscribe() override;

 private:
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Chapters::ChaptersManager>> chaptersManager_;
  TW::RH::Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  TW::RH::Engine::Ui::Fresh<bool> subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Analytics
