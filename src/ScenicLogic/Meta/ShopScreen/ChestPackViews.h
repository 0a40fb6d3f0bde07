// The chest section of the shop: one slot per chest pack with its name, description, guaranteed-reward
// line, countdown and one buy button whose face shows the cheapest way to open the pack now (free, for an
// advert, at the sale price, for a key, or for gold). A click goes to ChestPackPostPurchase, which asks the
// shop rules to open the pack that way and turns a missing reward into the right message. The section
// shows the slots unlocked at the hero's level, and hides itself while none is.
//
// Elements: a section holds "Slots/<pack id>" per pack, each slot "header", "description", "guaranteed"
// (may be missing), "timer" (a TimerToOpen, may be missing) and "button". A button (ChestPackButtonOpen)
// is a Button with the panels "free/text", "ads/text", "key/text", "price/title", "price/text",
// "sale/old", "sale/new" and the badge "badge" (a Notification) with "badge/text"; its
// ChestPackButtonOpenSettings ("dontUseNotification": true) keep the badge hidden whatever the count.
// Cards with a CardAnimation anywhere under the section float while it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Events/IEvent.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/ShopScreen/BuyButtonType.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Shop::Data {
struct ChestPackData;
}
namespace TW::RH::Engine {
class Random;
class Time;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tween {
class TweenManager;
}
namespace TW::RH::Engine::Ui {
class Button;
class Element;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class CardAnimation;
class TimerToOpen;

// A chest was opened, and how.
struct LootBoxOpenedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string LootBoxID;
  BuyButtonType OpenedType = BuyButtonType::Free;

  bool operator==(const LootBoxOpenedEvent&) const = default;
};

// The services the chest views use; any may be none.
struct ChestShopServices {
  std::shared_ptr<CoreLogic::Events::EventManager> bus;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shop;
  std::shared_ptr<Localization::LocalizationManager> localization;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> progression;
  std::shared_ptr<Engine::Tween::TweenManager> tweens;
  std::shared_ptr<CoreLogic::Items::ItemsManager> items;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> ads;
  // The real clock of the click throttle; none: clicks are not throttled.
  const Engine::Time* time = nullptr;

  // The ones `provider` holds.
  [[nodiscard]] static ChestShopServices From(CoreLogic::Container::IServiceProvider& provider,
                                              const Engine::Time* time);
};

using Bundle = std::shared_ptr<const CoreLogic::Rewards::RewardItems>;
using PackBoughtCallback = std::function<void(const CoreLogic::Shop::Data::ChestPackData&, Bundle)>;

class ChestPackPostPurchase {
 public:
  ChestPackPostPurchase(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                        std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager,
                        PackBoughtCallback onPackBought);

  // Opens the pack the way `type` says; LootBoxOpenedEvent follows an opening that succeeded (for an
  // advert, when the advert has paid).
  void OnClickBuy(const CoreLogic::Shop::Data::ChestPackData& pack, BuyButtonType type);

 private:
  void OnPackBoughtFree(const CoreLogic::Shop::Data::ChestPackData& pack, const Bundle& reward) const;
  void OnPackBoughtAds(const CoreLogic::Shop::Data::ChestPackData& pack, const Bundle& reward) const;
  void OnPackBoughtForKey(const CoreLogic::Shop::Data::ChestPackData& pack, const Bundle& reward) const;
  void OnPackBoughtForHard(const CoreLogic::Shop::Data::ChestPackData& pack, const Bundle& reward) const;
  void Opened(const CoreLogic::Shop::Data::ChestPackData& pack, BuyButtonType type) const;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  PackBoughtCallback onPackBoughtCallback_;
};

// A chest pack button's authored values, on the button's element.
class ChestPackButtonOpenSettings final : public Engine::Ui::WidgetOf<ChestPackButtonOpenSettings> {
 public:
  static constexpr const char* kTypeName = "ChestPackButtonOpenSettings";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<ChestPackButtonOpenSettings>& JsonFields();
  [[nodiscard]] bool DontUseNotification() const { return dontUseNotification_; }

 private:
  bool dontUseNotification_ = false;
};

class ChestPackButtonOpen {
 public:
  using ClickAction = std::function<void(const CoreLogic::Shop::Data::ChestPackData&, BuyButtonType)>;

  explicit ChestPackButtonOpen(Engine::Ui::Element& root);
  void Inject(const ChestShopServices& services);
  void Set(const CoreLogic::Shop::Data::ChestPackData* data, ClickAction clickAction);
  // The face: the first way that opens the pack now. `isFirstOpen`: the shop's list (the price title then
  // reads "Window_shop_safe_open_1", in an opening view "Window_shop_safe_open_2").
  void UpdateView(bool isFirstOpen);
  void Enable(bool interactable, bool reset);
  // Seconds the button's release squeeze takes; 1 without a squeeze.
  [[nodiscard]] float UnSqueezeAnimationDuration() const;

  [[nodiscard]] BuyButtonType Type() const { return type_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;
  void OnClick() const;

  Engine::Ui::Element* root_;
  BuyButtonType type_ = BuyButtonType::HardPrice;
  const CoreLogic::Shop::Data::ChestPackData* data_ = nullptr;
  ClickAction clickAction_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  TW::RH::Common::Reactive::Disposable click_;
};

class ChestPackSlotView {
 public:
  explicit ChestPackSlotView(Engine::Ui::Element& root);
  void Inject(const ChestShopServices& services);
  void Initialize(const CoreLogic::Shop::Data::ChestPackData* data,
                  ChestPackButtonOpen::ClickAction clickAction);
  void UpdateView();
  void Toggle(bool active) const;

  [[nodiscard]] const std::string& Id() const;
  [[nodiscard]] ChestPackButtonOpen& Button() { return buttonOpen_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  Engine::Ui::Element* root_;
  ChestPackButtonOpen buttonOpen_;
  const CoreLogic::Shop::Data::ChestPackData* data_ = nullptr;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  TW::RH::Common::Reactive::Disposable timerFinished_;
};

class ChestPackController {
 public:
  explicit ChestPackController(Engine::Ui::Element& root);
  void Inject(const ChestShopServices& services);
  void Initialize();
  // Refreshes the slots and which of them show; the section shows while one does.
  void UpdateViews();
  // The cards float while the section shows; `random` draws their periods.
  void OnAfterEnabled(Engine::Random& random);
  void OnBeforeDisabled();

  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }
  [[nodiscard]] std::vector<ChestPackSlotView>& Slots() { return slots_; }

 private:
  void OnPackBought(const CoreLogic::Shop::Data::ChestPackData& pack, const Bundle& reward);
  void RefreshVisibility() const;
  [[nodiscard]] int32_t HeroLevel() const;

  Engine::Ui::Element* root_;
  std::vector<ChestPackSlotView> slots_;
  std::vector<CardAnimation*> cardAnimations_;
  ChestShopServices services_;
  std::unique_ptr<ChestPackPostPurchase> chestPackPostPurchase_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
