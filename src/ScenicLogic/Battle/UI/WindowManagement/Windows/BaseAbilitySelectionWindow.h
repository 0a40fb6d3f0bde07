// The base of the windows that offer abilities for a holder (the angel's gift, the demon's deal): when it
// shows, it asks the battle rules for the holder's offer and fills one card per ability; a tap on a card
// hands that ability to the rules and closes the window. The game is paused while it is open. A derived
// window names its holder and may add its own steps (sounds, animation, a banner), or offer ids of its
// own and fill its cards its own way (the merchant spot's window).
//
// Template: cards are the children of "Panel/Cards"; each card is a button with a "Name" text and an
// "Icon" image. Cards beyond the offer are hidden; each offer sets every card's activity again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/BattleLogic/AbilityHolder.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpAnimations.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic {
class ILog;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// One offer card: "Name" (text), "Icon" (image); the card itself is the button.
class AbilitySelectionView {
 public:
  // `onSelected` gets the card's ability id on a click; never a blank one.
  AbilitySelectionView(Engine::Ui::Element& card, std::function<void(const std::string&)> onSelected);

  // A blank id hides the card; any other shows it with its name and icon.
  void SetData(const std::string& abilityId, const std::string& name, const std::string& icon);
  [[nodiscard]] const std::string& AbilityId() const { return abilityId_; }
  [[nodiscard]] Engine::Ui::Element& Card() const { return *card_; }

 private:
  Engine::Ui::Element* card_;
  std::string abilityId_;
  Engine::Ui::Subscription click_;
};

// The sprite path of an ability's icon.
[[nodiscard]] std::string AbilityIconPath(const std::string& abilityId);
// Where the chosen ability's banners live: the root "HudOverlay", over the HUD and under every window, so
// that a window opened while a banner plays (the pause, the results, the next choice) covers it. Made
// on first use; it takes no pointer input.
Engine::Ui::Element& BannerRoot(Engine::Ui::UiSystem& ui);

// What the ability windows share: their services, their cards and the banner that names the chosen
// ability (the template "Windows/AbilityInfo", under BannerRoot, so that it outlives the hiding).
class AbilitySelectionParts {
 public:
  AbilitySelectionParts();
  ~AbilitySelectionParts();
  AbilitySelectionParts(const AbilitySelectionParts&) = delete;
  AbilitySelectionParts& operator=(const AbilitySelectionParts&) = delete;

  // Takes the services from the window's provider (each may be none).
  void Inject(CoreLogic::Container::IServiceProvider& provider);
  // Finds the cards in `window`'s view and makes the banner beside it.
  void Create(BattleWindow& window, const std::function<void(const std::string&)>& onSelected);
  // Destroys the banner.
  void Destroy();
  // Fills card `index` with the ability's name and icon; a blank id hides it.
  void FillCard(size_t index, const std::string& abilityId);
  // Warns when the offer has more ids than there are cards.
  void WarnWhenTooMany(size_t offered) const;
  // The translation of `key`, or the key itself without a localisation service.
  [[nodiscard]] std::string Text(std::string_view key) const;
  // The localisation key of the ability's name (its id when it is unknown).
  [[nodiscard]] std::string NameKeyOf(const std::string& abilityId) const;
  // The banner names the ability: its name and the translation of the name key + "_info".
  void ShowChosen(const std::string& abilityId);

  [[nodiscard]] const std::vector<std::unique_ptr<AbilitySelectionView>>& Cards() const { return cards_; }
  // None when its template is missing.
  [[nodiscard]] AbilityInfo* Banner() const { return abilityInfo_.get(); }

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager;
  std::shared_ptr<Localization::LocalizationManager> localization;
  std::shared_ptr<Engine::Tween::TweenManager> tweens;
  std::shared_ptr<Engine::Timers::TimerService> timers;

 private:
  std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> abilities_;
  std::shared_ptr<CoreLogic::ILog> log_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::vector<std::unique_ptr<AbilitySelectionView>> cards_;
  std::unique_ptr<AbilityInfo> abilityInfo_;
  std::weak_ptr<const void> bannerLife_;
};

template <class TData>
class BaseAbilitySelectionWindow : public BattleWindowOf<TData> {
 public:
  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    BattleWindowOf<TData>::InjectServices(provider);
    parts_.Inject(provider);
  }

  [[nodiscard]] virtual CoreLogic::BattleLogic::AbilityHolder Holder() const = 0;
  // Hands `abilityId` to the rules for the holder and closes; nothing for a blank id, while not
  // interactable or once chosen.
  virtual void AbilitySelected(const std::string& abilityId) {
    if (abilityId.empty() || !interactable_ || !this->IsShown()) return;
    interactable_ = false;
    if (parts_.battleManager) parts_.battleManager->SelectAbility(abilityId, Holder());
    this->HideRequest();
  }

  [[nodiscard]] const std::vector<std::unique_ptr<AbilitySelectionView>>& Cards() const {
    return parts_.Cards();
  }
  [[nodiscard]] bool Interactable() const { return interactable_; }
  [[nodiscard]] AbilityInfo* Banner() const { return parts_.Banner(); }

 protected:
  void OnCreated() override {
    parts_.Create(*this, [this](const std::string& id) { AbilitySelected(id); });
  }
  void OnDestroy() override {
    parts_.Destroy();
    BattleWindowOf<TData>::OnDestroy();
  }
  void PrepareForShowing() override {
    // A new choice supersedes the last one's banner.
    if (AbilityInfo* banner = parts_.Banner()) banner->Stop();
    BattleWindowOf<TData>::PrepareForShowing();
    Initialize();
    interactable_ = true;
  }
  // The offered ids: the rules' offer for the holder; none when they cannot offer.
  [[nodiscard]] virtual std::optional<std::vector<std::string>> LoadData() {
    if (!parts_.battleManager) return std::nullopt;
    return parts_.battleManager->GenerateRandomAbilities(Holder());
  }
  // Fills every card from the offer; cards beyond it get a blank id.
  void Initialize() {
    const auto ids = LoadData();
    const size_t count = ids ? ids->size() : 0;
    parts_.WarnWhenTooMany(count);
    for (size_t i = 0; i < parts_.Cards().size(); ++i)
      InitializeView(i, i < count ? (*ids)[i] : std::string());
  }
  virtual void InitializeView(size_t index, const std::string& abilityId) {
    parts_.FillCard(index, abilityId);
  }
  [[nodiscard]] virtual std::string GetAbilityText(std::string_view key) const { return parts_.Text(key); }

  AbilitySelectionParts parts_;

 private:
  bool interactable_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
