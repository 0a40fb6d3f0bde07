/*
 * Drives a slider and its text label as one progress display. Setup comes first: it sets the range
 * and caches the maximum as text, which AnimateTo reuses for its labels. The label takes the
 * target value at once while the bar follows by tween, or jumps when there is no tween manager.
 * Both widgets are looked up by path on each use.
 */
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

namespace {

// Cuts the fraction off towards zero, so 9.99 reads "9" and progress just short of the maximum
// does not read as complete.
std::string Truncated(float value) {
  return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(value))));
}

}  // namespace

Engine::Ui::Slider* AnimatedSlider::Slider() const {
  return ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Slider>(Owner(), slider_);
}

Engine::Ui::Text* AnimatedSlider::Progress() const {
  return ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), progress_);
}

void AnimatedSlider::Setup(float required) {
  Engine::Ui::Slider* bar = Slider();
  if (bar == nullptr) return;
  // A tween left from an earlier AnimateTo would go on moving the bar after the reset below.
  tween_.Kill();
  bar->SetRange(bar->MinValue(), required);
  bar->SetValue(bar->MinValue());
  cachedSliderMaxValue_ = Truncated(required);
  SetupProgressText(bar->Value(), cachedSliderMaxValue_);
}

void AnimatedSlider::AnimateTo(float current) {
  // Written before the slider is looked up, so the label is updated even when there is no bar.
  SetupProgressText(current, cachedSliderMaxValue_);
  Engine::Ui::Slider* bar = Slider();
  if (bar == nullptr) return;
  tween_.Kill();
  if (tweens_) {
    tween_ = Engine::Ui::SlideValue(*tweens_, *bar, current, animationDuration);
  } else {
    bar->SetValue(current);
  }
}

void AnimatedSlider::SetupProgressText(float current, const std::string& maximum) {
  Engine::Ui::Text* label = Progress();
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(Localization::LocalizationManager::Format(format, {Truncated(current), maximum}));
}

void AnimatedSlider::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void AnimatedSlider::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
