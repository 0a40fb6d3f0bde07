/*
 * Fills a shop section from the pack table, the hero's level and the player's keys, and turns
 * clicks into purchases. The controller looks packs up by the names of its slot elements and hands
 * them to the slots, which pass them to their two buttons. A click travels back up with the way to
 * pay the button last displayed; the shop's answer becomes an event on the bus and a refresh.
 * Inject has to come first, then Initialize, then UpdateViews, because each step reads what the
 * one before stored. The drop chance window is separate and hears of a request through the bus.
 */
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Shop/Data/PremiumChestPackData.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/PriceText.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::ChestKeyType;
using CoreLogic::Shop::Data::PremiumChestPackData;
using BuyButton = PremiumChestPackButtonOpen::BuyButton;

namespace {

// A missing element or one without a Text is skipped, so a layout may leave labels out. The font
// is set again on each write, so a label takes up the current language's font at its next refresh;
// a null localization leaves the font as it is.
void WriteLabel(Engine::Ui::Element& root, const char* path, const std::string& text,
                const Localization::LocalizationManager* localization) {
  Engine::Ui::Element* element = root.Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization != nullptr) label->SetFont(localization->CurrentFontName());
  label->SetValue(text);
}

}  // namespace

// ---- PremiumChestPackButtonOpen ------------------------------------------------------------------

PremiumChestPackButtonOpen::PremiumChestPackButtonOpen(Engine::Ui::Element& root) : root_(&root) {}

// The click handler captures this, so the button object must stay at its address from here on. The
// shop and localization are stored before the Button is looked up, so the panels can still be
// filled on an element that has no Button.
void PremiumChestPackButtonOpen::Inject(const ChestShopServices& services) {
  shopManager_ = services.shop;
  localization_ = services.localization;
  auto* button = root_->Get<Engine::Ui::Button>();
  if (button == nullptr) return;
  const auto handler = [this](const auto&) { ClickBuyButton(); };
  // The clicks pass through the throttle when there is a time service, which keeps a quick double
  // tap from starting two purchases; without one they arrive as they are.
  click_ = services.time
               ? Defaults::ConstDefaults::Throttle::Clicks(button->OnClick().AsObservable(), *services.time)
                     .Subscribe(handler)
               : button->OnClick().AsObservable().Subscribe(handler);
}

// Nothing on screen changes here: the panels and the way to pay follow at the next UpdateView. The
// pack is held by raw pointer and must outlive its use here.
void PremiumChestPackButtonOpen::Set(const PremiumChestPackData* data, ClickAction clickAction) {
  data_ = data;
  clickAction_ = std::move(clickAction);
}

// Sends type_ as the last UpdateView left it, so the player pays the way the button showed. After
// a change of keys or gold the view has to be refreshed, or the click asks for the earlier way.
void PremiumChestPackButtonOpen::ClickBuyButton() const {
  if (data_ != nullptr && clickAction_) clickAction_(*data_, type_);
}

void PremiumChestPackButtonOpen::Write(const char* path, const std::string& text) const {
  WriteLabel(*root_, path, text, localization_.get());
}

void PremiumChestPackButtonOpen::Show(const char* panel) const {
  if (Engine::Ui::Element* element = root_->Find(panel)) element->SetActive(true);
}

void PremiumChestPackButtonOpen::SetInteractable(bool on) const {
  if (auto* button = root_->Get<Engine::Ui::Button>()) button->SetInteractable(on);
}

// Tries the ways to pay in a fixed order: keys, then gold, then real money. All four panels are
// hidden first, so one left from an earlier choice can't stay beside the new one. Without a pack
// or shop the button ends with no panel.
void PremiumChestPackButtonOpen::UpdateView() {
  for (const char* panel : {"key", "price", "sale", "hard"})
    if (Engine::Ui::Element* element = root_->Find(panel)) element->SetActive(false);
  if (data_ == nullptr || !shopManager_) return;
  const PremiumChestPackData& pack = *data_;
  // Once the shop accepts the key way, the choice is final: with too few keys the button is
  // disabled and does not fall back to gold or money.
  if (pack.Key != ChestKeyType::None && shopManager_->CanBuyChestPackForKey(pack.Key)) {
    type_ = BuyButton::Key;
    Show("key");
    const int32_t held = shopManager_->GetChestKeyAmount(pack.Key);
    // The needed count comes first, then the held one: a pack of 10 with 3 keys held reads "10/3"
    // and is disabled, while 12 held reads "10/12" and can be pressed.
    Write("key/text", fmt::format("{0}/{1}", pack.MultipleBuysCount, held));
    SetInteractable(held >= pack.MultipleBuysCount);
    return;
  }
  if (pack.SellType == ::TamberWorks::ShopProductSellType::Hard) {
    type_ = BuyButton::Hard;
    SetInteractable(shopManager_->CanBuyPremiumChestPackForHard(pack));
    Write("hard/text", std::to_string(pack.HardPrice));
    Show("hard");
    return;
  }
  type_ = BuyButton::Real;
  // A pack sold for money stays clickable whatever the store's state, since that is tested on the
  // click. The call also undoes a disabling left by an earlier key or gold choice.
  SetInteractable(true);
  const std::string price = shopManager_->GetCost(pack);
  std::optional<std::string> old;
  // A multiplier of exactly 1 means no sale. Otherwise the old price is derived from the store's
  // own price text, which fails when that text holds no number; the plain price panel is then
  // used, and the flag keeps repeated refreshes from logging the same warning.
  if (pack.PriceMultiply != 1.0f) {
    old = MultipliedPriceText(price, pack.PriceMultiply);
    if (!old && !loggedPrice_) {
      loggedPrice_ = true;
      CoreLogic::Debug::LogWarning(
          fmt::format("Premium chest {0}: no number in the price \"{1}\"", pack.ID(), price));
    }
  }
  if (old) {
    Write("sale/new", price);
    Write("sale/old", *old);
    Show("sale");
  } else {
    Write("price/text", price);
    Show("price");
  }
}

// ---- PremiumChestPackSlotView --------------------------------------------------------------------

PremiumChestPackSlotView::PremiumChestPackSlotView(Engine::Ui::Element& root)
    : root_(&root),
      buttonOpenSingle_(root.Find("single") ? *root.Find("single") : root),
      buttonOpenMany_(root.Find("many") ? *root.Find("many") : root) {
  // Without this widget the slot has no id for a multiple purchase. The cards already in the
  // layout are gathered for reuse, except the template, which has to stay hidden as the source of
  // copies.
  if (const auto* slot = root.Get<PremiumChestPackSlot>()) multipleBuyId_ = slot->multipleBuyId;
  if (Engine::Ui::Element* container = root.Find("bestItems"))
    for (const auto& card : container->Children())
      if (card->Name() != "Template") bestItems_.push_back(card.get());
}

const std::string& PremiumChestPackSlotView::Id() const {
  return root_->Name();
}

void PremiumChestPackSlotView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> iconItems,
                                      const ChestShopServices& services) {
  iconItems_ = std::move(iconItems);
  localization_ = services.localization;
  itemsManager_ = services.items;
  buttonOpenSingle_.Inject(services);
  buttonOpenMany_.Inject(services);
}

// Stores the pack pointers without copying the packs, so the slot must be initialized again if the
// shop's data is replaced. The texts are filled later by UpdateView.
void PremiumChestPackSlotView::Initialize(const PremiumChestPackData* data,
                                          const PremiumChestPackData* multipleBuyData,
                                          PremiumChestPackButtonOpen::ClickAction clickAction,
                                          std::function<void()> infoClickAction) {
  data_ = data;
  multipleBuyData_ = multipleBuyData;
  infoClickAction_ = std::move(infoClickAction);
  // The first button gets a copy of the action and the second takes the original by move; in the
  // other order the first would receive a moved-from function.
  buttonOpenSingle_.Set(data, clickAction);
  buttonOpenMany_.Set(multipleBuyData, std::move(clickAction));
  Engine::Ui::Element* info = root_->Find("infoButton");
  if (auto* button = info ? info->Get<Engine::Ui::Button>() : nullptr)
    info_ = button->OnClick().Subscribe([this] {
      if (infoClickAction_) infoClickAction_();
    });
}

void PremiumChestPackSlotView::Write(const char* path, const std::string& text) const {
  WriteLabel(*root_, path, text, localization_.get());
}

void PremiumChestPackSlotView::UpdateView() {
  if (data_ == nullptr) return;
  // Without localization the key itself is written and the arguments are dropped, so the label
  // still shows something.
  const auto translate = [this](std::string_view key, auto... args) {
    return localization_ ? localization_->GetTranslation(key, args...) : std::string(key);
  };
  Write("header", translate(data_->Name));
  Write("description", translate(data_->Description, data_->Count));
  Write("singleLabel", translate("shop_premium_chest_buy_label", 1));
  // Without a multiple pack the label keeps its old text, while the button's own UpdateView hides
  // its payment panels.
  if (multipleBuyData_ != nullptr)
    Write("manyLabel", translate("shop_premium_chest_buy_label", multipleBuyData_->MultipleBuysCount));
  UpdateBestItem();
  buttonOpenSingle_.UpdateView();
  buttonOpenMany_.UpdateView();
}

// Reuses cards across refreshes and clones the template when they run out. index counts filled
// cards, not ids, so an unknown id leaves no gap: with ids a, b, c, b unknown and one card
// present, a takes card 0, c gets a new card 1, and index ends at 2.
void PremiumChestPackSlotView::UpdateBestItem() {
  Engine::Ui::Element* container = root_->Find("bestItems");
  Engine::Ui::Element* cardTemplate = container ? container->Find("Template") : nullptr;
  if (data_ == nullptr || container == nullptr || cardTemplate == nullptr) return;
  cardTemplate->SetActive(false);
  size_t index = 0;
  const auto items = itemsManager_ ? itemsManager_->InventoryItemsData() : nullptr;
  for (const std::string& id : data_->BestItemsIds) {
    const auto found = items ? items->find(id) : decltype(items->end()){};
    if (!items || found == items->end() || !found->second) continue;
    if (index == bestItems_.size()) {
      auto copy = cardTemplate->Clone();
      copy->SetName("card");
      bestItems_.push_back(&container->Adopt(std::move(copy)));
    }
    Engine::Ui::Element& card = *bestItems_[index];
    // Needed for clones as well as reused cards, since the template is inactive when copied and an
    // earlier refresh may have hidden the card.
    card.SetActive(true);
    if (auto* view = card.Get<RewardView>()) {
      if (iconItems_) view->Set(*found->second, *iconItems_, localization_.get());
      view->ID = id;
      view->Show(false);
    }
    ++index;
  }
  // Surplus cards are hidden rather than removed, so a later, longer list can use them again.
  for (; index < bestItems_.size(); ++index) bestItems_[index]->SetActive(false);
}

void PremiumChestPackSlotView::Toggle(bool active) const {
  root_->SetActive(active);
}

// ---- PremiumChestPackController ------------------------------------------------------------------

PremiumChestPackController::PremiumChestPackController(Engine::Ui::Element& root) : root_(&root) {
  // The slots take the order of the layout's children, which the information button relies on. The
  // vector may grow here because no handler is bound yet; after Inject the handlers hold addresses
  // inside the slots, so adding or moving one would leave them dangling.
  if (Engine::Ui::Element* list = root.Find("Slots"))
    for (const auto& slot : list->Children()) slots_.emplace_back(*slot);
}

PremiumChestPackController::~PremiumChestPackController() {
  // The level-up handler captures this controller, so the connection is cut before the slots go.
  levelUp_.Disconnect();
}

void PremiumChestPackController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> iconItems,
                                        const ChestShopServices& services) {
  services_ = services;
  for (PremiumChestPackSlotView& slot : slots_) slot.Inject(iconItems, services);
  if (services_.progression)
    levelUp_ = services_.progression->LevelUp().Connect([this](int32_t) { UpdateViews(); });
}

// Null stands for both a missing shop and an unknown id; callers treat the two alike.
const PremiumChestPackData* PremiumChestPackController::Pack(const std::string& id) const {
  const PremiumChestPackData* data = nullptr;
  if (!services_.shop || !services_.shop->PremiumChestPacks().TryGetData(id, data)) return nullptr;
  return data;
}

// Needs the shop from Inject: without it each lookup gives null and the slots stay unfilled. The
// actions capture this, which is why the class can't be copied.
void PremiumChestPackController::Initialize() {
  for (PremiumChestPackSlotView& slot : slots_)
    slot.Initialize(
        Pack(slot.Id()), Pack(slot.MultipleBuyId()),
        [this](const PremiumChestPackData& pack, BuyButton type) { OnClickBuy(pack, type); },
        [this] { OnClickInfoButton(); });
}

void PremiumChestPackController::UpdateViews() {
  // Without progression the level counts as 0, so packs that require more stay hidden. A pack with
  // RequiredLevel 5 is hidden at level 4 and appears at 5.
  const int32_t level = services_.progression ? services_.progression->ProgressionLevel() : 0;
  bool any = false;
  for (PremiumChestPackSlotView& slot : slots_) {
    const PremiumChestPackData* pack = Pack(slot.Id());
    const bool shown = pack != nullptr && level >= pack->RequiredLevel;
    // Filled before it is shown, so a slot that just unlocked does not appear with old contents.
    // Hidden slots are not refreshed.
    if (shown) slot.UpdateView();
    slot.Toggle(shown);
    any = any || shown;
  }
  // Recomputed every time: a section hidden below the level shows again once the hero reaches it.
  root_->SetActive(any);
  if (services_.shop) services_.shop->SetIsChestsOnceAvailable(true);
}

void PremiumChestPackController::OnClickBuy(const PremiumChestPackData& pack, BuyButton type) {
  if (!services_.shop) return;
  // The weak pointer expires together with the controller, so a late answer is dropped before this
  // is touched. Capturing the shared pointer itself would keep the token alive and defeat the
  // test.
  const auto soft = [this, alive = std::weak_ptr<int>(alive_)](const PremiumChestPackData& bought,
                                                               Bundle reward) {
    if (!alive.expired()) OnPackBoughtSoft(bought, reward);
  };
  switch (type) {
    case BuyButton::Hard:
      services_.shop->TryToBuyPremiumChestPackForHard(pack, soft);
      return;
    case BuyButton::Key:
      services_.shop->TryToBuyPremiumChestPackForKey(pack, soft);
      return;
    case BuyButton::Real:
      // Tested before the loader is raised: no purchase starts on this path, so no answer would
      // come to take the loader down.
      if (!services_.shop->IsActive()) {
        if (services_.bus) services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
        return;
      }
      // Pushed before the purchase starts, so that even an answer given at once hides the loader
      // after it was shown.
      if (services_.bus) services_.bus->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
      services_.shop->TryToBuyPremiumChestPackForReal(
          pack, [this, alive = std::weak_ptr<int>(alive_)](const CoreLogic::Shop::IapResult& result,
                                                           Bundle reward) {
            if (!alive.expired()) OnPackBoughtReal(result, reward);
          });
      return;
  }
}

// An empty reward means there is nothing to open, so neither the window nor a refresh follows. The
// event carries the pack's address, so the pack has to outlive the event's handling. The refresh
// comes last because the purchase may have changed the keys or gold the buttons depend on.
void PremiumChestPackController::OnPackBoughtSoft(const PremiumChestPackData& pack, const Bundle& reward) {
  if (!reward) return;
  if (services_.bus) services_.bus->PushEvent(Meta_ShopPremiumChestWindowEvent{&pack, reward});
  UpdateViews();
}

void PremiumChestPackController::OnPackBoughtReal(const CoreLogic::Shop::IapResult& result,
                                                  const Bundle& reward) {
  // The loader goes on every answer, whatever the store names: a loader left up would block the shop.
  if (services_.bus) services_.bus->PushEvent(HideProcessingLoaderEvent{});
  // The cast gives null both for an answer without an entity and for one about another kind of
  // product, so neither is taken for a chest.
  const auto* pack = dynamic_cast<const PremiumChestPackData*>(result.StoreEntity);
  if (pack == nullptr || !reward) return;
  services_.shop->OnPremiumChestPackBought();
  if (services_.bus) services_.bus->PushEvent(Meta_ShopPremiumChestWindowEvent{pack, reward});
  UpdateViews();
}

// Chests are chosen by position, so reordering the slots in the layout changes whose chances
// appear under which heading. With two slots the last two places are null, and Fill hides their
// rows.
void PremiumChestPackController::OnClickInfoButton() const {
  const auto at = [this](size_t index) { return index < slots_.size() ? Pack(slots_[index].Id()) : nullptr; };
  if (services_.bus) services_.bus->PushEvent(PremiumChestInfoViewEvent{at(0), at(1), at(2), at(3)});
}

// ---- PremiumChestInfoView ------------------------------------------------------------------------

PremiumChestInfoView::PremiumChestInfoView(Engine::Ui::Element& root) : ShopInfoViewBase(root) {}

// The bus refers to this view by address, so the subscription has to end with it. The pointer is
// tested because the view may go without having been initialized.
PremiumChestInfoView::~PremiumChestInfoView() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&PremiumChestInfoView::OnPremiumChestInfoViewEvent>(this);
}

void PremiumChestInfoView::Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                      std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                      Engine::Ui::UiSystem* ui) {
  ShopInfoViewBase::Initialize(std::move(eventManager), std::move(tweens), ui);
  // Uses the base's member, since the parameter was moved away in the call above; the base
  // therefore has to be initialized first.
  if (eventManager_) eventManager_->SubscribeTo<&PremiumChestInfoView::OnPremiumChestInfoViewEvent>(this);
}

void PremiumChestInfoView::OnPremiumChestInfoViewEvent(const PremiumChestInfoViewEvent& event) {
  Show(event.ChestData, event.PyramidData, event.ResistData, event.NobleData);
}

void PremiumChestInfoView::Show(const PremiumChestPackData* chest, const PremiumChestPackData* pyramid,
                                const PremiumChestPackData* resist, const PremiumChestPackData* noble) {
  EnableWholeView();
  GetPreparedForAnimation();
  StartWindowAnimation();
  Fill("chest", chest);
  Fill("pyramid", pyramid);
  Fill("resist", resist);
  Fill("noble", noble);
}

// The plain format writes the shortest digits that give the same float, so small chances are not
// rounded: 0.25 reads "0.25%".
std::string PremiumChestInfoView::PercentText(float percent) {
  return fmt::format("{}%", percent);
}

// A null pack hides its whole collection, and a later call with a pack shows it again. Collections
// or rows absent from the layout are skipped.
void PremiumChestInfoView::Fill(const char* collection, const PremiumChestPackData* pack) const {
  Engine::Ui::Element* rows = root_->FindByName(collection);
  if (rows == nullptr) return;
  rows->SetActive(pack != nullptr);
  if (pack == nullptr) return;
  const std::pair<const char*, float> chances[] = {{"uncommon", pack->UncommonPercent},
                                                   {"rare", pack->RarePercent},
                                                   {"epic", pack->EpicPercent},
                                                   {"enchantedEpic", pack->EnchantedEpicPercent},
                                                   {"legendary", pack->LegendaryPercent}};
  for (const auto& [row, percent] : chances) {
    Engine::Ui::Element* element = rows->Find(row);
    if (element == nullptr) continue;
    // A rarity the chest can't drop loses its row instead of reading "0%". Setting it both ways
    // matters because the same rows serve each opening of the window.
    element->SetActive(percent > 0.0f);
    WriteLabel(*element, "text", PercentText(percent), nullptr);
  }
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
