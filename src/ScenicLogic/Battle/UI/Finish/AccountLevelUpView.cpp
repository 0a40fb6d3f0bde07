/*
 * Plays the account level-up window as a chain of tween sequences: entrance, pulsing prompt, hide,
 * then the caller's callback. Showing fills the texts and starts the entrance, whose last callback
 * makes the background clickable and gives input back; a tap or the back key then leads to the
 * hide. The element is reached through a life token, so calls made after it is gone do nothing.
 * Where no tween manager is given, the entrance and the hide complete at once through the same end
 * methods.
 */
#include "ScenicLogic/Battle/UI/Finish/AccountLevelUpView.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/UI/InputLock.h"

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

using Engine::Tasks::TimeKind;

namespace {
// Each text sits in the part that brings it in.
constexpr const char* kLevelUpTitle = "titlePart/title";
constexpr const char* kLevelUpLevel = "levelPart/level";
constexpr const char* kLevelUpReward = "rewardPart/reward";
constexpr const char* kLevelUpBackground = "background";
constexpr const char* kLevelUpClickToContinue = "clickToContinue";

void Play(Audio::UISounds sound) {
  if (Audio::AudioController* audio = Audio::AudioController::Instance()) audio->PlaySound(sound);
}
}  // namespace

// The callbacks in the two sequences capture `this`, so they must not outlive the view.
AccountLevelUpView::~AccountLevelUpView() {
  windowAnimationSequence_.Kill(false);
  glowingTween_.Kill(false);
  hideSequence_.Kill(false);
}

void AccountLevelUpView::Init(Engine::Ui::Element& view, Settings settings, Services services) {
  view_ = &view;
  viewLife_ = view.LifeToken();
  settings_ = std::move(settings);
  services_ = std::move(services);
  if (Engine::Ui::Element* background = Find(kLevelUpBackground))
    if (auto* button = background->Get<Engine::Ui::Button>())
      background_ = button->OnClick().Subscribe([this] { Hide(); });
  EnableWholeView(false);
}

// Tests the token before touching `view_`, which is a plain pointer and would dangle once the
// element is destroyed. Callers treat a null result as a part that is absent and skip it.
Engine::Ui::Element* AccountLevelUpView::Find(const char* path) const {
  return viewLife_.expired() ? nullptr : view_->Find(path);
}

void AccountLevelUpView::SetText(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (services_.localization) label->SetFont(services_.localization->CurrentFontName());
  label->SetValue(text);
}

// Switches the element, its alpha and its interactivity together. The alpha has to be put back to
// 1 on showing because the hide fades the same group to 0.
void AccountLevelUpView::EnableWholeView(bool enabled) const {
  if (viewLife_.expired()) return;
  view_->SetActive(enabled);
  if (auto* group = view_->Get<Engine::Ui::CanvasGroup>()) {
    group->SetAlpha(enabled ? 1.0f : 0.0f);
    group->SetInteractable(enabled);
  }
}

bool AccountLevelUpView::IsShown() const {
  return !viewLife_.expired() && view_->ActiveSelf();
}

// The background button doubles as the "entrance finished" flag: StartWindowAnimation makes it
// non-interactable and OnWindowAnimationCompleted turns it on again, so the back key has no effect
// in between.
bool AccountLevelUpView::CanClose() const {
  Engine::Ui::Element* background = Find(kLevelUpBackground);
  auto* button = background ? background->Get<Engine::Ui::Button>() : nullptr;
  return IsShown() && !isHidingNow_ && button != nullptr && button->Interactable();
}

// Without a localization manager the key itself serves as the format string.
std::string AccountLevelUpView::Title(int32_t level) const {
  const std::string format = services_.localization
                                 ? services_.localization->GetTranslation(settings_.titleTextLocalizeKey)
                                 : settings_.titleTextLocalizeKey;
  return Localization::LocalizationManager::Format(format, {std::to_string(level)});
}

void AccountLevelUpView::Show(int32_t level, std::function<void()> closed) {
  if (viewLife_.expired()) return;
  accountLevel_ = level;
  onClosedCallback_ = std::move(closed);
  // A hide still running would end in SendFinishCallback, which would switch off the view being
  // shown now and run the new callback too early.
  hideSequence_.Kill(false);
  isHidingNow_ = false;
  EnableWholeView(true);
  // The hide leaves the root at its shrunken scale, 0.8 by default, so each showing starts by
  // restoring it.
  view_->SetLocalScale(Vector3(1.0f));
  SetText(kLevelUpTitle, Title(level));
  SetText(kLevelUpLevel, std::to_string(level));
  const int32_t reward = services_.rewardForLevel ? services_.rewardForLevel(level) : 0;
  // One format call: GCC 12 warns falsely (-Warray-bounds) on the inlined chain of string additions.
  SetText(kLevelUpReward, fmt::format("{} {}", Defaults::ConstDefaults::Sprites::DefaultSprite_Gold, reward));
  // The prompt stays invisible until the entrance is over and the pulse begins.
  if (Engine::Ui::Element* text = Find(kLevelUpClickToContinue))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetAlpha(0.0f);
  StartWindowAnimation();
}

void AccountLevelUpView::StartWindowAnimation() {
  Play(Audio::UISounds::WindowShow);
  // An entrance restarted by another Show keeps the hold it already has instead of taking a second
  // one.
  if (services_.inputLock && !inputHold_) inputHold_ = services_.inputLock->Block();
  if (Engine::Ui::Element* background = Find(kLevelUpBackground))
    if (auto* button = background->Get<Engine::Ui::Button>()) button->SetInteractable(false);
  windowAnimationSequence_.Kill(false);
  glowingTween_.Kill(false);
  if (!services_.tweens) {
    OnWindowAnimationCompleted();
    return;
  }
  Engine::Tween::TweenManager& tweens = *services_.tweens;
  windowAnimationSequence_ = tweens.CreateSequence();
  windowAnimationSequence_.SetUpdate(TimeKind::Real);
  double end = 0.0;
  for (const AppearingElement& part : settings_.appearingElements) {
    Engine::Ui::Element* element = Find(part.transform.c_str());
    if (element == nullptr) continue;
    if (auto* group = element->Get<Engine::Ui::CanvasGroup>()) {
      group->SetAlpha(0.0f);
      windowAnimationSequence_.Insert(part.animDelay,
                                      Engine::Ui::Fade(tweens, *group, 1.0f, part.animDuration));
    }
    // Read before the next line overwrites the scale, since this is the value the part has to grow
    // back to.
    const float endScale = element->LocalScale().y;
    element->SetLocalScale(Vector3(part.startScale));
    windowAnimationSequence_.Insert(part.animDelay,
                                    Engine::Ui::Scale(tweens, *element, endScale, part.animDuration));
    // Tracks when the last part finishes. Parts with delays 0 and 0.2 and durations of 0.3 give
    // 0.5; with the default 0.4 of `afterWindowAnimDelay` the completion callback runs at 0.9
    // seconds. Parts whose element is not found add nothing.
    end = std::max(end, static_cast<double>(part.animDelay + part.animDuration));
  }
  windowAnimationSequence_.InsertCallback(end + settings_.afterWindowAnimDelay,
                                          [this] { OnWindowAnimationCompleted(); });
}

void AccountLevelUpView::OnWindowAnimationCompleted() {
  if (viewLife_.expired()) return;
  if (Engine::Ui::Element* background = Find(kLevelUpBackground))
    if (auto* button = background->Get<Engine::Ui::Button>()) button->SetInteractable(true);
  Engine::Ui::Element* text = Find(kLevelUpClickToContinue);
  auto* label = text ? text->Get<Engine::Ui::Text>() : nullptr;
  if (label != nullptr && services_.tweens) {
    label->SetAlpha(settings_.minAlpha);
    // Loops without end between the two alphas until killed. With the defaults it goes from 0.2 to
    // 0.7 in 0.7 seconds and back in another 0.7.
    glowingTween_ = Engine::Ui::Fade(*services_.tweens, *label, settings_.maxAlpha, settings_.glowPeriod)
                        .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                        .SetUpdate(TimeKind::Real);
  }
  // Input comes back last, when the background can already take the tap.
  inputHold_.reset();
}

void AccountLevelUpView::OnBack() {
  if (CanClose()) Hide();
}

void AccountLevelUpView::Hide() {
  if (isHidingNow_ || !IsShown()) return;
  isHidingNow_ = true;
  Play(Audio::UISounds::MetaScroll);
  // A hide may cut the entrance short. Its completion callback must then not run, or it would make
  // the background clickable again and start the pulse on a closing view. The input hold, normally
  // released by that callback, is released here instead.
  windowAnimationSequence_.Kill(false);
  inputHold_.reset();
  auto* group = view_->Get<Engine::Ui::CanvasGroup>();
  if (!services_.tweens || group == nullptr) {
    SendFinishCallback();
    return;
  }
  // On real time: the finish window keeps the game paused while this view hides.
  Engine::Tween::TweenManager& tweens = *services_.tweens;
  hideSequence_ = tweens.CreateSequence();
  // Shrink and fade start together, and the callback is placed at their common end.
  hideSequence_
      .Insert(0.0, Engine::Ui::Scale(tweens, *view_, settings_.showHideSettings.scale,
                                     settings_.showHideSettings.duration))
      .Insert(0.0, Engine::Ui::Fade(tweens, *group, 0.0f, settings_.showHideSettings.duration))
      .InsertCallback(settings_.showHideSettings.duration, [this] { SendFinishCallback(); });
  hideSequence_.SetUpdate(TimeKind::Real);
}

// Common end of the animated and the immediate hide. The view's state is settled and the stored
// callback emptied before `closed` is called, so `closed` may call Show again for the next level,
// and the callback that Show stores is not lost.
void AccountLevelUpView::SendFinishCallback() {
  glowingTween_.Kill(false);
  EnableWholeView(false);
  isHidingNow_ = false;
  if (auto closed = std::exchange(onClosedCallback_, nullptr)) closed();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
