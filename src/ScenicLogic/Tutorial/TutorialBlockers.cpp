/*
 * Keeps an interface element locked or unlocked according to the tutorial's progress. The first
 * Tick injects the tutorial, connects to its step signals, lets the subclass record its authored
 * look and evaluates the lock once; from then on the signals drive it. UpdateBlockState alone
 * chooses between the OnLocked and OnUnlocked hooks, which the bottom button turns into sprite
 * swaps and pointer hits.
 */
#include "ScenicLogic/Tutorial/TutorialBlockers.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"

namespace TW::RH::ScenicLogic::Tutorial {

void TutorialBlockerBase::Tick(float /*seconds*/) {
  if (started_) return;
  // Set before the checks below, so a tutorial that is absent or off at the first frame is not
  // asked again later.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  const auto tutorial = tutorial_.lock();
  if (!tutorial || !tutorial->IsEnable()) return;
  Subscribe();
  // Must precede UpdateBlockState: OnLocked overwrites the sprites, so recording them afterwards
  // would save the locked pictures as the unlocked look.
  OnInit();
  UpdateBlockState();
}

void TutorialBlockerBase::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tutorial_ = provider.GetService<TutorialManager>();
}

void TutorialBlockerBase::Subscribe() {
  const auto tutorial = tutorial_.lock();
  if (!tutorial) return;
  started_connection_ = tutorial->Started.Connect([this](TutorialStep&) { UpdateBlockState(); });
  break_ = tutorial->Break.Connect([this](TutorialStep&) { UpdateBlockState(); });
  completed_ = tutorial->Completed.Connect([this](TutorialStep&) { UpdateBlockState(); });
}

// Also called by the base destructor, where the virtual call resolves to this version and not to a
// subclass override.
void TutorialBlockerBase::UnSubscribe() {
  started_connection_ = Connection();
  break_ = Connection();
  completed_ = Connection();
}

void TutorialBlockerBase::UpdateBlockState() {
  if (unlocked_) return;
  const auto tutorial = tutorial_.lock();
  if (!tutorial) return;
  const TutorialStep* current = tutorial->CurrentStep();
  if ((current != nullptr && current->StepName() == stepToUnlock_) ||
      tutorial->IsStepCompleted(stepToUnlock_)) {
    unlocked_ = true;
    OnUnlocked();
    return;
  }
  // Reached again at each signal while the step is pending, so OnLocked overrides must tolerate
  // repeated calls.
  OnLocked();
}

// ---- the button's blocker -------------------------------------------------------------------------

Engine::Ui::Image* TutorialBlockerBottomButton::ImageAt(const std::string& path) const {
  Engine::Ui::Element* element = path.empty() ? &Owner() : Owner().Find(path);
  return element != nullptr ? element->Get<Engine::Ui::Image>() : nullptr;
}

// Unlike ImageAt, does not fall back to the owner's own image for an empty path, so an unset icon
// never repaints the element itself.
Engine::Ui::Image* TutorialBlockerBottomButton::PictureAt(const std::string& path) const {
  return path.empty() ? nullptr : ImageAt(path);
}

void TutorialBlockerBottomButton::OnInit() {
  if (const auto* icon = PictureAt(iconImage_)) unlockedIconSprite_ = icon->Sprite();
  if (const auto* background = PictureAt(backgroundImage_)) unlockedBackgroundSprite_ = background->Sprite();
}

void TutorialBlockerBottomButton::OnLocked() {
  TutorialBlockerBase::OnLocked();
  if (auto* icon = PictureAt(iconImage_)) icon->SetSprite(lockedSprite_);
  if (auto* background = PictureAt(backgroundImage_)) background->SetSprite(backgroundLockedSprite_);
  if (auto* target = ImageAt(targetImage_)) target->SetPointerHits(false);
}

void TutorialBlockerBottomButton::OnUnlocked() {
  TutorialBlockerBase::OnUnlocked();
  if (auto* icon = PictureAt(iconImage_)) icon->SetSprite(unlockedIconSprite_);
  if (auto* background = PictureAt(backgroundImage_)) background->SetSprite(unlockedBackgroundSprite_);
  if (auto* target = ImageAt(targetImage_)) target->SetPointerHits(true);
}

}  // namespace TW::RH::ScenicLogic::Tutorial
