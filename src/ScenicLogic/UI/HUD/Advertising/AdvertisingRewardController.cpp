/*
 * Drives one offer icon from stored offer data and three tweens: the looping pulse, the return to
 * rest and the countdown bar. SetData has to come before Show, because Show picks the reward
 * object and the countdown length from the fields SetData stored. Elements are looked up by path
 * below the icon's root on each use, and Bind, called from Start, SetData and Show, wires the
 * button and records the rest pose once the root exists. A press and a release both go through
 * ReturnToRest, which differs only in whether the pulse starts again afterwards. Hide stops the
 * motion and puts the rest pose back.
 */
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardController.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

using CoreLogic::Advertisement::TypeReward;
using Engine::Tween::TimeKind;

// Ties a reward kind to two of the controller's string fields through member pointers, so one
// static table serves every instance while each instance keeps its own sprites and paths.
struct AdvertisingRewardController::RewardKind {
  CoreLogic::Advertisement::TypeReward type;
  std::string AdvertisingRewardController::*sprite;
  std::string AdvertisingRewardController::*object;
};

// SetData takes the sprite from this table and throws for a kind that is not in it; Show walks all
// of it to switch the other kinds' objects off. A new kind therefore needs a row here with both
// fields.
const AdvertisingRewardController::RewardKind AdvertisingRewardController::kRewardKinds[] = {
    {TypeReward::Soft, &AdvertisingRewardController::crystalIcon_, &AdvertisingRewardController::soft_},
    {TypeReward::Hard, &AdvertisingRewardController::goldIcon_, &AdvertisingRewardController::hard_},
    {TypeReward::Amethyst, &AdvertisingRewardController::amethystIcon_,
     &AdvertisingRewardController::amethyst_},
    {TypeReward::WeaponScroll, &AdvertisingRewardController::weaponScrollIcon_,
     &AdvertisingRewardController::weaponScroll_},
    {TypeReward::RingScroll, &AdvertisingRewardController::ringScrollIcon_,
     &AdvertisingRewardController::ringScroll_},
    {TypeReward::ArmorScroll, &AdvertisingRewardController::armorScrollIcon_,
     &AdvertisingRewardController::armorScroll_},
    {TypeReward::PetScroll, &AdvertisingRewardController::petScrollIcon_,
     &AdvertisingRewardController::petScroll_},
    {TypeReward::CommonKey, &AdvertisingRewardController::commonKeyIcon_,
     &AdvertisingRewardController::commonKey_},
    {TypeReward::RareKey, &AdvertisingRewardController::rareKeyIcon_, &AdvertisingRewardController::rareKey_},
};

namespace {

// The window's amount: the price times the multiplier, held at the type's bounds rather than wrapping.
int64_t Multiplied(int64_t price, int32_t multiplier) {
  int64_t product = 0;
  // On overflow the true product is negative exactly when the two signs differ, which picks the
  // bound. A price of 5,000,000,000,000,000,000 times 2 passes the int64_t maximum of about
  // 9.22e18 and gives that maximum.
  if (!__builtin_mul_overflow(price, static_cast<int64_t>(multiplier), &product)) return product;
  return (price < 0) != (multiplier < 0) ? std::numeric_limits<int64_t>::min()
                                         : std::numeric_limits<int64_t>::max();
}

}  // namespace

void AdvertisingRewardController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  AdvertisingController::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

Engine::Ui::Element* AdvertisingRewardController::Part(const std::string& path) const {
  Engine::Ui::Element* root = MainCanvasGroup();
  return root ? ScenicLogic::Common::UI::ElementAt(*root, path) : nullptr;
}

void AdvertisingRewardController::Start() {
  Bind();
}

void AdvertisingRewardController::Bind() {
  // The weak token expires with the root element. While the root lives, later calls stop here, so
  // the handlers are not wired twice and a pulsing scale is not mistaken for the rest scale; a new
  // root is bound afresh.
  if (!boundTo_.expired()) return;
  Engine::Ui::Element* root = MainCanvasGroup();
  if (root == nullptr) return;
  boundTo_ = root->LifeToken();
  // The rest pose is read before the first pulse on this root, since Bind runs ahead of
  // ResetSequence in Show. RestoreRest and GetDurationToResetAnimation both measure against it.
  if (Engine::Ui::Element* bounce = Part(bounceObject_)) {
    defaultScale_ = bounce->LocalScale();
    defaultRotation_ = bounce->Rotation();
  }
  Engine::Ui::Element* button = Part(commonButton_);
  if (button == nullptr) return;
  defaultCommonButtonScale_ = button->LocalScale();
  if (auto* control = button->Get<Engine::Ui::Button>())
    click_ = control->OnClick().Subscribe([this] {
      // The offer is sent first and the icon hidden second. Hide clears the shown flag, and that
      // is how the view controller's AutoClose tells a tapped offer from one that ran out.
      OpenWindow();
      Hide();
    });
  if (auto* pointer = button->Get<Engine::Ui::PointerEvents>()) {
    down_ = pointer->OnDown().Subscribe([this](const Engine::Ui::PointerEvent&) { StopAnimate(); });
    up_ = pointer->OnUp().Subscribe([this](const Engine::Ui::PointerEvent&) { StartAnimate(); });
  }
}

void AdvertisingRewardController::SetData(int32_t displayingAdvertiseRewardSec, TypeReward typeReward,
                                          int64_t currencyAmount, int32_t priceMultiplier) {
  Bind();
  displayingAdvertiseRewardSec_ = static_cast<float>(displayingAdvertiseRewardSec);
  typeReward_ = typeReward;
  currencyAmount_ = currencyAmount;
  priceMultiplier_ = priceMultiplier;
  enableSoft_ = typeReward == TypeReward::Soft;

  const std::string font = localization_ ? localization_->CurrentFontName() : std::string();
  if (Engine::Ui::Element* badge = Part(multiplierImage_)) badge->SetActive(priceMultiplier > 1);
  // A path without a Text is skipped, and an empty font name, as when there is no localization
  // manager, leaves the text's font as it is.
  const auto fill = [this, &font](const std::string& path, std::string value) {
    Engine::Ui::Element* element = Part(path);
    auto* text = element ? element->Get<Engine::Ui::Text>() : nullptr;
    if (text == nullptr) return;
    text->SetValue(std::move(value));
    if (!font.empty()) text->SetFont(font);
  };
  if (priceMultiplier > 1) fill(multiplier_, fmt::format("x{0}", priceMultiplier));
  // The price before the multiplier: the badge says what the window will pay.
  fill(price_, CoreLogic::Currency::CurrencyManager::ConvertCurrency(currencyAmount));

  const RewardKind* kind = nullptr;
  for (const RewardKind& candidate : kRewardKinds)
    if (candidate.type == typeReward) kind = &candidate;
  if (kind == nullptr) throw std::invalid_argument("typeReward");
  if (Engine::Ui::Element* element = Part(rewardIcon_))
    if (auto* image = element->Get<Engine::Ui::Image>()) image->SetSprite(this->*kind->sprite);
}

void AdvertisingRewardController::Show() {
  Bind();
  // Every kind's object is visited, so the one left on by an earlier offer goes off when the new
  // one goes on.
  for (const RewardKind& kind : kRewardKinds)
    if (Engine::Ui::Element* object = Part(this->*kind.object)) object->SetActive(kind.type == typeReward_);
  // The previous countdown is stopped before the slider is refilled; otherwise two tweens would
  // pull the same value when a new offer replaces a running one.
  timerTween_.Kill();
  if (Engine::Ui::Element* element = Part(timer_))
    if (auto* slider = element->Get<Engine::Ui::Slider>()) {
      // Runs from 1 to 0 evenly over the display time: with 30 seconds the bar stands at one half
      // after 15. The view controller closes the offer after the same number of real seconds, so
      // the empty bar and the closing meet.
      slider->SetValue(1.0f);
      if (tweens_)
        timerTween_ = Engine::Ui::SlideValue(*tweens_, *slider, 0.0f, displayingAdvertiseRewardSec_)
                          .SetEase(Engine::Tween::Ease::Linear)
                          .SetUpdate(TimeKind::Real);
    }
  ResetSequence();
  AdvertisingController::Show();
}

void AdvertisingRewardController::Hide() {
  AdvertisingController::Hide();
  // Both tweens that move the bouncing part are stopped before the pose is restored, or the next
  // update could overwrite it. Killing rest_ also drops a pulse that was due to restart after a
  // release.
  KillSequence();
  rest_.Kill();
  RestoreRest();
}

void AdvertisingRewardController::RestoreRest() {
  if (Engine::Ui::Element* bounce = Part(bounceObject_)) {
    bounce->SetLocalScale(defaultScale_);
    bounce->SetRotation(defaultRotation_);
  }
  if (Engine::Ui::Element* button = Part(commonButton_)) button->SetLocalScale(defaultCommonButtonScale_);
}

void AdvertisingRewardController::OpenWindow() {
  if (!EventManager) return;
  // The window gets the multiplied amount while the icon shows the plain price: a price of 150
  // with multiplier 2 reads "150" and "x2" on the icon and is passed on as 300.
  EventManager->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::FreeHardCurrencyWindowData>(
                                        typeReward_, Multiplied(currencyAmount_, priceMultiplier_)),
                                    true));
}

void AdvertisingRewardController::KillSequence() {
  sequence_.Kill();
}

bool AdvertisingRewardController::IsPulsing() const {
  return sequence_.IsActive();
}

void AdvertisingRewardController::ResetSequence() {
  KillSequence();
  Engine::Ui::Element* bounce = Part(bounceObject_);
  // A pulse with no length would loop on the spot for ever.
  if (bounce == nullptr || !tweens_ || (scale_.duration <= 0.0f && shake_.duration <= 0.0f)) return;
  // Both parts are inserted at time 0, so swell and shake play side by side. A part whose duration
  // is not positive is left out, and the other runs alone.
  sequence_ = tweens_->CreateSequence();
  if (scale_.duration > 0.0f)
    sequence_.Insert(
        0.0, Engine::Ui::Scale(*tweens_, *bounce, scale_.scale, scale_.duration).SetEase(scaleBounce_));
  if (shake_.duration > 0.0f)
    sequence_.Insert(
        0.0, tweens_
                 ->Shake(
                     [bounce] {
                       // The shake works on vectors but the element has a single rotation angle,
                       // so just z carries a value and just z is read back. The lambdas hold a
                       // bare pointer; the life token given as target ties the tween to the
                       // element's lifetime.
                       return Vector3{0.0f, 0.0f, bounce->Rotation()};
                     },
                     [bounce](const Vector3& angles) { bounce->SetRotation(angles.z); }, shake_.duration,
                     Vector3{0.0f, 0.0f, shake_.strength}, shake_.vibrato, shake_.randomness, shake_.fadeOut)
                 .SetTarget(bounce->LifeToken()));
  sequence_.SetLoops(-1, Engine::Tween::LoopType::Yoyo)
      .SetUpdate(TimeKind::Real)
      .SetTarget(bounce->LifeToken());
}

float AdvertisingRewardController::GetDurationToResetAnimation() const {
  const Engine::Ui::Element* bounce = Part(bounceObject_);
  if (bounce == nullptr || scale_.duration <= 0.0f) return 0.0f;
  // The pulse's speed is its swing over its duration; a pulse to scale 1 has no swing and no speed.
  const float swing = glm::length(defaultScale_ * (scale_.scale - 1.0f));
  // Written as a negated comparison so that a NaN swing also ends here instead of reaching the
  // division.
  if (!(swing > 0.0f)) return 0.0f;
  // With the default pulse (scale 1.1, 0.5 seconds) and a rest scale of 1, the swing is 0.1 on
  // each axis. Caught at 1.05 the part is halfway, so the way back takes 0.25 seconds.
  return glm::length(bounce->LocalScale() - defaultScale_) * scale_.duration / swing;
}

void AdvertisingRewardController::ReturnToRest(bool pulseAfter) {
  // The pulse stops where it is, and the duration is then computed from that scale. An earlier
  // return is killed too, so a quick press and release does not leave two tweens on the same
  // scale.
  KillSequence();
  rest_.Kill();
  Engine::Ui::Element* bounce = Part(bounceObject_);
  if (bounce == nullptr || !tweens_) return;
  rest_ = Engine::Ui::Scale(*tweens_, *bounce, defaultScale_, GetDurationToResetAnimation())
              .SetEase(scaleBounce_)
              .SetUpdate(TimeKind::Real)
              .OnComplete([this, pulseAfter] {
                if (pulseAfter) ResetSequence();
              });
}

void AdvertisingRewardController::StopAnimate() {
  ReturnToRest(false);
}

void AdvertisingRewardController::StartAnimate() {
  ReturnToRest(true);
}

void AdvertisingRewardController::OnDestroy() {
  // The return tween and the three subscriptions hold callbacks that use this object, so they are
  // dropped before it goes away.
  KillSequence();
  rest_.Kill();
  timerTween_.Kill();
  click_ = {};
  down_ = {};
  up_ = {};
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
