// The overlay that covers the interface while a purchase is processed: on ShowProcessingLoaderEvent it
// writes the translation of the record's key into its "text" (a path below its element), activates its
// element and fades its group in over 0.6 s while the text pulses (rest 1 s, fade out 0.6 s, rest
// 0.5 s, fade in 0.6 s, without end); on HideProcessingLoaderEvent it fades out over 0.6 s, then goes
// inactive with the pulse at rest. Requests are not counted: one hide ends any number of shows, and a
// show during the fade-out brings it back. Everything runs on real time, so a purchase made while the
// game is paused is covered too.
//
// A widget on the loader template's root, beside its CanvasGroup; it listens from the moment it is
// attached, inactive or not. Template field: "text".
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Events/Receiver.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta {

class ProcessingLoaderController final : public Engine::Ui::WidgetOf<ProcessingLoaderController>,
                                         public CoreLogic::Events::Receiver,
                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ProcessingLoaderController";
  static constexpr float kFadeSeconds = 0.6f;
  static constexpr float kPulseSeconds = 2.7f;

  ProcessingLoaderController() = default;
  ProcessingLoaderController(const ProcessingLoaderController&) = default;
  ~ProcessingLoaderController() override;

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<ProcessingLoaderController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  // Services instead of the global provider's (tests); call before the element is attached.
  void Use(std::shared_ptr<CoreLogic::Events::EventManager> bus,
           std::shared_ptr<Localization::LocalizationManager> localization,
           std::shared_ptr<Engine::Tween::TweenManager> tweens);

  void OnShow(const ShowProcessingLoaderEvent& request);
  void OnHide(const HideProcessingLoaderEvent& request);

 private:
  void BuildPulse();

  std::string text_ = "text";
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Tween> fadeTween_;
  Engine::Ui::Fresh<Engine::Tween::Sequence> textTween_;
  Engine::Ui::Fresh<bool> subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta
