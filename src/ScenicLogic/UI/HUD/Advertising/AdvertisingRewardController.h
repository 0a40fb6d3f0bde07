// The HUD's rewarded-video offer icon: a pulsing button with the reward's picture and amount, an
// optional multiplier badge and a countdown bar. A tap opens the free-currency window with the reward
// (price times multiplier) and hides the icon. Pressing it brings the pulse to rest; letting go
// restarts it. Everything runs on real time, so the offer counts down and pulses while paused.
//
// Fields: "mainCanvasGroup" (interface path of the icon's root); below it, the paths "commonButton" (a
// Button with PointerEvents), "bounceObject" (the pulsing part), "timer" (a Slider), "price" (a Text),
// "rewardIcon" (an Image), one object per reward kind ("soft", "hard", "amethyst", "weaponScroll",
// "ringScroll", "armorScroll", "petScroll", "commonKey", "rareKey"), "multiplierImage" and "multiplier"
// (a Text); the sprite of each kind ("crystalIcon" for soft, "goldIcon" for hard, "amethystIcon",
// "weaponScrollIcon", "ringScrollIcon", "armorScrollIcon", "petScrollIcon", "commonKeyIcon",
// "rareKeyIcon"); the pulse "scale" {scale, duration}, its ease "scaleBounce" and the rotation "shake"
// {duration, strength (degrees), vibrato, randomness, fadeOut}.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingController.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::UI::HUD::Advertising {

// The pulse: the uniform scale it swells to and the seconds one swell takes.
struct ScaleTweenSettings {
  float scale = 1.1f;
  float duration = 0.5f;

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<ScaleTweenSettings>& JsonFields();
};

// A rotation shake: seconds, the largest swing in degrees, swings a second, how far each swing turns off
// straight back (degrees), and whether it dies down.
struct ShakeTweenSettings {
  float duration = 1.0f;
  float strength = 5.0f;
  int32_t vibrato = 10;
  float randomness = 90.0f;
  bool fadeOut = true;

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<ShakeTweenSettings>& JsonFields();
};

class AdvertisingRewardController final : public AdvertisingController {
 public:
  static constexpr std::string_view kFullTypeName =
      "ScenicLogic.UI.HUD.Advertising.AdvertisingRewardController";

  // Keys: ScenicLogic/UI/UIFields.cpp
  static const Json::Fields<AdvertisingRewardController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  // Stores the offer and fills the price, the badge ("x{0}", only above 1) and the reward's sprite.
  // Throws std::invalid_argument ("typeReward") for a kind the icon has no picture for.
  void SetData(int32_t displayingAdvertiseRewardSec, CoreLogic::Advertisement::TypeReward typeReward,
               int64_t currencyAmount, int32_t priceMultiplier);
  // Shows the kind's object alone, restarts the countdown from full over the display time and pulses.
  void Show() override;
  // Hides the icon and brings the pulsing part back to rest at once.
  void Hide() override;
  // Asks for the free-currency window with the reward, closing the active window.
  void OpenWindow();

  void ResetSequence();
  void KillSequence();
  // Pointer down: back to rest, then still. Pointer up: back to rest, then the pulse again.
  void StopAnimate();
  void StartAnimate();
  // Seconds back to rest at the pulse's own speed; 0 when the pulse does not change the scale.
  [[nodiscard]] float GetDurationToResetAnimation() const;

  [[nodiscard]] CoreLogic::Advertisement::TypeReward GetTypeReward() const { return typeReward_; }
  [[nodiscard]] int64_t CurrencyAmount() const { return currencyAmount_; }
  [[nodiscard]] int32_t PriceMultiplier() const { return priceMultiplier_; }
  [[nodiscard]] bool EnableSoft() const { return enableSoft_; }
  [[nodiscard]] bool IsPulsing() const;

 private:
  struct RewardKind;
  static const RewardKind kRewardKinds[];

  [[nodiscard]] Engine::Ui::Element* Part(const std::string& path) const;
  // Wires the button and remembers the rest scales once the icon's elements exist.
  void Bind();
  void RestoreRest();
  void ReturnToRest(bool pulseAfter);

  std::string commonButton_;
  std::string bounceObject_;
  std::string timer_;
  std::string price_;
  std::string rewardIcon_;
  std::string crystalIcon_, goldIcon_, amethystIcon_, weaponScrollIcon_, ringScrollIcon_, armorScrollIcon_,
      petScrollIcon_, commonKeyIcon_, rareKeyIcon_;
  std::string soft_, hard_, amethyst_, weaponScroll_, ringScroll_, armorScroll_, petScroll_, commonKey_,
      rareKey_;
  std::string multiplierImage_;
  std::string multiplier_;
  ScaleTweenSettings scale_;
  Engine::Tween::Ease scaleBounce_ = Engine::Tween::Ease::InOutSine;
  ShakeTweenSettings shake_;

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  Engine::Tween::Sequence sequence_;
  Engine::Tween::Tween rest_;
  Engine::Tween::Tween timerTween_;
  float displayingAdvertiseRewardSec_ = 0.0f;
  CoreLogic::Advertisement::TypeReward typeReward_ = CoreLogic::Advertisement::TypeReward::Soft;
  int64_t currencyAmount_ = 0;
  int32_t priceMultiplier_ = 1;
  bool enableSoft_ = false;

  std::weak_ptr<const void> boundTo_;
  Vector3 defaultScale_{1.0f};
  Vector3 defaultCommonButtonScale_{1.0f};
  float defaultRotation_ = 0.0f;
  Engine::Ui::Subscription click_;
  Engine::Ui::Subscription down_;
  Engine::Ui::Subscription up_;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::Advertising
