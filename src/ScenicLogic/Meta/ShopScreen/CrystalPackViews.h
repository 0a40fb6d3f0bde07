// The crystal section of the shop: one slot per crystal line. The row of the hero's level band decides
// the crystals given, the price and the way to open: for gold after a confirmation (ConfirmView), for an
// advert, or free, the last two a few times per period as the shop rules restock them. A purchase short of
// gold asks for the coin packs and says so.
//
// Elements: the section holds "Slots/<line id>" (with a CrystalPackSlot naming the advert button's two
// sprites), each slot "header", "description" (Texts), "icon" (an Image), "buyButton" (a Button) with
// "buyButton/cost", and "adsButton" (a Button with an Image) with the advert mark "adsButton/icon" and the
// badge "adsButton/badge" (a Notification) with "adsButton/badge/text". The confirmation holds
// "closeButton", "buyButton", "header", "count", "cost" and "icon".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"

namespace TW::RH::CoreLogic::Shop {
class CrystalPackSystem;
}
namespace TW::RH::CoreLogic::Shop::Data {
struct CrystalPackData;
}
namespace TW::RH::CoreLogic::Shop::State {
struct CrystalPackTimerData;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Meta {
struct Meta_ShopConfirmWindowEvent;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// The advert button's faces of a crystal slot.
class CrystalPackSlot final : public Engine::Ui::WidgetOf<CrystalPackSlot> {
 public:
  static constexpr const char* kTypeName = "CrystalPackSlot";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<CrystalPackSlot>& JsonFields();
  std::string spriteAdsAvailable;
  std::string spriteAdsBlock;
};

class CrystalPackSlotView {
 public:
  static constexpr int64_t CrystalRewardConversionThreshold = 10'000'000;
  static constexpr int64_t CrystalRewardConversionValue = 1'000'000;
  using ClickAction = std::function<void(const CoreLogic::Shop::Data::CrystalPackData&)>;

  explicit CrystalPackSlotView(Engine::Ui::Element& root);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons, const ChestShopServices& services);
  // `rows`: the line's level bands (not empty, kept by the definitions).
  void Initialize(const std::vector<CoreLogic::Shop::Data::CrystalPackData>* rows, ClickAction clickAction);
  // The row of the hero's band again, with its crystals, description and price.
  void UpdateView();
  void UpdateButtons();
  void ClickBuyButton() const;
  void ClickAdsButton() const;

  // 9,999,999 in full, from 10,000,000 in millions: "10M", "12.5M".
  [[nodiscard]] static std::string GetConvertedRewardString(int64_t amount);

  [[nodiscard]] const std::string& Id() const;
  [[nodiscard]] const CoreLogic::Shop::Data::CrystalPackData* Data() const { return data_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;
  void SetTexts();

  Engine::Ui::Element* root_;
  std::string spriteAdsAvailable_;
  std::string spriteAdsBlock_;
  const std::vector<CoreLogic::Shop::Data::CrystalPackData>* rows_ = nullptr;
  const CoreLogic::Shop::Data::CrystalPackData* data_ = nullptr;
  const CoreLogic::Shop::State::CrystalPackTimerData* timer_ = nullptr;
  ClickAction clickAction_;
  std::shared_ptr<GameResources::AtlasSpritesResource> icons_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  TW::RH::Common::Reactive::Disposable buy_;
  TW::RH::Common::Reactive::Disposable ads_;
};

class CrystalPackController {
 public:
  explicit CrystalPackController(Engine::Ui::Element& root);
  ~CrystalPackController();
  CrystalPackController(const CrystalPackController&) = delete;
  CrystalPackController& operator=(const CrystalPackController&) = delete;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons, const ChestShopServices& services);
  void Initialize();
  void UpdateViews();
  void OnClickShowConfirm(const CoreLogic::Shop::Data::CrystalPackData& row);
  void OnClickBuy(const CoreLogic::Shop::Data::CrystalPackData& row, Bundle prepared);

  [[nodiscard]] CrystalPackSlotView* GetSlotByData(const CoreLogic::Shop::Data::CrystalPackData& row);
  [[nodiscard]] std::vector<CrystalPackSlotView>& Slots() { return slots_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void OnPackBought(const CoreLogic::Shop::Data::CrystalPackData& row, const Bundle& reward);

  Engine::Ui::Element* root_;
  std::vector<CrystalPackSlotView> slots_;
  ChestShopServices services_;
  // Advert answers may come after the section is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The confirmation of a crystal pack bought for gold, shown on Meta_ShopConfirmWindowEvent.
class ConfirmView final : public ShopInfoViewBase, public CoreLogic::Events::Receiver {
 public:
  explicit ConfirmView(Engine::Ui::Element& root);
  ~ConfirmView() override;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
              const CoreLogic::Shop::CrystalPackSystem* crystalPackSystem,
              std::shared_ptr<Localization::LocalizationManager> localization);
  void Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Engine::Tween::TweenManager> tweens, Engine::Ui::UiSystem* ui);
  void OnShopConfirmWindow(const Meta_ShopConfirmWindowEvent& event);
  void Show(const CoreLogic::Shop::Data::CrystalPackData* row,
            std::function<void(const CoreLogic::Shop::Data::CrystalPackData*)> actionBuy);
  void ClickBuy();
  void Hide() override;

 protected:
  void GetPreparedForAnimation() override;

 private:
  void Write(const char* path, const std::string& text) const;

  std::shared_ptr<GameResources::AtlasSpritesResource> icons_;
  const CoreLogic::Shop::CrystalPackSystem* crystalPackSystem_ = nullptr;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  const CoreLogic::Shop::Data::CrystalPackData* crystalPackData_ = nullptr;
  std::function<void(const CoreLogic::Shop::Data::CrystalPackData*)> actionBuy_;
  TW::RH::Common::Reactive::Disposable buy_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
