/*
 * Draws the crystal slots and carries a click through to a finished purchase. The controller
 * matches each slot to its line by element name, and a slot picks its current row again whenever
 * its view is updated. A click returns to the controller, which branches on OpenType to a
 * confirmation, an advert or a direct purchase; each successful way meets in OnClickBuy and ends
 * in OnPackBought. Inject has to come before Initialize, which needs the shop to find the rows.
 * Rows are held by address, so the definitions must outlive the views and any pending answer.
 */
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "CoreLogic/Shop/PackSystems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/State/PackTimerData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/UI/Events/UIEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::Data::CrystalOpenType;
using CoreLogic::Shop::Data::CrystalPackData;

namespace {

// A missing element or Text is skipped, so a template may leave parts out. The font is set again
// at each write, which lets a slot follow a change of language the next time it is drawn.
void WriteText(Engine::Ui::Element& root, const char* path, const std::string& text,
               const Localization::LocalizationManager* localization) {
  Engine::Ui::Element* element = root.Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization != nullptr) label->SetFont(localization->CurrentFontName());
  label->SetValue(text);
}

void SetIcon(Engine::Ui::Element& root, const char* path, GameResources::AtlasSpritesResource* icons,
             const std::string& id) {
  Engine::Ui::Element* element = root.Find(path);
  auto* image = element ? element->Get<Engine::Ui::Image>() : nullptr;
  if (image == nullptr || icons == nullptr) return;
  // An id without a sprite leaves the image as it was.
  if (const std::string* sprite = icons->FindSprite(id)) image->SetSprite(*sprite);
}

void SetShown(Engine::Ui::Element& root, const char* path, bool shown) {
  if (Engine::Ui::Element* element = root.Find(path)) element->SetActive(shown);
}

// Without a localization manager the key itself becomes the text.
std::string Translate(const Localization::LocalizationManager* localization, const std::string& key) {
  return localization ? localization->GetTranslation(key) : key;
}

}  // namespace

// ---- CrystalPackSlotView -------------------------------------------------------------------------

CrystalPackSlotView::CrystalPackSlotView(Engine::Ui::Element& root) : root_(&root) {
  if (const auto* slot = root.Get<CrystalPackSlot>()) {
    spriteAdsAvailable_ = slot->spriteAdsAvailable;
    spriteAdsBlock_ = slot->spriteAdsBlock;
  }
}

// The element's name doubles as the line id, the key under which the controller looks up the rows
// in Packs().
const std::string& CrystalPackSlotView::Id() const {
  return root_->Name();
}

void CrystalPackSlotView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                                 const ChestShopServices& services) {
  icons_ = std::move(icons);
  shopManager_ = services.shop;
  localization_ = services.localization;
}

std::string CrystalPackSlotView::GetConvertedRewardString(int64_t amount) {
  // Amounts below the threshold are written digit by digit. From there on whole millions lose the
  // decimals and the rest is rounded to one: 12,000,000 gives "12M", 12,500,000 gives "12.5M", and
  // 12,960,000 gives "13.0M", because the fmod test looks at the amount before rounding.
  if (amount < CrystalRewardConversionThreshold) return std::to_string(amount);
  const float a = static_cast<float>(amount);
  const float v = a / static_cast<float>(CrystalRewardConversionValue);
  if (std::fmod(a, static_cast<float>(CrystalRewardConversionValue)) == 0.0f) return fmt::format("{0}M", v);
  return fmt::format("{0:.1f}M", v);
}

void CrystalPackSlotView::Write(const char* path, const std::string& text) const {
  WriteText(*root_, path, text, localization_.get());
}

void CrystalPackSlotView::Initialize(const std::vector<CrystalPackData>* rows, ClickAction clickAction) {
  // An empty list is treated like no list: data_ stays null, and the update and click methods then
  // return early.
  rows_ = rows != nullptr && !rows->empty() ? rows : nullptr;
  clickAction_ = std::move(clickAction);
  if (rows_ == nullptr || !shopManager_) return;
  // Goes first because it sets data_, from which the icon is read on the next line.
  SetTexts();
  SetIcon(*root_, "icon", icons_.get(), data_->Icon);
  Engine::Ui::Element* buy = root_->Find("buyButton");
  // The click handlers capture `this`, so a slot must keep its address from here on. The
  // controller fills its vector in the constructor, before a slot is initialized.
  if (auto* button = buy ? buy->Get<Engine::Ui::Button>() : nullptr)
    buy_ = button->OnClick().Subscribe([this] { ClickBuyButton(); });
  Engine::Ui::Element* ads = root_->Find("adsButton");
  if (auto* button = ads ? ads->Get<Engine::Ui::Button>() : nullptr)
    ads_ = button->OnClick().Subscribe([this] { ClickAdsButton(); });
}

void CrystalPackSlotView::SetTexts() {
  const auto& system = shopManager_->CrystalPacks();
  // Picks the row afresh from the line's rows, so Data(), the buttons and the next click all refer
  // to the row whose texts are on screen.
  data_ = &system.GetCurrentProgressionData(*rows_);
  const auto reward = system.GetReward(*data_);
  // A row without a reward shows 0.
  Write("header", GetConvertedRewardString(reward ? reward->SoftCurrency : 0));
  Write("description", Translate(localization_.get(), system.GetDescription(*data_)));
  // Rewritten with the row: a new level band brings its own price.
  Write("buyButton/cost", fmt::format("<sprite name=Gold> {0}", data_->HardPrice));
}

void CrystalPackSlotView::UpdateView() {
  if (rows_ == nullptr || !shopManager_) return;
  // Texts before buttons: SetTexts may move data_ to another row, and UpdateButtons reads the
  // OpenType of that row.
  SetTexts();
  UpdateButtons();
}

void CrystalPackSlotView::UpdateButtons() {
  if (data_ == nullptr || !shopManager_) return;
  // Both buttons and the badge are switched off first, so each case below only has to switch on
  // what it needs and nothing stays over from a row of another type.
  SetShown(*root_, "adsButton", false);
  SetShown(*root_, "buyButton", false);
  Engine::Ui::Element* badgeElement = root_->Find("adsButton/badge");
  auto* badge = badgeElement ? badgeElement->Get<::TamberWorks::Notification>() : nullptr;
  if (badge != nullptr) badge->SetActive(false);
  switch (data_->OpenType) {
    case CrystalOpenType::Hard:
      SetShown(*root_, "buyButton", true);
      return;
    case CrystalOpenType::Ads:
    case CrystalOpenType::Free: {
      SetShown(*root_, "adsButton", true);
      // Free and advert rows share the button and the counter; the advert mark is what tells them
      // apart.
      SetShown(*root_, "adsButton/icon", data_->OpenType == CrystalOpenType::Ads);
      // Kept as a pointer to the shop's own timer, so ClickAdsButton checks the count as it stands
      // at the click, not as it was last drawn.
      timer_ = &shopManager_->GetCrystalPackTimer(*data_);
      Engine::Ui::Element* ads = root_->Find("adsButton");
      auto* image = ads ? ads->Get<Engine::Ui::Image>() : nullptr;
      // With no openings left the button stays visible with its blocked face, while the badge
      // stays off from the reset above.
      if (timer_->AvailableCount <= 0) {
        if (image != nullptr && !spriteAdsBlock_.empty()) image->SetSprite(spriteAdsBlock_);
        return;
      }
      if (image != nullptr && !spriteAdsAvailable_.empty()) image->SetSprite(spriteAdsAvailable_);
      if (badge != nullptr) {
        badge->SetActive(true);
        badge->SetViewColor(::TamberWorks::NotificationIconColor::Green);
      }
      Write("adsButton/badge/text", std::to_string(timer_->AvailableCount));
      return;
    }
  }
  // Reached only by a value outside the three cases, as each of them returns.
  throw std::out_of_range("OpenType");
}

void CrystalPackSlotView::ClickBuyButton() const {
  if (data_ != nullptr && clickAction_) clickAction_(*data_);
}

void CrystalPackSlotView::ClickAdsButton() const {
  // timer_ is null until UpdateButtons has drawn an advert or free row. A click that passes takes
  // the same way as the buy button; the controller tells the two apart by the row's OpenType.
  if (timer_ != nullptr && timer_->AvailableCount > 0) ClickBuyButton();
}

// ---- CrystalPackController -----------------------------------------------------------------------

CrystalPackController::CrystalPackController(Engine::Ui::Element& root) : root_(&root) {
  // The number of slots is fixed by the template's children. A line in the definitions without an
  // element of its name is not shown.
  if (Engine::Ui::Element* list = root.Find("Slots"))
    for (const auto& slot : list->Children()) slots_.emplace_back(*slot);
}

CrystalPackController::~CrystalPackController() = default;

void CrystalPackController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                                   const ChestShopServices& services) {
  services_ = services;
  for (CrystalPackSlotView& slot : slots_) slot.Inject(icons, services);
}

void CrystalPackController::Initialize() {
  for (CrystalPackSlotView& slot : slots_) {
    const std::vector<CrystalPackData>* rows = nullptr;
    if (services_.shop) {
      const auto& packs = services_.shop->CrystalPacks().Packs();
      if (const auto it = packs.find(slot.Id()); it != packs.end()) rows = &it->second;
    }
    slot.Initialize(rows, [this](const CrystalPackData& row) { OnClickShowConfirm(row); });
    // A slot whose name is not among the packs, or whose line has no rows, is hidden here, and
    // UpdateViews skips it later by its own active flag.
    slot.Root().SetActive(rows != nullptr && !rows->empty());
  }
}

void CrystalPackController::UpdateViews() {
  if (!root_->ActiveInHierarchy()) return;
  for (CrystalPackSlotView& slot : slots_)
    if (slot.Root().ActiveSelf()) slot.UpdateView();
}

void CrystalPackController::OnClickShowConfirm(const CrystalPackData& row) {
  switch (row.OpenType) {
    case CrystalOpenType::Hard:
      // The buy callback travels inside the event and may be called long after this method
      // returns. It holds a weak reference to alive_, which expires with the controller, and tests
      // it before touching `this`.
      if (services_.bus)
        services_.bus->PushEvent(Meta_ShopConfirmWindowEvent{
            &row, [this, alive = std::weak_ptr<int>(alive_)](const CrystalPackData* confirmed) {
              if (!alive.expired() && confirmed != nullptr) OnClickBuy(*confirmed, nullptr);
            }});
      return;
    case CrystalOpenType::Ads: {
      if (!services_.shop) return;
      // The reward is worked out before the advert starts, so the amount named to the advert
      // service and the bundle handed to the purchase are the same.
      Bundle prepared = services_.shop->GetCrystalPackReward(row);
      const int64_t amount = prepared ? prepared->SoftCurrency : 0;
      // Captures the row by reference, so the row has to stay in place until the advert answers.
      // True leads to the purchase, false to the connection message.
      const auto answer = [this, alive = std::weak_ptr<int>(alive_), &row, prepared](bool shown) {
        if (alive.expired()) return;
        if (shown)
          OnClickBuy(row, prepared);
        else if (services_.bus)
          services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
      };
      // No advert service counts as an advert that was not shown, so the player still gets the
      // message.
      if (!services_.ads) {
        answer(false);
        return;
      }
      services_.ads->TryToShowRewarded("VideoRewarded", answer,
                                       CoreLogic::Advertisement::AdvertisingPlacementType::CrystalPack,
                                       CoreLogic::Advertisement::TypeReward::Soft, amount);
      return;
    }
    case CrystalOpenType::Free:
      OnClickBuy(row, nullptr);
      return;
  }
  throw std::out_of_range("OpenType");
}

void CrystalPackController::OnClickBuy(const CrystalPackData& row, Bundle prepared) {
  if (!services_.shop) return;
  // The loader is asked for before the purchase starts: the answer hides it, and an answer given
  // at once would otherwise come before the loader it should remove.
  if (services_.bus) services_.bus->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
  services_.shop->TryToBuyCrystalPack(
      row,
      [this, alive = std::weak_ptr<int>(alive_)](const CrystalPackData& bought, Bundle reward) {
        if (!alive.expired()) OnPackBought(bought, reward);
      },
      std::move(prepared));
}

void CrystalPackController::OnPackBought(const CrystalPackData& row, const Bundle& reward) {
  if (!services_.bus) return;
  // Hidden before the outcome is looked at, so that success and refusal both clear the loader.
  services_.bus->PushEvent(HideProcessingLoaderEvent{});
  if (reward) {
    CrystalPackSlotView* slot = GetSlotByData(row);
    // The currency animation starts from the centre of the slot that was bought, or from the
    // origin when no slot shows this row.
    const TW::RH::Common::Vector2 at = slot ? slot->Root().WorldCenter() : TW::RH::Common::Vector2(0.0f);
    services_.bus->PushEvent(ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent{Vector3(at, 0.0f)});
    // Redraws the buttons only, which brings the remaining count and the blocked face up to date.
    if (slot != nullptr) slot->UpdateButtons();
    return;
  }
  // An empty reward is taken as too little gold: the hard currency screen is requested first, then
  // the message is sent.
  services_.bus->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::HardCurrency()});
  services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_gold"});
}

CrystalPackSlotView* CrystalPackController::GetSlotByData(const CrystalPackData& row) {
  // Compared by ID and not by address. Slots without a row have null data and are passed over.
  for (CrystalPackSlotView& slot : slots_)
    if (slot.Data() != nullptr && slot.Data()->ID() == row.ID()) return &slot;
  return nullptr;
}

// ---- ConfirmView ---------------------------------------------------------------------------------

ConfirmView::ConfirmView(Engine::Ui::Element& root) : ShopInfoViewBase(root) {}

ConfirmView::~ConfirmView() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&ConfirmView::OnShopConfirmWindow>(this);
}

void ConfirmView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                         const CoreLogic::Shop::CrystalPackSystem* crystalPackSystem,
                         std::shared_ptr<Localization::LocalizationManager> localization) {
  icons_ = std::move(icons);
  crystalPackSystem_ = crystalPackSystem;
  localization_ = std::move(localization);
}

void ConfirmView::Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                             std::shared_ptr<Engine::Tween::TweenManager> tweens, Engine::Ui::UiSystem* ui) {
  ShopInfoViewBase::Initialize(std::move(eventManager), std::move(tweens), ui);
  Engine::Ui::Element* buy = root_->Find("buyButton");
  if (auto* button = buy ? buy->Get<Engine::Ui::Button>() : nullptr)
    buy_ = button->OnClick().Subscribe([this] { ClickBuy(); });
  // The argument was moved into the base call above and is empty by now, so the subscription goes
  // through the member.
  if (eventManager_) eventManager_->SubscribeTo<&ConfirmView::OnShopConfirmWindow>(this);
}

void ConfirmView::OnShopConfirmWindow(const Meta_ShopConfirmWindowEvent& event) {
  Show(event.crystalPackData, event.actionBuy);
}

void ConfirmView::Show(const CrystalPackData* row, std::function<void(const CrystalPackData*)> actionBuy) {
  // Row and action are stored before the view is prepared, because GetPreparedForAnimation reads
  // crystalPackData_.
  crystalPackData_ = row;
  actionBuy_ = std::move(actionBuy);
  EnableWholeView();
  GetPreparedForAnimation();
  StartWindowAnimation();
}

void ConfirmView::ClickBuy() {
  // Taken before hiding: the purchase may show the next view at once.
  const auto action = actionBuy_;
  const CrystalPackData* row = crystalPackData_;
  Hide();
  if (action) action(row);
}

void ConfirmView::Hide() {
  // Dropping the action means that another click on the button while the window closes buys
  // nothing. ClickBuy therefore works on its own copy.
  actionBuy_ = nullptr;
  ShopInfoViewBase::Hide();
}

void ConfirmView::Write(const char* path, const std::string& text) const {
  WriteText(*root_, path, text, localization_.get());
}

void ConfirmView::GetPreparedForAnimation() {
  if (crystalPackData_ == nullptr || crystalPackSystem_ == nullptr) return;
  const CrystalPackData& row = *crystalPackData_;
  // The pack's own name heads the confirmation; "Take" is its button's ("Take A sack of crystals" read
  // wrong).
  Write("header", Translate(localization_.get(), crystalPackSystem_->GetDescription(row)));
  const auto reward = crystalPackSystem_->GetReward(row);
  // Written in full here, unlike in the slot: 12,500,000 reads "12500000" in the confirmation and
  // "12.5M" on the slot.
  Write("count", std::to_string(reward ? reward->SoftCurrency : 0));
  Write("cost", fmt::format("<sprite name=Gold> {0}", row.HardPrice));
  SetIcon(*root_, "icon", icons_.get(), row.IconConfirm);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
