// The pop-up of one tarot card: a copy of the card's picture, its name and description, its buff now
// and after the next enhancement with the enhancement's price (or the default text at the highest
// rarity), and the equip, unequip and enhance buttons. It lives for one request: the caller copies it
// from its template, sets it up and its actions, and shows it; hiding destroys it. An action button runs
// its action first, then hides the window.
//
// Template (on the pop-up's root, beside Canvas and CanvasGroup): {"type": "TaroCardInfoWindow",
//  "cardContainer": "...", "afterBuffInfoGo": "...", "cardNameText": "...", "cardDescriptionText": "...",
//  "enhancementNameText": "...", "startPercentsText": "...", "finalPercentsText": "...",
//  "enhancementCostText": "..." (a LocalizationText), "enhancementDefaultText": "...", "unequipButton":
//  "...", "equipButton": "...", "enhanceButton": "...", "closeButton": "...", "animationSettings":
//  {"duration": 0.2, "scale": [0.2, 0.2, 1], "alpha": 0.2}}.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardViewSettings.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::TaroCards {

class TaroCardView;

class TaroCardInfoWindow final : public Meta::UI::Windows::PopUpWindow {
 public:
  static constexpr const char* kTypeName = "TaroCardInfoWindow";
  using Action = std::function<void()>;

  TaroCardInfoWindow() = default;
  // A copy keeps the template's paths and settings only.
  TaroCardInfoWindow(const TaroCardInfoWindow&) = default;
  TaroCardInfoWindow& operator=(const TaroCardInfoWindow&) = delete;
  ~TaroCardInfoWindow() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TaroCardInfoWindow>(*this);
  }
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void SetupView(const TaroCardView& card,
                 const Meta::UI::Screens::TaroCardsScreen::Data::TaroCardInfoViewSettings& settings);
  // Shows or hides the equip, unequip and enhance buttons together.
  void ToggleButtons(bool on);
  // Off while the deck has no open place to put the card in.
  void SetEquipInteractable(bool on);
  void SetupEquipAction(Action action) { onEquipAction_ = std::move(action); }
  void SetupUnequipAction(Action action) { onUnequipAction_ = std::move(action); }
  void SetupEnhanceAction(Action action) { onEnhanceAction_ = std::move(action); }
  void EquipCard() { RunAndHide(onEquipAction_); }
  void UnequipCard() { RunAndHide(onUnequipAction_); }
  void EnhanceCard() { RunAndHide(onEnhanceAction_); }

  [[nodiscard]] TaroCardView* CurrentCard() const;

  // "15", "12.5": the number in its shortest general form.
  [[nodiscard]] static std::string PercentText(float percent);

 protected:
  void OnCreated() override;
  Engine::Tasks::Task<> ProcessShowAsync() override;
  Engine::Tasks::Task<> ProcessHideAsync() override;

 private:
  void RunAndHide(const Action& action);

  std::string cardContainer_;
  std::string afterBuffInfoGo_;
  std::string cardNameText_;
  std::string cardDescriptionText_;
  std::string enhancementNameText_;
  std::string startPercentsText_;
  std::string finalPercentsText_;
  std::string enhancementCostText_;
  std::string enhancementDefaultText_;
  std::string unequipButton_;
  std::string equipButton_;
  std::string enhanceButton_;
  std::string closeButton_;
  Meta::ImmersionShowHideAnimation::Settings animationSettings_;
  Engine::Ui::Fresh<Engine::Ui::Element*> currentCard_ = nullptr;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::unique_ptr<Meta::WindowShowHideAnimation>> showHideAnimation_;
  Engine::Ui::Fresh<Action> onEquipAction_;
  Engine::Ui::Fresh<Action> onUnequipAction_;
  Engine::Ui::Fresh<Action> onEnhanceAction_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Subscription>> clicks_;
};

}  // namespace TW::RH::ScenicLogic::TaroCards
