// The offers section of the shop: a snapping carousel of offer packs sold for real money through the
// store, one slot per offer the offer rules let the shop show, each with its reward list, the store's
// price and the crossed-out price before the discount, a status ribbon, and either the countdown of a
// timed offer or the purchases a limited offer has left. The slots are made once from the section's
// templates; a refresh hides the offers that may no longer be shown, and the section hides with its
// last slot.
//
// Elements: the section holds the arrows "btnPrev" and "btnNext" (Buttons), "Carousel" (a ScrollArea
// with a StablePositionScrollView) and "Templates/<offer id>" (inactive slots, in carousel order). Each
// slot holds "header", "description", "costOld", "offerClass", "cost", "availableTime" (Texts), "timer"
// (a TimerText), "availableCount" with "availableCount/text", "rewards" (an OfferRewardPanel) and
// "button" (a Button). The description is the discount text "Window_shop_offer_discount" with the
// pack's multiplier.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/Shop/IapResult.h"
#include "Engine/Ui/Subscriptions.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

namespace TW::RH::CoreLogic::Offer {
class OfferManager;
}
namespace TW::RH::CoreLogic::Offer::Data {
struct OfferPackData;
}
namespace TW::RH::CoreLogic::Shop::Events {
struct OfferTimeIsOverEvent;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Common::UI {
class StablePositionScrollView;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class OfferPackSlotView {
 public:
  using ClickAction = std::function<void(const CoreLogic::Offer::Data::OfferPackData&)>;
  static constexpr float FullPercentage = 100.0f;
  static constexpr const char* DiscountLocalizationKey = "Window_shop_offer_discount";

  // `id`: the offer the slot sells (its template's name).
  OfferPackSlotView(Engine::Ui::Element& root, std::string id);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
              const ChestShopServices& services,
              std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager);
  void Initialize(const CoreLogic::Offer::Data::OfferPackData& data, ClickAction clickAction);
  // `shownThisOpening`: the offer rules' answer for this opening of the shop.
  void UpdateView(bool shownThisOpening);
  void UpdatePrice();

  [[nodiscard]] bool IsEnable() const { return isEnable_; }
  [[nodiscard]] const std::string& Id() const { return id_; }
  [[nodiscard]] const CoreLogic::Offer::Data::OfferPackData* Data() const { return data_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;
  void Show(const char* path, bool active) const;

  Engine::Ui::Element* root_;
  std::string id_;
  bool isEnable_ = false;
  bool priceErrorLogged_ = false;
  const CoreLogic::Offer::Data::OfferPackData* data_ = nullptr;
  ClickAction clickAction_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  TW::RH::Common::Reactive::Disposable click_;
};

class OfferPackController final : public CoreLogic::Events::Receiver, public Injection::IInjectableComponent {
 public:
  explicit OfferPackController(Engine::Ui::Element& root);
  ~OfferPackController() override;
  OfferPackController(const OfferPackController&) = delete;
  OfferPackController& operator=(const OfferPackController&) = delete;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
              const ChestShopServices& services);
  void Initialize();
  void OnAfterEnabled();
  void OnBeforeDisabled();
  void UpdateViews();
  void UpdatedPrices();
  // The offer rules are asked once an opening (the answer is kept until the section closes); a redraw
  // only reads whether the offer still shows and has purchases left.
  [[nodiscard]] bool CanShowOffer(const std::string& offerId);
  void OnClickBuy(const CoreLogic::Offer::Data::OfferPackData& pack);
  void OfferTimeIsOverHandler(const CoreLogic::Shop::Events::OfferTimeIsOverEvent& event);

  [[nodiscard]] std::vector<std::unique_ptr<OfferPackSlotView>>& Slots() { return slots_; }
  [[nodiscard]] Common::UI::StablePositionScrollView* Carousel() const { return carousel_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void OnPackBought(const CoreLogic::Shop::IapResult& result, const Bundle& reward);
  // Takes the shown slots again and hides the section without one.
  void UpdateCarousel();
  void CheckZeroChildrenCountCase();
  void OnChangeSelectItem();
  void OnBeginDrag();
  void ShowArrow(const char* path, bool active) const;
  void ClearSlots();

  Engine::Ui::Element* root_;
  Common::UI::StablePositionScrollView* carousel_ = nullptr;
  std::vector<std::unique_ptr<OfferPackSlotView>> slots_;
  std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons_;
  ChestShopServices services_;
  std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager_;
  Connection prices_;
  Engine::Ui::Subscriptions subscriptions_;
  std::map<std::string, bool> askedThisOpening_;
  // Store answers may come after the section is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
