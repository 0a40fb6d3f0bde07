// The animated results of a run shown by the finish window: the chapter, the stage reached, its drop-out
// rate and a best-stage mark fade in, then the account bar runs from where it stood to where it stands now,
// stopping at every level gained for the level-up celebration, then the loot and the buttons fade in. It
// ends with a pulsing "tap to continue" (a tap anywhere closes) or with a close and an advert button. Every
// animation runs on real time: the finish window keeps the game paused.
//
// What the view element holds (paths below it): "statistic", "loot", "buttons" (CanvasGroups faded in one
// after another), "background" (a full-area button), "statistic/chapter", "statistic/stage",
// "statistic/dropoutRate", "level", "clickToContinue" (texts), "statistic/bestStage" (an element),
// "progressBar" (a filled Image), "buttons/close" and "buttons/ads" (buttons); its root carries a
// CanvasGroup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Json/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::Engine::Ui {
class Button;
}

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

class FinishBattleView {
 public:
  // Seconds for the account bar to fill from empty to full.
  static constexpr float FillAmountSpeed = 2.0f;

  struct Settings {
    float glowPeriod = 0.7f;
    float minAlpha = 0.2f;
    float maxAlpha = 0.7f;
    float fadeDuration = 1.0f;  // each part's fade-in
    float hideDuration = 0.25f;

    // Keys: ScenicLogic/Battle/UI/Finish/FinishFields.cpp
    static const Json::Fields<Settings>& JsonFields();
  };

  struct Services {
    std::shared_ptr<Engine::Tween::TweenManager> tweens;
    std::shared_ptr<Localization::LocalizationManager> localization;  // may be none: keys are shown
    std::function<bool()> canShowRewardedEndGameRun;                  // may be empty: never
    // Asked after the close buttons (not the back key) start the hiding; may be empty.
    std::function<void()> showInterstitial;
  };

  // What the run reached, read by the window from the rules when it shows the view.
  struct Results {
    int32_t chapterSerialNumber = 1;
    int32_t stageId = 0;
    float dropoutRate = 0.0f;
    int32_t completedStages = 0;  // of the chapter before this run: a stage beyond it is a best stage
    int32_t reachedLevel = 1;     // the account now
    float progressToNextLevel = 0.0f;
  };

  FinishBattleView() = default;
  FinishBattleView(const FinishBattleView&) = delete;
  FinishBattleView& operator=(const FinishBattleView&) = delete;
  ~FinishBattleView();

  // Binds the view to its element (which must outlive it) and hides it.
  void Init(Engine::Ui::Element& view, Settings settings, Services services);
  // Plays the results, the account bar starting at `accountLevel` / `progress`. `levelUp` is called with
  // each level gained and the bar waits for ShowAccountProgressContinue; `closed` runs once the view hid.
  void Show(const Results& results, int32_t accountLevel, float progress, std::function<void()> closed,
            std::function<void(int32_t level)> levelUp, bool lootAvailable);
  // Resumes the account bar after a level-up celebration closed.
  void ShowAccountProgressContinue();
  // Starts hiding; a second call while hiding is ignored.
  void Hide();
  // The back key: hides the view when its current close button can be pressed, with no interstitial.
  void OnBack();
  // A close button: hides the view, then asks for the interstitial.
  void OnCloseButtonClick();

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool CanClose() const;
  [[nodiscard]] int32_t ShownLevel() const { return accountLevel_; }
  // Raised by the advert button.
  [[nodiscard]] Engine::Ui::Stream<>& OnClickAdsButton() { return clickAds_; }

 private:
  [[nodiscard]] Engine::Ui::Element* Find(const char* path) const;
  [[nodiscard]] Engine::Ui::Button* ButtonAt(const char* path) const;
  void SetText(const char* path, const std::string& text) const;
  void SetGroupAlpha(const char* path, float alpha) const;
  void EnableWholeView(bool enabled) const;
  void UpdateViews();
  void SetupButtons(bool lootAvailable);
  void SetButtonsActive(bool active) const;
  void StartWindowAnimation();
  void FillTo(float from, float to, std::function<void()> then);
  void FillAccountBar(float from);
  void OnLevelUp();
  void ShowAccountProgressFinish();
  void OnWindowAnimationCompleted();

  Engine::Ui::Element* view_ = nullptr;
  std::weak_ptr<const void> viewLife_;
  Settings settings_;
  Services services_;
  Results results_;
  int32_t accountLevel_ = 0;
  float accountProgressToNextLevel_ = 0.0f;
  bool isHidingNow_ = false;
  bool waitingForLevelUp_ = false;
  std::string currentCloseButton_;
  std::function<void()> onClosedCallback_;
  std::function<void(int32_t)> onShowAccountLvlUpView_;
  Engine::Tween::Sequence sequence_;
  Engine::Tween::Tween fillTween_;
  Engine::Tween::Tween glowTween_;
  Engine::Tween::Sequence hideSequence_;
  Engine::Ui::Subscription background_;
  Engine::Ui::Subscription close_;
  Engine::Ui::Subscription ads_;
  Engine::Ui::Stream<> clickAds_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
