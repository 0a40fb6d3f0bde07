// The special pack section of the shop: packs whose box changes every day. Each slot shows the day's box
// with its name, description and icons, the openings left today, the price and the one button that
// applies: free or for an advert (with a badge) for the day's first opening when the pack says so, then
// for gold at the price of the openings so far, and the maximum button once none is left. The section's
// countdown to the next day ticks every second of real time; at 0 the day turns and every slot takes its
// new box. Gold short: the top-up strip, the request for the coin packs and the toast.
//
// Elements: the section holds "timer" (a Text) and "Slots/<pack id>", each slot "header", "description",
// "remaining", "cost" (Texts), "icon/pack" and "icon/box" (Images), and the buttons "adsButton" (with the badge "adsButton/badge"), "hardButton", "freeButton" (with "freeButton/badge")
// and "maximumButton".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

namespace TW::RH::CoreLogic::Shop::Data {
struct SpecialPack;
struct SpecialPackBox;
}  // namespace TW::RH::CoreLogic::Shop::Data
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class SpecialPackSlotView {
 public:
  using BuyAction = std::function<void(const CoreLogic::Shop::Data::SpecialPack&, CoreLogic::Shop::Data::CrystalOpenType)>;

  explicit SpecialPackSlotView(Engine::Ui::Element& root);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons, const ChestShopServices& services);
  void Initialize(const CoreLogic::Shop::Data::SpecialPack* data, BuyAction clickAction);
  void Dispose();
  void UpdateView();
  void Toggle(bool active) const;

  [[nodiscard]] const std::string& Id() const;
  [[nodiscard]] const CoreLogic::Shop::Data::SpecialPack* Data() const { return data_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;
  void SetIcon(const char* path, const std::string& id) const;

  Engine::Ui::Element* root_;
  const CoreLogic::Shop::Data::SpecialPack* data_ = nullptr;
  const CoreLogic::Shop::Data::SpecialPackBox* specialPackBox_ = nullptr;
  BuyAction clickAction_;
  std::shared_ptr<GameResources::AtlasSpritesResource> icons_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::vector<TW::RH::Common::Reactive::Disposable> clicks_;
};

class SpecialPackController {
 public:
  explicit SpecialPackController(Engine::Ui::Element& root);
  ~SpecialPackController();
  SpecialPackController(const SpecialPackController&) = delete;
  SpecialPackController& operator=(const SpecialPackController&) = delete;

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons, const ChestShopServices& services);
  void Initialize();
  // Refreshes the slots and starts the countdown; nothing while the section is switched off.
  void OnAfterEnabled();
  void OnBeforeDisabled();
  void UpdateViews();
  void UpdateTimer();
  // The countdown's second, on real time; the owner calls it every frame.
  void Tick(float realSeconds);
  void OnClickBuyButton(const CoreLogic::Shop::Data::SpecialPack& pack, CoreLogic::Shop::Data::CrystalOpenType openType);

  [[nodiscard]] SpecialPackSlotView* GetSlotByData(const CoreLogic::Shop::Data::SpecialPack& pack);
  [[nodiscard]] std::vector<SpecialPackSlotView>& Slots() { return slots_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Bind(SpecialPackSlotView& slot);
  void UpdateView(SpecialPackSlotView& slot) const;
  void OnPackBought(const CoreLogic::Shop::Data::SpecialPack& pack, const Bundle& reward,
                    CoreLogic::Shop::Data::CrystalOpenType openType);
  [[nodiscard]] int32_t HeroLevel() const;

  Engine::Ui::Element* root_;
  std::vector<SpecialPackSlotView> slots_;
  ChestShopServices services_;
  bool counting_ = false;
  // Milliseconds left at the last reading; -1 before the first.
  int64_t lastLeft_ = -1;
  float untilTick_ = 0.0f;
  // Advert answers may come after the section is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
