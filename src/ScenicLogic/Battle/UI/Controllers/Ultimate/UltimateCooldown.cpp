/*
 * Counts a span down and draws it as an image fill and a whole number. Show sets the span and
 * takes the first step; Update then takes frame time off wait_ and runs a step for each delay that
 * has passed, until nothing remains and Finish hides the overlay. The count goes on even while
 * there is no overlay to draw.
 */
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateCooldown.h"

#include <cmath>

#include "Common/MathUtils.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

namespace {
// Frame times add up to the step within this much.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

void UltimateCooldown::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void UltimateCooldown::OnAwake() {
  Bind();
}

void UltimateCooldown::Start() {
  Bind();
}

void UltimateCooldown::Bind() {
  // Does nothing while the root lives, so repeated calls are cheap; once the root is gone, the
  // next call looks everything up again.
  if (Alive() || !ui_) return;
  root_ = ui_->Find(rootPath_);
  if (root_ == nullptr) return;
  life_ = root_->LifeToken();
  Engine::Ui::Element* image = ui_->Find(imagePath_);
  Engine::Ui::Element* text = ui_->Find(textPath_);
  image_ = image != nullptr ? image->Get<Engine::Ui::Image>() : nullptr;
  text_ = text != nullptr ? text->Get<Engine::Ui::Text>() : nullptr;
  // Hidden only when idle, so binding in the middle of a count doesn't hide the overlay.
  if (!counting_) root_->SetActive(false);
}

void UltimateCooldown::Show(float seconds) {
  Bind();
  total_ = remaining_ = seconds;
  // Cut down here but rounded up in Step: 2.5 gives 2, and the first step makes it 3.
  shown_ = TW::RH::Common::ClampToInt32(std::trunc(total_));
  SetText();
  if (Alive()) root_->SetActive(true);
  counting_ = true;
  // Clears the wait left by a replaced span, since Step only adds to it.
  wait_ = 0.0;
  if (remaining_ > 0.0f) {
    Step();
  } else {
    Finish();
  }
}

void UltimateCooldown::Update() {
  if (!counting_) return;
  const double frame = GetWorld().GetTime().UnscaledDeltaTime();
  if (updateDelaySec_ <= 0.0f) {
    // No usable step: one step per frame, by the frame's time.
    remaining_ -= static_cast<float>(frame);
    if (remaining_ > 0.0f) {
      Step();
    } else {
      Finish();
    }
    return;
  }
  wait_ -= frame;
  // A long frame takes several steps: with a delay of 0.1, a wait_ of -0.15 goes to -0.05 and then
  // 0.05, which ends the loop. Finish ends it by clearing counting_.
  while (counting_ && wait_ <= kWaitTolerance) {
    if (remaining_ > 0.0f) {
      Step();
    } else {
      Finish();
    }
  }
}

void UltimateCooldown::Step() {
  // Drawn before the delay is taken off, so the first step shows a full image.
  if (Alive() && image_ != nullptr && total_ > 0.0f) image_->SetFillAmount(remaining_ / total_);
  const int32_t rounded = TW::RH::Common::ClampToInt32(std::ceil(remaining_));
  if (rounded != shown_) {
    shown_ = rounded;
    SetText();
  }
  // Without a usable delay, Update has already taken the frame's time off.
  if (updateDelaySec_ > 0.0f) {
    remaining_ -= updateDelaySec_;
    wait_ += updateDelaySec_;
  }
}

void UltimateCooldown::Finish() {
  counting_ = false;
  if (Alive()) root_->SetActive(false);
}

void UltimateCooldown::SetText() {
  if (!Alive() || text_ == nullptr) return;
  if (localization_) text_->SetFont(localization_->CurrentFontName());
  text_->SetValue(std::to_string(shown_));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
