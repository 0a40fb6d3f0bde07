// The small animations of the shop's chests: a sprite list played on an image over a given time
// (ChestAnimationByFrame), a chest that unlocks, shakes and springs open (ChestAnimation), and the idle
// float of the chest cards (CardAnimation). Each is a widget ticked by the interface on real time.
//
// Template fields: ChestAnimationByFrame: "frames" (sprite ids, at least one). ChestAnimation: "shine"
// (element shown once the door opens; may be empty), "lock" and "door" (elements with a
// ChestAnimationByFrame). CardAnimation: "offset" ([x, y], how far the card floats), "durationMin",
// "durationMax" (seconds of one way, 1 and 3 unless set).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {
class Image;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class ChestAnimationByFrame final : public Engine::Ui::WidgetOf<ChestAnimationByFrame> {
 public:
  static constexpr const char* kTypeName = "ChestAnimationByFrame";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<ChestAnimationByFrame>& JsonFields();
  void Tick(float seconds) override;

  // Enables the image and shows the first sprite.
  void ResetState();
  // Runs through every frame in `duration` seconds; the last sprite stays.
  void Play(float duration);
  // Disables the image.
  void Hide();

  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
  [[nodiscard]] int32_t CurrentFrame() const { return currentFrame_; }
  [[nodiscard]] const std::vector<std::string>& Frames() const { return frames_; }
  void SetFrames(std::vector<std::string> frames) { frames_ = std::move(frames); }

 private:
  [[nodiscard]] Engine::Ui::Image* Picture() const;
  void ShowFrame() const;

  std::vector<std::string> frames_;
  bool isPlaying_ = false;
  int32_t currentFrame_ = 0;
  float frameSeconds_ = 0.0f;
  float elapsed_ = 0.0f;
};

class ChestAnimation final : public Engine::Ui::WidgetOf<ChestAnimation> {
 public:
  static constexpr const char* kTypeName = "ChestAnimation";
  static constexpr float StartDelay = 0.5f;
  static constexpr float LockDuration = 0.5f;
  static constexpr float DoorDuration = 0.1f;
  static constexpr float ShrinkScale = 0.75f;
  static constexpr float ScaleDuration = 0.4f;

  ChestAnimation() = default;
  // A copy keeps the template's settings only.
  ChestAnimation(const ChestAnimation&) = default;
  ChestAnimation& operator=(const ChestAnimation&) = delete;
  ~ChestAnimation() override;

  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<ChestAnimation>& JsonFields();
  void Tick(float seconds) override;

  // Activates the chest and starts its opening; `finished` runs once right after the door's last frame.
  void Show(std::function<void()> finished);
  void Hide();
  // The tweens run on `tweens` (none: the chest opens without moving).
  void SetTweens(std::shared_ptr<Engine::Tween::TweenManager> tweens) { tweens_ = std::move(tweens); }
  [[nodiscard]] bool IsOpening() const { return phase_ != Phase::Idle; }

  [[nodiscard]] ChestAnimationByFrame* Lock() const;
  [[nodiscard]] ChestAnimationByFrame* Door() const;

 private:
  enum class Phase { Idle, Waiting, Unlocking, Opening };

  void UnlockMove();
  void OpenMove();
  void KillTweens();

  std::string shine_ = "shine";
  std::string lock_ = "lock";
  std::string door_ = "door";

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::function<void()> finishCallback_;
  Engine::Ui::Fresh<Phase> phase_ = Phase::Idle;
  Engine::Ui::Fresh<float> waited_ = 0.0f;
  Engine::Ui::Fresh<bool> moveStart_ = false;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> target_{};
  Engine::Ui::Fresh<Engine::Tween::Tween> scaleTween_;
  Engine::Ui::Fresh<Engine::Tween::Tween> shakeTween_;
};

class CardAnimation final : public Engine::Ui::WidgetOf<CardAnimation> {
 public:
  static constexpr const char* kTypeName = "CardAnimation";
  CardAnimation() = default;
  CardAnimation(const CardAnimation&) = default;
  CardAnimation& operator=(const CardAnimation&) = delete;
  ~CardAnimation() override;

  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<CardAnimation>& JsonFields();
  void OnAttached() override { Initialize(); }

  // Takes the card's current place as its rest position again.
  void Initialize();
  // Floats between the rest position and rest + offset for a random 1 to 3 s each way, on game time.
  void Play(Engine::Tween::TweenManager& tweens, float random01);
  // Stops where the card is.
  void Stop();

  [[nodiscard]] float Duration() const { return duration_; }
  [[nodiscard]] TW::RH::Common::Vector2 RestPosition() const { return anchoredPosition_; }

 private:
  TW::RH::Common::Vector2 offset_{0.0f, 12.0f};
  float durationMin_ = 1.0f;
  float durationMax_ = 3.0f;
  TW::RH::Common::Vector2 anchoredPosition_{0.0f};
  Engine::Ui::Fresh<float> duration_ = 0.0f;
  Engine::Ui::Fresh<Engine::Tween::Tween> tween_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
