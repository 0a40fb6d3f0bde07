// The merge offer's window: after a merge, one more copy of the merged item for real money. It shows the
// item as a reward tile in an offer content block, the product's price and, while it is discounted, the
// crossed-out old price (the price times the product's multiplier) and the discount badge. The buy
// button goes through the store; a completed purchase closes the window and shows the item. Closing
// turns the merge offer down. The game is paused while it is open.
//
// Template fields ("window": {"fields": {...}}): "atlas", "discountKey", "priceHeightWithoutDiscount",
// "priceHeightWithDiscount", and the view paths "price", "oldPrice", "discount", "discountGo",
// "buyButton", "closeButton" and "_offer" (the OfferPackWindow block).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/IapResult.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Items {
class ItemsManager;
}
namespace TW::RH::CoreLogic::MergeOfferModule {
class MergeOfferManager;
namespace Data {
struct MergeOfferStoreEntity;
}
}  // namespace TW::RH::CoreLogic::MergeOfferModule
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::MergeOfferWindow {

class MergePackWindow final : public BattleWindowOf<Types::MergePackWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.MergeOfferWindow.MergePackWindow";
  static constexpr std::string_view MergeOfferId = "merge_offer";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<MergePackWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void Buy();
  // Closes the window and turns the merge offer down.
  void TryCloseStarterPackWindow();
  // The product shown; none while hidden.
  [[nodiscard]] const CoreLogic::MergeOfferModule::Data::MergeOfferStoreEntity* Data() const { return data_; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void ProcessShow() override;
  void FinalizeHiding() override;

 private:
  void OnPurchased(const CoreLogic::Shop::IapResult& result,
                   std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward);

  std::string atlasPath_ = "Settings/ItemIcons";
  std::string discountKey_ = "Offer_discount";
  float priceHeightWithoutDiscount_ = 56.0f;
  float priceHeightWithDiscount_ = 40.0f;
  std::string price_ = "Panel/price";
  std::string oldPrice_ = "Panel/oldPrice";
  std::string discount_ = "Panel/discountGo/discount";
  std::string discountGo_ = "Panel/discountGo";
  std::string buyButton_ = "Panel/buyButton";
  std::string closeButton_ = "Panel/closeButton";
  std::string offer_ = "Panel/offer";

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<CoreLogic::MergeOfferModule::MergeOfferManager> mergeOfferManager_;
  std::shared_ptr<CoreLogic::Items::ItemsManager> itemsManager_;
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas_;
  const CoreLogic::MergeOfferModule::Data::MergeOfferStoreEntity* data_ = nullptr;
  std::shared_ptr<const CoreLogic::Rewards::RewardItems> rewardItems_;
  std::string equipmentId_;
  Engine::Ui::Subscription buy_;
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::MergeOfferWindow
