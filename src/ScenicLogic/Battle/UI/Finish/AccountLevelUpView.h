// The celebration of one account level gained, shown by the finish window once per level: a title with
// the level, the level number and the level's hard-currency reward. Its parts come in one by one with a
// fade and a scale while all interface input is blocked, then a pulsing "tap to continue" waits for a tap
// anywhere or the back key. Every animation runs on real time, so it plays while the game is paused, and
// the input block is a hold released on hide or destruction, so a view cut short never leaves input locked.
//
// What the view element holds (paths below it): "title", "level", "reward" (texts), "background" (a
// full-area button), "clickToContinue" (a text); its root carries a CanvasGroup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Holds.h"
#include "Common/Json/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::UI {
class InputLock;
}

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

class AccountLevelUpView {
 public:
  // One part that comes in: faded from 0 and scaled from `startScale` to its own scale over `animDuration`
  // seconds, starting `animDelay` seconds after the show.
  struct AppearingElement {
    std::string transform;  // path below the view
    float animDuration = 0.3f;
    float startScale = 0.5f;
    float animDelay = 0.0f;

    // Keys: ScenicLogic/Battle/UI/Finish/FinishFields.cpp
    static const Json::Fields<AppearingElement>& JsonFields();
  };

  // The hide: the view shrinks to `scale` while it fades out over `duration` seconds.
  struct ShowHideSettings {
    float duration = 0.25f;
    float scale = 0.8f;

    // Keys: ScenicLogic/Battle/UI/Finish/FinishFields.cpp
    static const Json::Fields<ShowHideSettings>& JsonFields();
  };

  struct Settings {
    std::vector<AppearingElement> appearingElements;
    std::string titleTextLocalizeKey = "Window_account_lvl_up_title";
    float glowPeriod = 0.7f;
    float afterWindowAnimDelay = 0.4f;
    float minAlpha = 0.2f;
    float maxAlpha = 0.7f;
    ShowHideSettings showHideSettings;

    // Keys: ScenicLogic/Battle/UI/Finish/FinishFields.cpp
    static const Json::Fields<Settings>& JsonFields();
  };

  struct Services {
    std::shared_ptr<Engine::Tween::TweenManager> tweens;
    std::shared_ptr<Localization::LocalizationManager> localization;  // may be none: keys are shown
    std::shared_ptr<ScenicLogic::UI::InputLock> inputLock;            // may be none: nothing is blocked
    std::function<int32_t(int32_t level)> rewardForLevel;             // may be empty: 0
  };

  AccountLevelUpView() = default;
  AccountLevelUpView(const AccountLevelUpView&) = delete;
  AccountLevelUpView& operator=(const AccountLevelUpView&) = delete;
  ~AccountLevelUpView();

  // Binds the view to its element (which must outlive it) and hides it.
  void Init(Engine::Ui::Element& view, Settings settings, Services services);
  // Shows `level` and plays the entrance; `closed` runs once the view has hidden itself (may be empty).
  void Show(int32_t level, std::function<void()> closed);
  // Starts hiding; a second call while hiding is ignored.
  void Hide();
  // The back key: hides the view like a tap once it can be closed.
  void OnBack();

  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] bool CanClose() const;
  // The title's text for `level`: the key's translation formatted with it, or unformatted when that fails.
  [[nodiscard]] std::string Title(int32_t level) const;

 private:
  [[nodiscard]] Engine::Ui::Element* Find(const char* path) const;
  void SetText(const char* path, const std::string& text) const;
  void EnableWholeView(bool enabled) const;
  void StartWindowAnimation();
  void OnWindowAnimationCompleted();
  void SendFinishCallback();

  Engine::Ui::Element* view_ = nullptr;
  std::weak_ptr<const void> viewLife_;
  Settings settings_;
  Services services_;
  int32_t accountLevel_ = 0;
  bool isHidingNow_ = false;
  std::function<void()> onClosedCallback_;
  std::optional<TW::RH::Common::Hold> inputHold_;
  Engine::Tween::Sequence windowAnimationSequence_;
  Engine::Tween::Tween glowingTween_;
  Engine::Tween::Sequence hideSequence_;
  Engine::Ui::Subscription background_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
