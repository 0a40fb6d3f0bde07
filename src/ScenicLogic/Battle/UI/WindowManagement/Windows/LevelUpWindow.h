// The level-up ability choice: three cards whose icon reels spin (2000 units a second of real time) and
// land one after another, then the player picks one and the window hands it to the rules and closes,
// and a banner ("Windows/AbilityInfo", beside the window) names the chosen ability for a while.
// The interface takes no input until the reels have landed; a level-up offer may be re-rolled once for
// a rewarded advert. Each card's info button describes the ability on offer.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpAnimations.h"
#include "ScenicLogic/UI/Common/BaseInfoController.h"

namespace TW::RH::CoreLogic {
class ILog;
}
namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// A decoy on a card's reel.
struct TurnOverItem {
  std::string text;
  std::string sprite;
};

// One card: "Name" (text), "Icon" (image), "Reel" with "Top", "Center", "Bottom" points and three icons
// "Icon0".."Icon2" (the offered ability first), and "InfoButton". The card itself is the button.
class LevelUpAbilityView {
 public:
  static constexpr float SpinSpeed = 2000.0f;

  // `onSelected` gets the card's ability id on a click; never a blank one.
  LevelUpAbilityView(Engine::Ui::Element& card, Engine::Tween::TweenManager& tweens,
                     std::function<void(const std::string&)> onSelected);
  ~LevelUpAbilityView();
  LevelUpAbilityView(const LevelUpAbilityView&) = delete;
  LevelUpAbilityView& operator=(const LevelUpAbilityView&) = delete;

  void SetData(const std::string& abilityId, const std::string& text, const std::string& icon);
  void SetActive(bool value);
  // As a click does.
  void Select();
  void SetTurnoverData(const TurnOverItem& item1, const TurnOverItem& item2);
  // Spins until the 3 x `maxTurnoverCount`-th wrap; ignored while spinning.
  void StartSpin(int32_t maxTurnoverCount);
  // Moves the reel by one frame of `realSeconds`; the window calls it every frame.
  void Tick(float realSeconds);
  void StopSpin();

  [[nodiscard]] bool IsSpining() const { return isSpining_; }
  [[nodiscard]] const std::string& AbilityId() const { return abilityId_; }
  [[nodiscard]] Engine::Ui::Button* InfoButton() const { return infoButton_; }
  [[nodiscard]] Engine::Ui::Element& Card() const { return *card_; }
  [[nodiscard]] Engine::Ui::Text* NameText() const { return nameText_; }
  [[nodiscard]] int32_t TurnoverCount() const { return static_cast<int32_t>(turnoverCount_); }

 private:
  struct ReelIcon {
    Engine::Ui::Element* element = nullptr;
    Engine::Ui::Image* image = nullptr;
    std::string abilityName;
  };
  [[nodiscard]] size_t NextIcon(size_t index) const { return (index + 1) % icons_.size(); }

  Engine::Ui::Element* card_;
  Engine::Tween::TweenManager& tweens_;
  Engine::Ui::Text* nameText_ = nullptr;
  Engine::Ui::Image* iconImage_ = nullptr;
  Engine::Ui::Button* infoButton_ = nullptr;
  Engine::Ui::Element* top_ = nullptr;
  Engine::Ui::Element* center_ = nullptr;
  Engine::Ui::Element* bottom_ = nullptr;
  std::array<ReelIcon, 3> icons_{};
  std::array<TW::RH::Common::Vector2, 3> originPositions_{};
  TW::RH::Common::Vector2 centerIconPosition_{0.0f};
  std::string abilityId_;
  float turnoverCount_ = 0.0f;
  float turnoverLimit_ = 0.0f;
  bool isSpining_ = false;
  bool turning_ = false;
  Engine::Tween::Sequence sequence_;
  Engine::Ui::Subscription click_;
};

class LevelUpWindow final : public BattleWindowOf<Types::LevelUpWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.LevelUpWindow";
  static constexpr std::string_view LabelKey = "Window_battle_lvl_up";
  static constexpr std::string_view StartAbilitiesKey = "Window_battle_abilites_start";
  static constexpr float SpinCheckPeriod = 0.1f;
  static constexpr std::string_view kBannerTemplate = "AbilityInfo";

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Update() override;

  // The id of the card's ability handed to the rules; nothing for a blank one or once chosen.
  void AbilitySelected(const std::string& abilityId);
  void OnAdvertisementButtonClicked();
  void OnAdvertisementShown(bool success);

  [[nodiscard]] const std::vector<std::unique_ptr<LevelUpAbilityView>>& Cards() const { return cards_; }
  [[nodiscard]] bool Interactable() const { return interactable_; }
  [[nodiscard]] bool IsWaitingForSpin() const { return waitingForSpin_; }
  // None when the template is missing.
  [[nodiscard]] AbilityInfo* Banner() const { return abilityInfo_.get(); }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void ProcessHide() override;

 private:
  void Initialize();
  void InitializeView(LevelUpAbilityView& card, const std::string* abilityId);
  void SetInfoView();
  void ShowInfo(size_t side, const std::string& abilityId);
  void StartSpins();
  void FinishSpins();
  [[nodiscard]] std::string NameOf(const std::string& abilityId) const;
  [[nodiscard]] std::string GetAbilityText(std::string_view key) const;
  [[nodiscard]] std::optional<std::vector<std::string>> LoadData() const;
  [[nodiscard]] Engine::Ui::Element* Find(std::string_view path) const;

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> abilities_;
  std::shared_ptr<CoreLogic::ILog> log_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::vector<std::unique_ptr<LevelUpAbilityView>> cards_;
  std::unique_ptr<LevelUpAnimationController> animationController_;
  std::unique_ptr<AbilityInfo> abilityInfo_;
  // Describes the card whose info button was tapped; "Tooltips" of the template.
  TW::RH::ScenicLogic::UI::Common::BaseInfoController tooltips_;
  std::weak_ptr<const void> bannerLife_;
  std::vector<Engine::Ui::Subscription> infoClicks_;
  Engine::Ui::Subscription advertisementClick_;
  bool interactable_ = false;
  bool waitingForSpin_ = false;
  float spinCheckTimer_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
