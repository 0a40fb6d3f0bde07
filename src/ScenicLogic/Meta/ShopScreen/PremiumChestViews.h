// The premium chest section of the shop: one slot per chest with its name, description, best items and
// two buttons, one for a single chest and one for several at once. Each button pays the way the pack
// and the wallet allow: with the chest's keys, with gold, or for real money through the store (with the
// sale price beside the crossed-out old one). A purchase that gives a reward asks the shop window to open
// the chest (Meta_ShopPremiumChestWindowEvent). The information button shows the drop chances of the
// first four chests (PremiumChestInfoView).
//
// Elements: the section holds "Slots/<single pack id>" (with a PremiumChestPackSlot naming the pack of the
// multiple purchase), each slot "header", "description", "singleLabel", "manyLabel", "bestItems" (with
// its card template "bestItems/Template", a RewardView), "infoButton", and the buttons "single" and
// "many". A button (PremiumChestPackButtonOpen) is a Button with the panels "key/text", "price/text",
// "sale/old", "sale/new" and "hard/text". The information view holds "chest", "pyramid", "resist" and
// "noble", each with the rows "uncommon", "rare", "epic", "enchantedEpic", "legendary" (each "text").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/Shop/IapResult.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"

namespace TW::RH::CoreLogic::Shop::Data {
struct PremiumChestPackData;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Meta::ShopScreen {
struct PremiumChestInfoViewEvent;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// The pack of a premium slot's multiple purchase; the slot's element is named after its single pack.
class PremiumChestPackSlot final : public Engine::Ui::WidgetOf<PremiumChestPackSlot> {
 public:
  static constexpr const char* kTypeName = "PremiumChestPackSlot";
  // Keys: ScenicLogic/Meta/ShopScreen/ShopScreenFields.cpp
  static const Json::Fields<PremiumChestPackSlot>& JsonFields();
  std::string multipleBuyId;
};

class PremiumChestPackButtonOpen {
 public:
  enum class BuyButton { Key = 0, Real = 1, Hard = 2 };
  using ClickAction = std::function<void(const CoreLogic::Shop::Data::PremiumChestPackData&, BuyButton)>;

  explicit PremiumChestPackButtonOpen(Engine::Ui::Element& root);
  void Inject(const ChestShopServices& services);
  void Set(const CoreLogic::Shop::Data::PremiumChestPackData* data, ClickAction clickAction);
  // Chooses the way to pay and fills its panel.
  void UpdateView();
  void ClickBuyButton() const;

  [[nodiscard]] BuyButton Type() const { return type_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;
  void Show(const char* panel) const;
  void SetInteractable(bool on) const;

  Engine::Ui::Element* root_;
  BuyButton type_ = BuyButton::Real;
  const CoreLogic::Shop::Data::PremiumChestPackData* data_ = nullptr;
  ClickAction clickAction_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  TW::RH::Common::Reactive::Disposable click_;
  // A store text without a number is told once.
  bool loggedPrice_ = false;
};

class PremiumChestPackSlotView {
 public:
  explicit PremiumChestPackSlotView(Engine::Ui::Element& root);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> iconItems,
              const ChestShopServices& services);
  void Initialize(const CoreLogic::Shop::Data::PremiumChestPackData* data,
                  const CoreLogic::Shop::Data::PremiumChestPackData* multipleBuyData,
                  PremiumChestPackButtonOpen::ClickAction clickAction, std::function<void()> infoClickAction);
  void UpdateView();
  void UpdateBestItem();
  void Toggle(bool active) const;

  [[nodiscard]] const std::string& Id() const;
  [[nodiscard]] const std::string& MultipleBuyId() const { return multipleBuyId_; }
  [[nodiscard]] PremiumChestPackButtonOpen& Single() { return buttonOpenSingle_; }
  [[nodiscard]] PremiumChestPackButtonOpen& Many() { return buttonOpenMany_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;

  Engine::Ui::Element* root_;
  std::string multipleBuyId_;
  PremiumChestPackButtonOpen buttonOpenSingle_;
  PremiumChestPackButtonOpen buttonOpenMany_;
  const CoreLogic::Shop::Data::PremiumChestPackData* data_ = nullptr;
  const CoreLogic::Shop::Data::PremiumChestPackData* multipleBuyData_ = nullptr;
  std::shared_ptr<GameResources::AtlasSpritesResource> iconItems_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Items::ItemsManager> itemsManager_;
  std::vector<Engine::Ui::Element*> bestItems_;
  std::function<void()> infoClickAction_;
  TW::RH::Common::Reactive::Disposable info_;
};

class PremiumChestPackController {
 public:
  explicit PremiumChestPackController(Engine::Ui::Element& root);
  ~PremiumChestPackController();
  PremiumChestPackController(const PremiumChestPackController&) = delete;
  PremiumChestPackController& operator=(const PremiumChestPackController&) = delete;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> iconItems,
              const ChestShopServices& services);
  void Initialize();
  // Fills the slots, shows those unlocked at the hero's level and the section while one is.
  void UpdateViews();
  void OnClickBuy(const CoreLogic::Shop::Data::PremiumChestPackData& pack,
                  PremiumChestPackButtonOpen::BuyButton type);
  void OnClickInfoButton() const;

  [[nodiscard]] std::vector<PremiumChestPackSlotView>& Slots() { return slots_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void OnPackBoughtSoft(const CoreLogic::Shop::Data::PremiumChestPackData& pack, const Bundle& reward);
  void OnPackBoughtReal(const CoreLogic::Shop::IapResult& result, const Bundle& reward);
  [[nodiscard]] const CoreLogic::Shop::Data::PremiumChestPackData* Pack(const std::string& id) const;

  Engine::Ui::Element* root_;
  std::vector<PremiumChestPackSlotView> slots_;
  ChestShopServices services_;
  Connection levelUp_;
  // Store answers may come after the section is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class PremiumChestInfoView final : public ShopInfoViewBase, public CoreLogic::Events::Receiver {
 public:
  explicit PremiumChestInfoView(Engine::Ui::Element& root);
  ~PremiumChestInfoView() override;

  void Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Engine::Tween::TweenManager> tweens, Engine::Ui::UiSystem* ui);
  void OnPremiumChestInfoViewEvent(const PremiumChestInfoViewEvent& event);
  void Show(const CoreLogic::Shop::Data::PremiumChestPackData* chest,
            const CoreLogic::Shop::Data::PremiumChestPackData* pyramid,
            const CoreLogic::Shop::Data::PremiumChestPackData* resist,
            const CoreLogic::Shop::Data::PremiumChestPackData* noble);

  // A drop chance as the view writes it: 12.5 is "12.5%", 40 is "40%".
  [[nodiscard]] static std::string PercentText(float percent);

 private:
  void Fill(const char* collection, const CoreLogic::Shop::Data::PremiumChestPackData* pack) const;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
