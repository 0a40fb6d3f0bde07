// The coin section of the shop: gold sold for real money through the store, one slot per pack with the
// gold it gives, its description, the store's price text, and on a pack never bought the promise that the
// first purchase pays double. The top-up view over the shop shows a second copy of it.
//
// Elements: the section holds "Slots/<pack id>", each slot "header", "description", "cost" (Texts),
// "icon" (an Image), "firstBuy" with "firstBuy/text", and "button" (a Button).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/Shop/IapResult.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

namespace TW::RH::CoreLogic::Shop::Data {
struct CoinPackData;
struct StoreEntity;
}  // namespace TW::RH::CoreLogic::Shop::Data
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class CoinPackSlotView {
 public:
  using ClickAction = std::function<void(const CoreLogic::Shop::Data::CoinPackData&)>;

  explicit CoinPackSlotView(Engine::Ui::Element& root);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons, const ChestShopServices& services);
  void Initialize(const CoreLogic::Shop::Data::CoinPackData* data, ClickAction clickAction);
  void UpdateView();
  void UpdatePrice();

  [[nodiscard]] const std::string& Id() const;
  [[nodiscard]] const CoreLogic::Shop::Data::CoinPackData* Data() const { return data_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;

  Engine::Ui::Element* root_;
  const CoreLogic::Shop::Data::CoinPackData* data_ = nullptr;
  ClickAction clickAction_;
  std::shared_ptr<GameResources::AtlasSpritesResource> icons_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  TW::RH::Common::Reactive::Disposable click_;
};

class CoinPackController {
 public:
  explicit CoinPackController(Engine::Ui::Element& root);
  ~CoinPackController();
  CoinPackController(const CoinPackController&) = delete;
  CoinPackController& operator=(const CoinPackController&) = delete;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons, const ChestShopServices& services);
  void Initialize();
  void UpdateViews();
  void UpdatedPrices();
  void OnClickBuy(const CoreLogic::Shop::Data::CoinPackData& pack);

  [[nodiscard]] CoinPackSlotView* GetSlotByData(const CoreLogic::Shop::Data::StoreEntity& entity);
  [[nodiscard]] std::vector<CoinPackSlotView>& Slots() { return slots_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void OnPackBought(const CoreLogic::Shop::IapResult& result);

  Engine::Ui::Element* root_;
  std::vector<CoinPackSlotView> slots_;
  ChestShopServices services_;
  Connection prices_;
  // Store answers may come after the section is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
