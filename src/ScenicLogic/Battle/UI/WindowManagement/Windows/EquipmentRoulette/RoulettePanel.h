// The equipment wheel's controls and spin. A press decides the whole chain first: the winning slots are
// drawn (each upgrade slot raises the rarity and spins again, until a slot of an item kind pays), a chain
// whose prize the rules have no row for is refused before anything is paid, then the price is paid (or the
// advert watched), the prize is credited at once and reported, and the wheel turns to the known stops.
// Input stays blocked from the first turn until 1 s after the payout stop; the owner releases it on every
// other exit, so a chain cut short loses nothing and blocks nothing.
//
// The view: "Wheel/Root" (turns) with "Slot0".."SlotN" (each "background", "frame", "icon", "label"),
// "Bottom" (shrinks while the wheel turns) with "SoftButton" (and its "label"), "AdsButton" and
// "Remaining" (Text). The reward card: see RouletteRewardOpenView.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/RouletteSpin.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}
namespace TW::RH::CoreLogic::Roulette {
class RouletteManager;
}
namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::Meta::ShopScreen {
class RewardPanel;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

using CoreLogic::Equipment::EquipmentType;
using CoreLogic::Equipment::Rarity;

struct RouletteSlotData {
  bool isUpgrade = false;
  EquipmentType equipmentType = EquipmentType::Weapon;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<RouletteSlotData>& JsonFields();
};

// The stops of one chain: the upgrade stops, then the paying one, and the kind and rarity it pays.
struct RouletteChain {
  std::vector<int32_t> stops;
  EquipmentType kind = EquipmentType::Weapon;
  Rarity rarity = Rarity::Common;
};

class RoulettePanel {
 public:
  static constexpr float StartButtonFadeDuration = 0.5f;
  // Real seconds between a stop and the next turn, and after the payout before input is free.
  static constexpr float StopPause = 1.0f;
  // Real seconds between a watched advert and the first turn.
  static constexpr float AdvertPause = 1.0f;

  struct Services {
    std::shared_ptr<CoreLogic::Roulette::RouletteManager> roulette;
    std::shared_ptr<CoreLogic::Events::EventManager> bus;
    std::shared_ptr<Localization::LocalizationManager> localization;
    std::shared_ptr<GameResources::AtlasSpritesResource> icons;
    std::shared_ptr<Engine::Tween::TweenManager> tweens;
  };
  struct Hooks {
    std::function<void(bool)> blockInput;
    std::function<void(bool)> wheelSound;
    // The chain's prize, shown when the wheel stops on the paying slot.
    std::function<void(const std::shared_ptr<const CoreLogic::Rewards::RewardItems>&)> rewardTook;
    // The chain is over and input free again.
    std::function<void()> fortuneFinished;
  };

  RoulettePanel(Engine::Ui::Element& view, std::vector<RouletteSlotData> slots, RouletteSettings settings,
                Services services, Hooks hooks, Engine::Random& random);
  ~RoulettePanel();
  RoulettePanel(const RoulettePanel&) = delete;
  RoulettePanel& operator=(const RoulettePanel&) = delete;

  // The lower part back, the buttons and texts refreshed, the slots coloured.
  void UpdateView();
  void ResetFullView();
  void OnSoftClick();
  void OnAdsClick();
  // One frame of real time.
  void Tick(float realSeconds, bool focused);
  // Stops the animation where it is (the prize is already credited) and frees input.
  void Interrupt();

  // The chain for the next press from the panel's generator: upgrade slots raise the rarity from
  // `rarity` (not past EnchantedLegendary) until a slot of an item kind comes up. Empty without one.
  [[nodiscard]] static std::optional<RouletteChain> PlanChain(const std::vector<RouletteSlotData>& slots,
                                                              Rarity rarity, Engine::Random& random);
  [[nodiscard]] static Rarity NextRarity(Rarity rarity);
  // The time to the reset as hours (whole days included) and minutes.
  [[nodiscard]] static std::pair<int64_t, int64_t> HoursAndMinutes(int64_t milliseconds);

  [[nodiscard]] bool IsBusy() const { return isRolling_ || chain_.has_value(); }
  [[nodiscard]] const std::optional<RouletteSpin>& Spin() const { return spin_; }
  [[nodiscard]] Rarity CurrentRarity() const { return currentRarity_; }
  [[nodiscard]] float Rotation() const;
  [[nodiscard]] int32_t SlotCount() const { return static_cast<int32_t>(slots_.size()); }

 private:
  // Pays nothing and starts nothing when the chain's prize has no row.
  [[nodiscard]] std::optional<RouletteChain> PlanPaidChain();
  void Credit(const RouletteChain& chain, int64_t cost);
  void StartChain(RouletteChain chain);
  void StartRoll();
  void OnStop();
  void ColorSlots() const;
  void SetupView() const;
  void Finish();

  Engine::Ui::Element* view_;
  std::vector<RouletteSlotData> slots_;
  RouletteSettings settings_;
  Services services_;
  Hooks hooks_;
  Engine::Random* random_;
  Rarity currentRarity_ = Rarity::Common;
  bool isRolling_ = false;
  std::optional<RouletteChain> chain_;
  size_t stop_ = 0;
  std::optional<RouletteSpin> spin_;
  // Real seconds left of a pause before the next turn (or before the chain ends); none while turning.
  std::optional<float> pause_;
  std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Engine::Tween::Tween rollTween_;
  TW::RH::Common::Reactive::Disposable softClick_;
  TW::RH::Common::Reactive::Disposable adsClick_;
};

// The prize card over the wheel: the placeholder first, then the prize flies in.
class RouletteRewardOpenView {
 public:
  static constexpr float RewardStartScale = 0.25f;
  static constexpr float RewardDelay = 0.5f;
  static constexpr float RewardDuration = 0.5f;

  // "closeButton", "header", "cards" (holding the card template "cards/Template"), "spawn".
  explicit RouletteRewardOpenView(Engine::Ui::Element& root);
  ~RouletteRewardOpenView();
  void Inject(const RoulettePanel::Services& services);
  void Initialize();
  void Show(const CoreLogic::Rewards::RewardItems& reward, std::function<void()> closeAction);
  void Hide();
  [[nodiscard]] bool IsShown() const;
  [[nodiscard]] Meta::ShopScreen::RewardPanel& Cards() { return *cards_; }

 private:
  Engine::Ui::Element* root_;
  std::unique_ptr<Meta::ShopScreen::RewardPanel> cards_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::function<void()> closeAction_;
  TW::RH::Common::Reactive::Disposable close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette
