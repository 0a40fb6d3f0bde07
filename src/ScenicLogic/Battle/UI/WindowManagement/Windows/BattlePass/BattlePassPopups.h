// The small pop-ups of the battle pass window: the premium offer with the season's features, the level
// purchase, the bundle information beside a tapped cell, the single-reward information, and the promo
// assets (a season's background and texts by promo id).
//
// Paths (from each pop-up's own root):
//  - premium: "Panel" (the pop-up's root shown and hidden), "Panel/closeButton", "Panel/buyButton",
//    "Panel/buyButton/price", "Panel/features" (each child a feature line; its name lists the features it
//    stands for, joined by "+", e.g. "Energy30+Energy40"), "Panel/noAds" (a SwitchActiveGroup);
//  - level: "Panel", "Panel/closeButton", "Panel/buyButton", "Panel/price";
//  - bundle: "popup" (moved beside the cell), "popup/back" (the frame, mirrored on the right),
//    "popup/rewardPanel" (a BattlePassRewardPanel), "closeButton";
//  - single reward: "Panel/closeButton", "Panel/icon", "Panel/title", "Panel/description".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/BattlePass/BattlePassFeature.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Windows/LootPanelBase.h"

namespace TW::RH::CoreLogic::BattlePass {
class BattlePassManager;
}
namespace TW::RH::CoreLogic::BattlePass::Events {
struct BattlePassPurchaseProcessedEvent;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardInfo;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

struct BattlePassInfoPopUpShowEvent;

// The services the pop-ups read; any may be null.
struct BattlePassPopupServices {
  CoreLogic::BattlePass::BattlePassManager* manager = nullptr;
  CoreLogic::Events::EventManager* bus = nullptr;
  CoreLogic::Shop::ShopManager* shop = nullptr;
  Localization::LocalizationManager* localization = nullptr;
  // Whether the no-ads benefit is on; empty reads as off.
  std::function<bool()> noAdsEnabled;
};

// The premium offer shared by its variants: the price from the store, the purchase behind the loader.
// The buy button is offered only while the season names a store product, so that a purchase that cannot
// start never leaves the loader up.
class BattlePassPremiumBuyingPopupController : public CoreLogic::Events::Receiver {
 public:
  BattlePassPremiumBuyingPopupController(Engine::Ui::Element& root, BattlePassPopupServices services);
  ~BattlePassPremiumBuyingPopupController() override;
  BattlePassPremiumBuyingPopupController(const BattlePassPremiumBuyingPopupController&) = delete;
  BattlePassPremiumBuyingPopupController& operator=(const BattlePassPremiumBuyingPopupController&) = delete;

  // The base steps run when the pop-up starts.
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void Setup();
  virtual void Close();
  virtual void OnPremiumPurchased(bool success);

  void SetupPrice();
  void OnBuyingButtonClicked();
  void OnPurchaseProcessed(const CoreLogic::BattlePass::Events::BattlePassPurchaseProcessedEvent& e);

  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 protected:
  Engine::Ui::Element* root_;
  Engine::Ui::Element* priceLabel_ = nullptr;
  Engine::Ui::Element* buyingButton_ = nullptr;
  BattlePassPopupServices services_;

 private:
  Engine::Ui::Subscription buyClick_;
  Connection prices_;
  bool subscribed_ = false;
};

// The premium offer inside the battle pass window, with the season's feature lines and the no-ads group.
class BattlePassPremiumBuyingWindowPopupController final : public BattlePassPremiumBuyingPopupController {
 public:
  BattlePassPremiumBuyingWindowPopupController(Engine::Ui::Element& root, BattlePassPopupServices services);

  void Subscribe() override;
  void Unsubscribe() override;
  void Setup() override;
  void Close() override;
  void OnPremiumPurchased(bool success) override;

  void Open();
  void Open(bool fromPromo, bool startPromoWindow, const std::string& promoId);
  void SetupNoAds();
  void SetupFeatures();

  [[nodiscard]] bool IsOpen() const;
  [[nodiscard]] Engine::Ui::Element* Parent() const { return parent_; }
  // The features each line stands for, in line order.
  [[nodiscard]] const std::vector<std::vector<CoreLogic::BattlePass::BattlePassFeature>>& Elements() const {
    return elements_;
  }

 private:
  Engine::Ui::Element* parent_;
  std::vector<Engine::Ui::Element*> lines_;
  std::vector<std::vector<CoreLogic::BattlePass::BattlePassFeature>> elements_;
  Engine::Ui::Subscription closeClick_;
  bool fromPromo_ = false;
  bool startPromoWindow_ = false;
  std::string promoId_;
};

// Asks to confirm buying the next level for its hard-currency price.
class BattlePassBuyingLevelPopup {
 public:
  BattlePassBuyingLevelPopup(Engine::Ui::Element& root, Localization::LocalizationManager* localization);

  void Open(const std::string& price);
  void Close();
  void RequestBuying();
  [[nodiscard]] bool IsOpen() const;

  Signal<> OnBuyClicked;

 private:
  Engine::Ui::Element* parent_;
  Engine::Ui::Element* priceLabel_;
  Localization::LocalizationManager* localization_;
  Engine::Ui::Subscription closeClick_;
  Engine::Ui::Subscription buyClick_;
};

// The tiles of a bundle reward in the bundle pop-up: keys, items and materials first, then the amounts
// of the currencies, resurrections and energy; experience is not shown.
class BattlePassRewardPanel final : public ScenicLogic::Windows::LootPanelBase {
 public:
  static constexpr const char* kTypeName = "BattlePassRewardPanel";
  BattlePassRewardPanel() = default;
  BattlePassRewardPanel(const BattlePassRewardPanel&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<BattlePassRewardPanel>(*this);
  }

  void Set(std::shared_ptr<const CoreLogic::Rewards::RewardInfo> reward);
  void UpdateLootViews() override;

 private:
  Engine::Ui::Fresh<std::shared_ptr<const CoreLogic::Rewards::RewardInfo>> reward_;
};

// What a bundle reward holds, placed beside the tapped cell on the row's side.
class BattlePassBundleInfoPopup {
 public:
  enum class FrameSide : int32_t { Right = 0, Left = 1 };
  static constexpr float kContentRightOffset = 25.0f;

  explicit BattlePassBundleInfoPopup(Engine::Ui::Element& root);

  // Initialises the reward panel with the inventory icons.
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons);
  // `position` is the cell's world position.
  void Show(TW::RH::Common::Vector2 position, FrameSide side,
            std::shared_ptr<const CoreLogic::Rewards::RewardInfo> info);
  void Hide();

  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }
  [[nodiscard]] Engine::Ui::Element* Back() const { return back_; }
  [[nodiscard]] Engine::Ui::Element* PanelElement() const { return panel_; }
  [[nodiscard]] BattlePassRewardPanel* RewardPanel() const;

 private:
  Engine::Ui::Element* root_;
  Engine::Ui::Element* popup_;
  Engine::Ui::Element* back_;
  Engine::Ui::Element* panel_;
  Engine::Ui::Subscription closeClick_;
};

// The information of one reward (icon, name, description), shown on BattlePassInfoPopUpShowEvent.
class BattlePassInfoPopUp final : public CoreLogic::Events::Receiver {
 public:
  BattlePassInfoPopUp(Engine::Ui::Element& root, CoreLogic::Events::EventManager* bus,
                      Localization::LocalizationManager* localization);
  ~BattlePassInfoPopUp() override;
  BattlePassInfoPopUp(const BattlePassInfoPopUp&) = delete;
  BattlePassInfoPopUp& operator=(const BattlePassInfoPopUp&) = delete;

  void OnShow(const BattlePassInfoPopUpShowEvent& e);
  void Show(const std::string& sprite, const std::string& nameKey, const std::string& descriptionKey);
  void Hide();

 private:
  Engine::Ui::Element* root_;
  CoreLogic::Events::EventManager* bus_;
  Localization::LocalizationManager* localization_;
  Engine::Ui::Subscription closeClick_;
};

// The promo assets of the seasons.
struct PromoData {
  std::string id;
  // A sprite id.
  std::string background;
  std::string titleStartKey;
  std::string titleEndKey;
  std::string firstDescriptionKey;
  std::string secondDescriptionKey;
  std::string itemId;

  [[nodiscard]] const std::string& ID() const { return id; }

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<PromoData>& JsonFields();
};

struct BattlePassPromoAssetsContainer {
  std::vector<PromoData> allPromosData;

  // The first entry with the id (exact comparison); false and no data without one.
  bool TryGetPromoData(const std::string& id, const PromoData*& data) const;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<BattlePassPromoAssetsContainer>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
