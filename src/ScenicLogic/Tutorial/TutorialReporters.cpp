/*
 * Passes clicks, window visibility and active scene objects on to the tutorial manager, which the
 * reporters hold weakly. Clicks and scene objects check that the tutorial is on at every report.
 * The window reporter checks it in Init, on its first Tick, and starts polling if it is on; from
 * then on it compares the shown state with the stored one and reports the differences.
 */
#include "ScenicLogic/Tutorial/TutorialReporters.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/GameObject.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::Tutorial {

namespace {

// Gives null both when the manager is gone and when the tutorial is off, so callers need one test;
// the returned pointer keeps the manager alive during the report.
std::shared_ptr<TutorialManager> EnabledTutorial(const std::weak_ptr<TutorialManager>& kept) {
  auto tutorial = kept.lock();
  return tutorial && tutorial->IsEnable() ? tutorial : nullptr;
}

}  // namespace

// ---- clicks ---------------------------------------------------------------------------------------

void TutorialHelperClicking::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void TutorialHelperClicking::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
}

bool TutorialHelperClicking::OnPointerClick(Engine::Ui::PointerEvent& /*event*/) {
  PushObjectName();
  return false;
}

void TutorialHelperClicking::PushObjectName() const {
  const auto tutorial = EnabledTutorial(tutorial_);
  if (!tutorial) return;
  // The name has to be stored before UpdateStep, or the step would be evaluated without this
  // click.
  tutorial->SetClickedObjectSilently(objectName_);
  tutorial->UpdateStep();
}

// ---- windows --------------------------------------------------------------------------------------

TutorialHelperWindow::~TutorialHelperWindow() {
  // The timer callback captures this, so polling has to end before the members go.
  poll_.Dispose();
  // Sent whatever the stored state is, so the manager can get a close for a window that was never
  // reported open.
  if (const auto tutorial = tutorial_.lock()) tutorial->SetCloseWindow(windowName_);
}

bool TutorialHelperWindow::IsShown() const {
  if (!Owner().ActiveInHierarchy()) return false;
  const auto* canvas = Owner().Get<Engine::Ui::Canvas>();
  return canvas == nullptr || canvas->Enabled();
}

void TutorialHelperWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void TutorialHelperWindow::Tick(float /*seconds*/) {
  if (started_) return;
  // Set before Init, so a window whose first frame comes while the tutorial is off does not start
  // polling later, even if the tutorial is switched on.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  if (!Init()) return;
  if (!timers_) return;
  poll_ = timers_->Every(kPollSeconds, Engine::Tasks::TimeKind::Real, [this] { Poll(); });
}

bool TutorialHelperWindow::Init() {
  const auto tutorial = tutorial_.lock();
  if (!tutorial || !tutorial->IsEnable()) return false;
  // Stored for a hidden window too, without reporting a close, so the first poll has a true state
  // to compare with.
  currentActiveState_ = IsShown();
  if (currentActiveState_) tutorial->SetOpenWindow(windowName_);
  return true;
}

// A window shown at the check at 1.0 s and hidden at 1.2 s is reported closed at 1.5 s. The state
// is stored before the push, because PushWindowName reads it from there.
void TutorialHelperWindow::Poll() {
  const bool shown = IsShown();
  if (shown == currentActiveState_) return;
  currentActiveState_ = shown;
  PushWindowName();
}

void TutorialHelperWindow::PushWindowName() {
  const auto tutorial = tutorial_.lock();
  if (!tutorial) return;
  if (currentActiveState_)
    tutorial->SetOpenWindow(windowName_);
  else
    tutorial->SetCloseWindow(windowName_);
}

// Leaves the stored state alone: for a hidden window the next poll sees no change, so the forced
// open lasts until the window is shown and hidden again or destroyed.
void TutorialHelperWindow::ForceOpen() {
  if (const auto tutorial = tutorial_.lock()) tutorial->SetOpenWindow(windowName_);
}

// ---- active scene objects -------------------------------------------------------------------------

void TutorialHelperActiveSceneNode::Awake() {
  Injection::ScenicInjector::Inject(*this);
}

void TutorialHelperActiveSceneNode::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
}

// The name is read here and again in OnDisable, so it must not change while the object is enabled.
// An object enabled while the tutorial is off is not added until it is enabled again.
void TutorialHelperActiveSceneNode::OnEnable() {
  if (const auto tutorial = EnabledTutorial(tutorial_)) tutorial->AddActiveSceneNode(GetGameObject().Name());
}

void TutorialHelperActiveSceneNode::OnDisable() {
  if (const auto tutorial = EnabledTutorial(tutorial_))
    tutorial->RemoveActiveSceneNode(GetGameObject().Name());
}

}  // namespace TW::RH::ScenicLogic::Tutorial
