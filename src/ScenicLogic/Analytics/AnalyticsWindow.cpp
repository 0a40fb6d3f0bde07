/*
 * Turns the visibility of interface windows into pushes and removals on one static stack of names
 * that the instances share. The first tick injects the services, reports a visible window and
 * starts the poll; later polls report just the changes, and the destructor closes what is still
 * open. The chapter variant plugs in through the virtual name, inject and subscribe steps, and
 * adds an event bus handler to the poll.
 */
#include "ScenicLogic/Analytics/AnalyticsWindow.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/Events/ChaptersEvents.h"
#include "Engine/Reactive/FrameObservables.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Analytics {

// Virtual calls no longer reach a derived class here, so the plain name is used. A subclass with
// another name must close it in its own destructor and clear currentActiveState_.
AnalyticsWindow::~AnalyticsWindow() {
  if (started_ && currentActiveState_) SetCloseWindow(windowName_);
}

void AnalyticsWindow::Tick(float /*seconds*/) {
  if (started_) return;
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  currentActiveState_ = IsVisible();
  // A window that starts hidden reports nothing: a close would remove an entry that another window
  // of the same name had pushed.
  if (currentActiveState_) SetOpenWindow(WindowName());
  Subscribe();
}

void AnalyticsWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (timers_) return;
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void AnalyticsWindow::Subscribe() {
  // Ends an earlier poll first, so a repeated call never leaves two running.
  disposable_.Dispose();
  if (!timers_) return;
  disposable_ = Engine::Reactive::Interval(*timers_, kPollSeconds, Engine::Tasks::TimeKind::Real)
                    .Subscribe([this](const int64_t&) { Poll(); });
}

void AnalyticsWindow::UnSubscribe() {
  disposable_.Dispose();
}

bool AnalyticsWindow::IsVisible() const {
  if (!Owner().ActiveInHierarchy()) return false;
  const auto* canvas = Owner().Get<Engine::Ui::Canvas>();
  return canvas == nullptr || canvas->Enabled();
}

void AnalyticsWindow::Poll() {
  const bool visible = IsVisible();
  if (visible == currentActiveState_) return;
  currentActiveState_ = visible;
  Report();
}

void AnalyticsWindow::Report() {
  if (currentActiveState_)
    SetOpenWindow(WindowName());
  else
    SetCloseWindow(WindowName());
}

void AnalyticsWindow::SetOpenWindow(const std::string& name) {
  // Only the top is compared: with [A, B], opening A gives [A, B, A], so a name can be stacked
  // more than once.
  if (activeWindow_ == name) return;
  windows_.push_back(name);
  activeWindow_ = windows_.back();
}

void AnalyticsWindow::SetCloseWindow(const std::string& name) {
  if (const auto it = std::find(windows_.begin(), windows_.end(), name); it != windows_.end())
    windows_.erase(it);
  // Closing a window below the top keeps the active one: [A, B] without A leaves B. Closing B
  // instead brings A back.
  activeWindow_ = windows_.empty() ? std::string() : windows_.back();
}

void AnalyticsWindow::ResetStack() {
  windows_.clear();
  activeWindow_.clear();
}

// ---- chapter mode ------------------------------------------------------------------------------------

AnalyticsChapterModeWindow::~AnalyticsChapterModeWindow() {
  // The base reports the close under the plain name; the name in use is the mode's.
  if (started_ && currentActiveState_) {
    SetCloseWindow(WindowName());
    // Keeps the base destructor from also removing an entry with the plain name.
    currentActiveState_ = false;
  }
  // The bus handler is bound to this object, so it must be gone before the object is.
  UnSubscribe();
}

std::string AnalyticsChapterModeWindow::WindowName() const {
  // Without a manager the mode counts as normal.
  if (!chaptersManager_ || chaptersManager_->CurrentMode() == CoreLogic::Chapters::ChapterKind::Normal)
    return windowName_;
  return fmt::format(fmt::runtime(kHeroicFormat), windowName_);
}

void AnalyticsChapterModeWindow::SetServices(std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
                                             std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  // Call this before the first tick: Subscribe registers on the bus held at that moment, and
  // InjectServices fills only what is still empty.
  chaptersManager_ = std::move(chapters);
  eventManager_ = std::move(bus);
}

void AnalyticsChapterModeWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  AnalyticsWindow::InjectServices(provider);
  if (chaptersManager_ && eventManager_) return;
  if (!chaptersManager_) chaptersManager_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  if (!eventManager_) eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void AnalyticsChapterModeWindow::Subscribe() {
  AnalyticsWindow::Subscribe();
  // The flag keeps the handler registered once, even when the poll is renewed.
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&AnalyticsChapterModeWindow::OnChapterModeChanged>(this);
    subscribed_ = true;
  }
}

void AnalyticsChapterModeWindow::UnSubscribe() {
  AnalyticsWindow::UnSubscribe();
  if (eventManager_ && subscribed_) {
    eventManager_->UnSubscribeFrom<&AnalyticsChapterModeWindow::OnChapterModeChanged>(this);
    subscribed_ = false;
  }
}

void AnalyticsChapterModeWindow::OnChapterModeChanged(
    const CoreLogic::Chapters::Events::ChapterModeChangedEvent& /*e*/) {
  // Poll would return early here, as a mode change leaves the visibility as it was.
  Report();
}

}  // namespace TW::RH::ScenicLogic::Analytics
