// A progress bar with a label "current / maximum" (the template's composite format): Setup gives the
// maximum, AnimateTo writes the label at once and moves the bar there over animationDuration (game time).
//   {"type": "AnimatedSlider", "format": "{0}/{1}", "animationDuration": 0.5, "slider": "Bar",
//    "progress": "Bar/label"}
#pragma once

#include <memory>
#include <string>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::Engine::Ui {
class Slider;
class Text;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

class AnimatedSlider final : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AnimatedSlider";
  AnimatedSlider() = default;
  AnimatedSlider(const AnimatedSlider&) = default;
  ~AnimatedSlider() override { tween_.Kill(); }
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<AnimatedSlider>(*this);
  }

  // The bar at its minimum, its maximum `required`; the label shows the bar's value.
  void Setup(float required);
  void AnimateTo(float current);
  // The label, in the current language's font: the format with {0} = `current` truncated to a whole
  // number and {1} = `maximum`.
  void SetupProgressText(float current, const std::string& maximum);

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<AnimatedSlider>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

  std::string format = "{0}/{1}";
  float animationDuration = 0.5f;

 private:
  [[nodiscard]] Engine::Ui::Slider* Slider() const;
  [[nodiscard]] Engine::Ui::Text* Progress() const;

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::string slider_;
  std::string progress_;
  std::string cachedSliderMaxValue_;
  Engine::Ui::Fresh<Engine::Tween::Tween> tween_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
