// The special pack section of the shop: packs whose box changes every day. Each slot shows the day's box
// with its name, description and icons, the openings left today, the price and the one button that
// applies: free or for an advert (with a badge) for the day's first opening when the pack says so, then
// for gold at the price of the openings so far, and the maximum button once none is left. The section's
// countdown to the next day ticks every second of real time; at 0 the day turns and every slot takes its
// new box. Gold short: the top-up strip, the request for the coin packs and the toast. A slot's
// information button shows what the day's box can give (SpecialPackInfoView, over the shop).
//
// Elements: the section holds "timer" (a Text) and "Slots/<pack id>", each slot "header", "description",
// "remaining", "cost" (Texts), "icon/pack" and "icon/box" (Images), and the buttons "infoButton", "adsButton"
// (with the badge "adsButton/badge"), "hardButton", "freeButton" (with "freeButton/badge") and
// "maximumButton". The information view holds, anywhere below it, "header" and "description" (Texts), "icon"
// with "pack" and "box" (Images) and "rewards" (a StageRewardPanel), and the elements of ShopInfoViewBase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Common/Reactive/Disposable.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"

namespace TW::RH::CoreLogic::Shop::Data {
struct SpecialPack;
struct SpecialPackBox;
}  // namespace TW::RH::CoreLogic::Shop::Data
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class SpecialPackInfoViewEvent;

// The pack and box icons of a slot or of the information view: the images "pack" and "box" below `icon`
// (may be none), each empty when the table has no sprite for its id.
void SetSpecialPackIcons(Engine::Ui::Element* icon, GameResources::AtlasSpritesResource* icons,
                         const std::string& packIcon, const std::string& boxIcon);

class SpecialPackSlotView {
 public:
  using BuyAction =
      std::function<void(const CoreLogic::Shop::Data::SpecialPack&, CoreLogic::Shop::Data::CrystalOpenType)>;
  using InfoAction = std::function<void(const CoreLogic::Shop::Data::SpecialPack&)>;

  explicit SpecialPackSlotView(Engine::Ui::Element& root);
  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons,
              const ChestShopServices& services);
  void Initialize(const CoreLogic::Shop::Data::SpecialPack* data, BuyAction clickAction,
                  InfoAction clickInfoAction);
  void Dispose();
  void UpdateView();
  void Toggle(bool active) const;

  [[nodiscard]] const std::string& Id() const;
  [[nodiscard]] const CoreLogic::Shop::Data::SpecialPack* Data() const { return data_; }
  [[nodiscard]] Engine::Ui::Element& Root() const { return *root_; }

 private:
  void Write(const char* path, const std::string& text) const;

  Engine::Ui::Element* root_;
  const CoreLogic::Shop::Data::SpecialPack* data_ = nullptr;
  const CoreLogic::Shop::Data::SpecialPackBox* specialPackBox_ = nullptr;
  BuyAction clickAction_;
  InfoAction clickInfoAction_;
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

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
              std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons,
              const ChestShopServices& services);
  void Initialize();
  // Refreshes the slots and starts the countdown; nothing while the section is switched off.
  void OnAfterEnabled();
  void OnBeforeDisabled();
  void UpdateViews();
  void UpdateTimer();
  // The countdown's second, on real time; the owner calls it every frame.
  void Tick(float realSeconds);
  void OnClickBuyButton(const CoreLogic::Shop::Data::SpecialPack& pack,
                        CoreLogic::Shop::Data::CrystalOpenType openType);
  void OnClickInfoButton(const CoreLogic::Shop::Data::SpecialPack& pack) const;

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
  std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons_;
  std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons_;
  bool counting_ = false;
  // Milliseconds left at the last reading; -1 before the first.
  int64_t lastLeft_ = -1;
  float untilTick_ = 0.0f;
  // Advert answers may come after the section is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// What a special pack's box of the day can give: its icons, translated name and description, and every
// item of the box with the amounts summed, over the shop with the entrance of ShopInfoViewBase.
class SpecialPackInfoView final : public ShopInfoViewBase, public CoreLogic::Events::Receiver {
 public:
  explicit SpecialPackInfoView(Engine::Ui::Element& root);
  ~SpecialPackInfoView() override;

  void Inject(const ChestShopServices& services);
  void Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Engine::Tween::TweenManager> tweens, Engine::Ui::UiSystem* ui);
  void OnSpecialPackInfoViewEvent(const SpecialPackInfoViewEvent& event);
  void Show(const CoreLogic::Shop::Data::SpecialPack& pack);

 protected:
  void GetPreparedForAnimation() override;

 private:
  void Write(const char* path, const std::string& text) const;

  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons_;
  const CoreLogic::Shop::Data::SpecialPack* specialPackData_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
