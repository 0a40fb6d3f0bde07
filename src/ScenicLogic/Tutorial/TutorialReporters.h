// What the scene tells the tutorial manager: which object was clicked, which windows are open and which
// scene objects are active. Every reporter is idle while the tutorial is off.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Component.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine::Timers {
class TimerService;
}

namespace TW::RH::ScenicLogic::Tutorial {

class TutorialManager;

// On an interface element: a click on it (or PushObjectName) makes `objectName` the clicked object of one
// evaluation. Also the element select arrows are placed under. Fields: "objectName".
class TutorialHelperClicking final : public Engine::Ui::WidgetOf<TutorialHelperClicking>,
                                     public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TutorialHelperClicking";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialHelperClicking>& JsonFields();
  // Takes the tutorial.
  void OnAttached() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] bool WantsClick() const override { return true; }
  // Reports, and lets the click go on to the element's other widgets.
  bool OnPointerClick(Engine::Ui::PointerEvent& event) override;

  void PushObjectName() const;
  [[nodiscard]] const std::string& ObjectName() const { return objectName_; }
  void SetObjectName(std::string name) { objectName_ = std::move(name); }

 private:
  std::string objectName_;
  Engine::Ui::Fresh<std::weak_ptr<TutorialManager>> tutorial_;
};

// On a window's root element: reports the window open while it is shown (active in the hierarchy, and its
// Canvas enabled when it has one) and closed when it hides or goes. From its first frame it checks every
// 0.5 s of real time, so a window shown and hidden between two checks is never reported.
// Fields: "windowName".
class TutorialHelperWindow final : public Engine::Ui::WidgetOf<TutorialHelperWindow>,
                                   public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "TutorialHelperWindow";
  static constexpr double kPollSeconds = 0.5;

  TutorialHelperWindow() = default;
  TutorialHelperWindow(const TutorialHelperWindow&) = default;
  TutorialHelperWindow& operator=(const TutorialHelperWindow&) = delete;
  ~TutorialHelperWindow() override;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialHelperWindow>& JsonFields();
  void Tick(float seconds) override;
  // The tutorial (kept also while it is off: the window's end is reported in every case) and the timers.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // False while the tutorial is off; else reports the window opened when it is shown.
  bool Init();
  // Reports the stored state again.
  void PushWindowName();
  void ForceOpen();
  void UnSubscribe() { poll_.Dispose(); }
  // Checks the shown state now, as the poll does.
  void Poll();

  [[nodiscard]] const std::string& WindowName() const { return windowName_; }
  [[nodiscard]] bool IsShown() const;

 private:
  std::string windowName_;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<bool> currentActiveState_ = false;
  Engine::Ui::Fresh<std::weak_ptr<TutorialManager>> tutorial_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Timers::TimerService>> timers_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> poll_;
};

// On a scene object: its name is among the active scene nodes while it is enabled.
class TutorialHelperActiveSceneNode final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Tutorial.TutorialHelperActiveSceneNode";

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialHelperActiveSceneNode>& JsonFields();

  // Takes the tutorial, before its first report.
  void Awake() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::weak_ptr<TutorialManager> tutorial_;
};

}  // namespace TW::RH::ScenicLogic::Tutorial
