/*
 * Builds the loading screen's interface once, hidden, and then changes it in answer to bus events.
 * Construct stores the services, OnAwake builds the elements from them and Start subscribes, so
 * the handlers can use the element pointers without checking them. A show and a hide share one
 * fade handle, and real and imitated progress share one bar tween, so a newer request replaces the
 * one still running. The imitation is a chain of one-second timers that a real progress update or
 * a failure cuts off.
 */
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"

#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {

using Engine::Tasks::TimeKind;

// The log may be none, as it is checked where it is used; OnAwake throws when one of the others is
// missing.
void LoadingScreenController::Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                        std::shared_ptr<Engine::Ui::UiSystem> ui,
                                        std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                        std::shared_ptr<Engine::Timers::TimerService> timers,
                                        std::shared_ptr<Engine::Resources> resources,
                                        std::shared_ptr<Engine::Log> log) {
  eventManager_ = std::move(eventManager);
  ui_ = std::move(ui);
  tweens_ = std::move(tweens);
  timers_ = std::move(timers);
  resources_ = std::move(resources);
  log_ = std::move(log);
}

void LoadingScreenController::OnAwake() {
  if (!ui_ || !tweens_ || !timers_ || !resources_ || !eventManager_)
    throw std::logic_error("The loading screen needs the bus, the interface, tweens, timers and the content");
  screen_ = &ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, window_, WidgetTypes()));
  canvasGroup_ = screen_->Get<Engine::Ui::CanvasGroup>();
  // The fades need a canvas group, so a template whose root has none gets one here.
  if (!canvasGroup_) canvasGroup_ = &screen_->Add<Engine::Ui::CanvasGroup>();
  progressGroup_ = &Part(progressGroupPath_);
  startBattleGroup_ = &Part(startBattleGroupPath_);
  preloaderGroup_ = &Part(preloaderGroupPath_);
  progress_ = &Part(progressPath_);
  progressSlice_ = Part(progressSlicePath_).Get<Engine::Ui::Image>();
  if (!progressSlice_)
    throw std::runtime_error("The loading screen's bar has no image: " + progressSlicePath_);
  error_ = &Part(errorTextPath_);
  error_->SetActive(false);
  // Starting from alpha 0 lets the first show fade in instead of appearing at once.
  canvasGroup_->SetAlpha(0.0f);
  screen_->SetActive(false);
  progress_->SetActive(false);
}

// Throws on a missing element, so a wrong path in the content stops the set-up with the path named
// rather than leaving a null pointer for a later event.
Engine::Ui::Element& LoadingScreenController::Part(const std::string& path) const {
  Engine::Ui::Element* element = screen_->Find(path);
  if (!element) throw std::runtime_error("The loading screen " + window_ + " has no element " + path);
  return *element;
}

void LoadingScreenController::Start() {
  GetGameObject().SetSurvivesSceneLoad();
  eventManager_->SubscribeTo<&LoadingScreenController::ShowLoaderRequest>(this);
  eventManager_->SubscribeTo<&LoadingScreenController::HideLoaderRequest>(this);
  eventManager_->SubscribeTo<&LoadingScreenController::UpdateLoadingProgressEvent>(this);
  eventManager_->SubscribeTo<&LoadingScreenController::LoaderFailedEvent>(this);
  // Raised after the subscriptions, so that a listener answering with a show request is heard.
  eventManager_->PushEvent<SceneLoaderInitializedEvent>();
}

void LoadingScreenController::OnDestroy() {
  // The tweens and the timer act on the screen's elements and on this object, so they end before
  // the screen is destroyed.
  sliceSub_.Kill();
  fade_.Kill();
  imitateSub_.Dispose();
  if (screen_) screen_->Destroy();
  screen_ = nullptr;
}

void LoadingScreenController::ShowLoader(LoadingScreenType type) {
  progressGroup_->SetActive(type == LoadingScreenType::Progress);
  startBattleGroup_->SetActive(type == LoadingScreenType::StartBattle);
  preloaderGroup_->SetActive(type == LoadingScreenType::Preloader);
}

void LoadingScreenController::ShowLoaderRequest(const SceneShowLoaderEvent& request) {
  ShowLoader(request.Type);
  error_->SetActive(false);
  screen_->SetActive(true);
  // A fade still running the other way would hide the screen once it ends.
  fade_.Kill();
  // The callback is copied into the tween because the fade outlasts this call, while the request
  // is only borrowed.
  fade_ = Engine::Ui::Fade(*tweens_, *canvasGroup_, 1.0f, animationTime_)
              .SetUpdate(TimeKind::Real)
              .OnComplete([callback = request.CompleteCallback] {
                if (callback) callback();
              });
  if (request.IsUseImitateLoading) StartImitateLoading();
}

void LoadingScreenController::HideLoader(std::function<void()> callback) {
  if (log_) log_->Info("LoadingScreen disabled");
  fade_.Kill();
  // The screen is switched off before the callback runs, so the caller continues with it already
  // hidden.
  fade_ = Engine::Ui::Fade(*tweens_, *canvasGroup_, 0.0f, animationTime_)
              .SetUpdate(TimeKind::Real)
              .OnComplete([this, callback = std::move(callback)] {
                screen_->SetActive(false);
                progress_->SetActive(false);
                if (callback) callback();
              });
}

void LoadingScreenController::UpdateLoadingProgressEvent(const SceneUpdateLoadingProgressEvent& update) {
  // Real progress takes over: a pending imitation step would otherwise overwrite the reported
  // value within a second.
  imitateSub_.Dispose();
  progress_->SetActive(true);
  UpdateLoadingProgress(update.ProgressCount);
}

void LoadingScreenController::UpdateLoadingProgress(int32_t value) {
  sliceSub_.Kill();
  // A reset jumps to empty without a tween; any other value slides there, 45 giving a fill of
  // 0.45.
  if (value == 0) {
    progressSlice_->SetFillAmount(0.0f);
    return;
  }
  sliceSub_ = Engine::Ui::Fill(*tweens_, *progressSlice_, static_cast<float>(value) / 100.0f, kSliceSeconds)
                  .SetUpdate(TimeKind::Real);
}

void LoadingScreenController::LoaderFailedEvent(const SceneLoaderFailedEvent& failure) {
  imitateSub_.Dispose();
  sliceSub_.Kill();
  progress_->SetActive(false);
  ShowLoader(LoadingScreenType::Base);
  if (auto* text = error_->Get<Engine::Ui::Text>()) text->SetValue(failure.Message);
  error_->SetActive(true);
  screen_->SetActive(true);
  // Also stops a hide in progress, whose completion would switch the screen off and take the
  // message with it.
  fade_.Kill();
  fade_ = Engine::Ui::Fade(*tweens_, *canvasGroup_, 1.0f, animationTime_).SetUpdate(TimeKind::Real);
}

void LoadingScreenController::StartImitateLoading() {
  currentProgress_ = 0;
  ImitateLoading();
}

void LoadingScreenController::ImitateLoading() {
  // Each timer fires once and arms the next while the value is at most 80: the steps give 20, 40,
  // 60, 80 and, after about five seconds, 100, where the chain ends. It moves the bar through
  // UpdateLoadingProgress, since the event handler would end the imitation.
  imitateSub_ = timers_->After(1.0, TimeKind::Real, [this] {
    currentProgress_ += kStepProgress;
    UpdateLoadingProgress(currentProgress_);
    if (currentProgress_ <= kMaxProgress) ImitateLoading();
  });
}

}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
