// The base of the two live-event windows (the festival and the recurring events): a close button and
// two tabs, the challenges and the exchanger. A tab button switches only when the window's predicate
// allows it, so a tap on the tab already shown does nothing. The buttons' listeners exist while the
// window is shown: hiding drops every listener of the close and tab buttons, whoever added it, so the
// close button hides the window once per click.
//
// Template fields ("window": {"fields": {...}}), paths under the window's root: "closeButton",
// "challengesButton", "rewardButton" (buttons with an Image), "challengesMenu", "rewardMenu" (the two
// tab contents); "activeButtonSprite", "inactiveButtonSprite" (sprite ids of the tab buttons).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

template <class TData>
class AchievementExchangerWindow : public BattleWindowOf<TData> {
 public:
  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AchievementExchangerWindow>& JsonFields();

  void ShowChallengesWindow() { ShowMenus(true); }
  void ShowRewardWindow() { ShowMenus(false); }
  // The challenges tab while they run, else the exchanger; the challenges button says which.
  void ShowAchievementsOrExchangerWindow() {
    const bool challenges = IsChallengesActive();
    ShowMenus(challenges);
    SetButtonSprite(challengesButton_, challenges ? activeButtonSprite_ : inactiveButtonSprite_);
    SetButtonSprite(rewardButton_, activeButtonSprite_);
  }
  [[nodiscard]] bool IsChallengesShown() const { return IsShownAt(challengesMenu_); }
  [[nodiscard]] bool IsRewardShown() const { return IsShownAt(rewardMenu_); }

 protected:
  void PrepareForShowing() override {
    BattleWindowOf<TData>::PrepareForShowing();
    Subscribe();
  }
  void PrepareForHiding() override {
    BattleWindowOf<TData>::PrepareForHiding();
    Unsubscribe();
  }

  virtual void Subscribe() {
    Listen(closeButton_, [this] { this->HideRequest(); });
    Listen(challengesButton_, [this] {
      if (IsChallengesWindowActive()) ShowChallengesWindow();
    });
    Listen(rewardButton_, [this] {
      if (IsExchangerWindowActive()) ShowRewardWindow();
    });
  }
  virtual void Unsubscribe() {
    for (const std::string* path : {&closeButton_, &challengesButton_, &rewardButton_})
      if (Engine::Ui::Button* button = ButtonAt(*path)) button->OnClick().RemoveAllListeners();
    clicks_.clear();
  }
  [[nodiscard]] virtual bool IsChallengesActive() const = 0;
  [[nodiscard]] virtual bool IsChallengesWindowActive() const = 0;
  [[nodiscard]] virtual bool IsExchangerWindowActive() const = 0;

  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const {
    Engine::Ui::Element* view = this->View();
    return view != nullptr && !path.empty() ? view->Find(path) : nullptr;
  }
  void SetButtonSprite(const std::string& path, const std::string& sprite) const {
    if (Engine::Ui::Element* button = At(path))
      if (auto* image = button->Get<Engine::Ui::Image>()) image->SetSprite(sprite);
  }

  std::string closeButton_ = "Panel/closeButton";
  std::string challengesButton_ = "Panel/Tabs/challengesButton";
  std::string rewardButton_ = "Panel/Tabs/rewardButton";
  std::string challengesMenu_ = "Panel/Challenges";
  std::string rewardMenu_ = "Panel/Exchanger";
  std::string activeButtonSprite_;
  std::string inactiveButtonSprite_;

 private:
  [[nodiscard]] Engine::Ui::Button* ButtonAt(const std::string& path) const {
    Engine::Ui::Element* element = At(path);
    return element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
  }
  void Listen(const std::string& path, std::function<void()> handler) {
    if (Engine::Ui::Button* button = ButtonAt(path))
      clicks_.push_back(button->OnClick().Subscribe(std::move(handler)));
  }
  void ShowMenus(bool challenges) const {
    if (Engine::Ui::Element* menu = At(challengesMenu_)) menu->SetActive(challenges);
    if (Engine::Ui::Element* menu = At(rewardMenu_)) menu->SetActive(!challenges);
  }
  [[nodiscard]] bool IsShownAt(const std::string& path) const {
    const Engine::Ui::Element* menu = At(path);
    return menu != nullptr && menu->ActiveSelf();
  }

  std::vector<Engine::Ui::Subscription> clicks_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
