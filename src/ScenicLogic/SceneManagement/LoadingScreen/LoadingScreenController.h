// The one loading screen of the game, driven through the bus: shown with one of three decorations (and,
// when asked, imitated progress that adds 20 every second up to 100), moved by progress updates, hidden
// again, and told when a load failed for good. Its interface comes from the window template named by
// "window"; the element fields are paths inside it. Every fade, the bar's fill and the imitation run on
// real time, so a paused game (time scale 0) still shows and hides the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenType.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {

class LoadingScreenController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.SceneManagement.LoadingScreen.LoadingScreenController";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    Injection::ScenicInjector::Invoke(provider, *this, &LoadingScreenController::Construct);
  }
  void Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                 std::shared_ptr<Engine::Ui::UiSystem> ui,
                 std::shared_ptr<Engine::Tween::TweenManager> tweens,
                 std::shared_ptr<Engine::Timers::TimerService> timers,
                 std::shared_ptr<Engine::Resources> resources, std::shared_ptr<Engine::Log> log);

  // Makes the object survive scene loads, subscribes to the three requests and the failure, then raises
  // SceneLoaderInitializedEvent.
  void Start() override;
  void OnDestroy() override;

  // Shows the decoration of `type` only; Base shows none. No fade, no events.
  void ShowLoader(LoadingScreenType type);
  void ShowLoaderRequest(const SceneShowLoaderEvent& request);
  void HideLoaderRequest(const SceneHideLoaderEvent& request) { HideLoader(request.CompleteCallback); }
  // Fades out, then hides the screen and its bar and runs `callback`. A running imitation goes on.
  void HideLoader(std::function<void()> callback);
  // Ends the imitation for good, shows the bar and moves it to the value.
  void UpdateLoadingProgressEvent(const SceneUpdateLoadingProgressEvent& update);
  // 0 empties the bar at once; other values fill it to value / 100 over 0.3 s.
  void UpdateLoadingProgress(int32_t value);
  // Stops the imitation and the bar and shows the message on the screen, which stays up.
  void LoaderFailedEvent(const SceneLoaderFailedEvent& failure);
  void StartImitateLoading();

  // The screen's root element; none before the component's creation step.
  [[nodiscard]] Engine::Ui::Element* Screen() const { return screen_; }
  [[nodiscard]] float AnimationTime() const { return animationTime_; }
  [[nodiscard]] int32_t CurrentProgress() const { return currentProgress_; }

  // Keys: ScenicLogic/SceneManagement/SceneManagementFields.cpp
  static const Json::Fields<LoadingScreenController>& JsonFields();

 protected:
  // Builds the interface from the window template, hidden.
  void OnAwake() override;

 private:
  static constexpr int32_t kStepProgress = 20;
  static constexpr int32_t kMaxProgress = 80;
  static constexpr double kSliceSeconds = 0.3;

  void ImitateLoading();
  [[nodiscard]] Engine::Ui::Element& Part(const std::string& path) const;

  std::string window_ = "LoadingScreen";
  float animationTime_ = 0.3f;
  std::string progressGroupPath_ = "progressGroup";
  std::string startBattleGroupPath_ = "startBattleGroup";
  std::string preloaderGroupPath_ = "preloaderGroup";
  std::string progressPath_ = "progress";
  std::string progressSlicePath_ = "progress/slice";
  std::string errorTextPath_ = "error";

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Log> log_;

  Engine::Ui::Element* screen_ = nullptr;
  Engine::Ui::CanvasGroup* canvasGroup_ = nullptr;
  Engine::Ui::Element* progressGroup_ = nullptr;
  Engine::Ui::Element* startBattleGroup_ = nullptr;
  Engine::Ui::Element* preloaderGroup_ = nullptr;
  Engine::Ui::Element* progress_ = nullptr;
  Engine::Ui::Image* progressSlice_ = nullptr;
  Engine::Ui::Element* error_ = nullptr;

  int32_t currentProgress_ = 0;
  TW::RH::Common::Reactive::Disposable imitateSub_;
  Engine::Tween::Tween sliceSub_;
  Engine::Tween::Tween fade_;
};

}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
