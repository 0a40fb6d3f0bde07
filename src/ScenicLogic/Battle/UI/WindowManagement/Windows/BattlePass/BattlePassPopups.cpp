/*
 * Drives the battle pass pop-ups over elements found by path in an existing view; a missing
 * element or service usually disables just the step that needs it. The premium offer follows a
 * cycle: Subscribe, Setup, a click that raises the loader and starts the purchase, then a bus
 * event that lowers the loader and closes on success. The level pop-up only reports the wish to
 * buy, while the bundle and single-reward pop-ups display what they are given. Callbacks capture
 * raw object pointers, so the subscriptions must end with their objects.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassPopups.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Rewards/RewardInfo.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassEvents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/UI/Common/SwitchActiveGroup.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

using Offers::FontOf;
using Offers::SetLabel;
using Offers::WidgetAt;

namespace {

void PlayWindowShow() {
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
}

// The features a line stands for, from its name ("Energy30+Energy40"); unknown names are left out.
std::vector<CoreLogic::BattlePass::BattlePassFeature> FeaturesOf(const std::string& name) {
  // Cuts the name at each plus sign. For "Energy30+Energy40" the first piece is 0 to 8, the next
  // starts at 9 and ends at the length, 17; start then becomes 18 and the loop ends. Clamping the
  // search result to the length is what lets the last piece, which has no sign after it, be read.
  std::vector<CoreLogic::BattlePass::BattlePassFeature> features;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('+', start), name.size());
    if (const auto feature =
            CoreLogic::BattlePass::BattlePassFeatureUtils::Parse(name.substr(start, end - start)))
      features.push_back(*feature);
    start = end + 1;
  }
  return features;
}

}  // namespace

// ---- premium offer

BattlePassPremiumBuyingPopupController::BattlePassPremiumBuyingPopupController(
    Engine::Ui::Element& root, BattlePassPopupServices services)
    : root_(&root), services_(std::move(services)) {
  buyingButton_ = root.Find("Panel/buyButton");
  priceLabel_ = root.Find("Panel/buyButton/price");
}

BattlePassPremiumBuyingPopupController::~BattlePassPremiumBuyingPopupController() {
  // The bus and the shop hold callbacks to this object, so they are released before it dies. The
  // class name is spelled out because a destructor cannot reach a derived override.
  BattlePassPremiumBuyingPopupController::Unsubscribe();
}

void BattlePassPremiumBuyingPopupController::Subscribe() {
  // The flag makes repeated calls harmless: a second one would otherwise register the same handler
  // on the bus again.
  if (subscribed_) return;
  subscribed_ = true;
  if (auto* button = buyingButton_ ? buyingButton_->Get<Engine::Ui::Button>() : nullptr)
    buyClick_ = button->OnClick().Subscribe([this] { OnBuyingButtonClicked(); });
  if (services_.bus)
    services_.bus->SubscribeTo<&BattlePassPremiumBuyingPopupController::OnPurchaseProcessed>(this);
  // Prices can change after Setup, so each shop update writes the label anew and checks again
  // whether there is a product.
  if (services_.shop) prices_ = services_.shop->OnPricesUpdated.Connect([this] { SetupPrice(); });
}

void BattlePassPremiumBuyingPopupController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // Assigning an empty handle drops the click subscription; the bus has no handle here and needs
  // an explicit call.
  buyClick_ = {};
  if (services_.bus)
    services_.bus->UnSubscribeFrom<&BattlePassPremiumBuyingPopupController::OnPurchaseProcessed>(this);
  prices_ = {};
}

// Shows the whole offer only while premium can be bought; no manager counts as not available.
void BattlePassPremiumBuyingPopupController::Setup() {
  const bool available = services_.manager && services_.manager->IsAvailableForPurchase();
  root_->SetActive(available);
  if (available) SetupPrice();
}

void BattlePassPremiumBuyingPopupController::SetupPrice() {
  const CoreLogic::BattlePass::BattlePassStoreEntity* entity = nullptr;
  const bool hasProduct = services_.manager && services_.manager->TryToGetStoreEntity(entity);
  // Without a product no purchase could start: the button is not offered.
  if (buyingButton_) buyingButton_->SetActive(hasProduct);
  // With a product but no shop the button stays visible without a fresh price, and a click on it
  // answers with the connection message.
  if (!hasProduct || !services_.shop || priceLabel_ == nullptr) return;
  SetLabel(priceLabel_->Get<Engine::Ui::Text>(), services_.shop->GetCost(*entity),
           FontOf(services_.localization));
}

void BattlePassPremiumBuyingPopupController::OnBuyingButtonClicked() {
  if (!services_.bus || !services_.manager) return;
  // An absent shop and an inactive one are treated alike: the player gets a message and no
  // purchase begins.
  if (!services_.shop || !services_.shop->IsActive()) {
    services_.bus->PushEvent(Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  const CoreLogic::BattlePass::BattlePassStoreEntity* entity = nullptr;
  // Availability is checked again at the click, as it may have changed since Setup.
  if (!services_.manager->IsAvailableForPurchase() || !services_.manager->TryToGetStoreEntity(entity)) return;
  // The loader goes up before the purchase starts, so a result that arrives at once still finds it
  // there to be hidden.
  services_.bus->PushEvent(Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  services_.manager->BuyPremium();
}

void BattlePassPremiumBuyingPopupController::OnPurchaseProcessed(
    const CoreLogic::BattlePass::Events::BattlePassPurchaseProcessedEvent& e) {
  OnPremiumPurchased(e.Successful);
}

void BattlePassPremiumBuyingPopupController::OnPremiumPurchased(bool success) {
  // The loader is removed on success and failure alike; after a failure the offer stays open for
  // another try.
  if (services_.bus) services_.bus->PushEvent(Meta::HideProcessingLoaderEvent{});
  if (success) Close();
}

void BattlePassPremiumBuyingPopupController::Close() {
  root_->SetActive(false);
}

BattlePassPremiumBuyingWindowPopupController::BattlePassPremiumBuyingWindowPopupController(
    Engine::Ui::Element& root, BattlePassPopupServices services)
    : BattlePassPremiumBuyingPopupController(root, std::move(services)), parent_(root.Find("Panel")) {
  // Reads the feature names once. lines_ and elements_ grow together, so the same index means the
  // same line in both, which SetupFeatures relies on.
  if (Engine::Ui::Element* features = root.Find("Panel/features")) {
    for (const auto& line : features->Children()) {
      lines_.push_back(line.get());
      elements_.push_back(FeaturesOf(line->Name()));
    }
  }
}

void BattlePassPremiumBuyingWindowPopupController::Subscribe() {
  BattlePassPremiumBuyingPopupController::Subscribe();
  if (auto* button = WidgetAt<Engine::Ui::Button>(root_, "Panel/closeButton"))
    closeClick_ = button->OnClick().Subscribe([this] { Close(); });
}

// The base releases its own subscriptions, then the close button's handle, which only this class
// holds, is dropped.
void BattlePassPremiumBuyingWindowPopupController::Unsubscribe() {
  BattlePassPremiumBuyingPopupController::Unsubscribe();
  closeClick_ = {};
}

void BattlePassPremiumBuyingWindowPopupController::Setup() {
  BattlePassPremiumBuyingPopupController::Setup();
  SetupFeatures();
}

void BattlePassPremiumBuyingWindowPopupController::SetupFeatures() {
  const auto* manager = services_.manager;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const bool shown =
        manager != nullptr && std::any_of(elements_[i].begin(), elements_[i].end(), [&](auto feature) {
          return manager->FeaturesContainer().IsFeatureContainsInActiveSeason(feature);
        });
    lines_[i]->SetActive(shown);
  }
}

void BattlePassPremiumBuyingWindowPopupController::SetupNoAds() {
  // The group is switched on while ads are not disabled. A missing noAdsEnabled callback counts as
  // not disabled; calling it unchecked would throw if it is an empty std::function.
  if (auto* group = WidgetAt<ScenicLogic::UI::Common::SwitchActiveGroup>(root_, "Panel/noAds"))
    group->SetActive(!(services_.noAdsEnabled && services_.noAdsEnabled()));
}

void BattlePassPremiumBuyingWindowPopupController::Open() {
  // Only the panel is switched here. The root is governed by Setup, so opening while premium is
  // unavailable leaves the pop-up invisible and IsOpen false.
  if (parent_) parent_->SetActive(true);
  PlayWindowShow();
}

void BattlePassPremiumBuyingWindowPopupController::Open(bool fromPromo, bool startPromoWindow,
                                                        const std::string& promoId) {
  // The promo details are stored and the no-ads group is refreshed before the panel appears, so it
  // opens in its current state.
  fromPromo_ = fromPromo;
  startPromoWindow_ = startPromoWindow;
  promoId_ = promoId;
  SetupNoAds();
  Open();
}

bool BattlePassPremiumBuyingWindowPopupController::IsOpen() const {
  return parent_ != nullptr && parent_->ActiveInHierarchy();
}

void BattlePassPremiumBuyingWindowPopupController::Close() {
  // Hides the panel but leaves the root active, so a later Open can show it again without another
  // Setup.
  if (parent_) parent_->SetActive(false);
}

void BattlePassPremiumBuyingWindowPopupController::OnPremiumPurchased(bool success) {
  if (services_.bus) services_.bus->PushEvent(Meta::HideProcessingLoaderEvent{});
  if (success) Close();
}

// ---- level purchase

BattlePassBuyingLevelPopup::BattlePassBuyingLevelPopup(Engine::Ui::Element& root,
                                                       Localization::LocalizationManager* localization)
    : parent_(root.Find("Panel")), priceLabel_(root.Find("Panel/price")), localization_(localization) {
  // The clicks are subscribed for the whole life of the pop-up, so Open and Close only switch the
  // panel.
  if (auto* close = WidgetAt<Engine::Ui::Button>(&root, "Panel/closeButton"))
    closeClick_ = close->OnClick().Subscribe([this] { Close(); });
  if (auto* buy = WidgetAt<Engine::Ui::Button>(&root, "Panel/buyButton"))
    buyClick_ = buy->OnClick().Subscribe([this] { RequestBuying(); });
}

void BattlePassBuyingLevelPopup::Open(const std::string& price) {
  // The price arrives as finished text and is written before the panel becomes visible.
  if (priceLabel_) SetLabel(priceLabel_->Get<Engine::Ui::Text>(), price, FontOf(localization_));
  if (parent_) parent_->SetActive(true);
  PlayWindowShow();
}

void BattlePassBuyingLevelPopup::Close() {
  if (parent_) parent_->SetActive(false);
}

void BattlePassBuyingLevelPopup::RequestBuying() {
  // Nothing is bought or closed here: whoever listens to OnBuyClicked carries the purchase out and
  // decides when to call Close.
  OnBuyClicked.Emit();
}

bool BattlePassBuyingLevelPopup::IsOpen() const {
  return parent_ != nullptr && parent_->ActiveInHierarchy();
}

// ---- bundle information

void BattlePassRewardPanel::Set(std::shared_ptr<const CoreLogic::Rewards::RewardInfo> reward) {
  // Shared ownership keeps the reward alive while it is displayed; a null one leaves the panel
  // cleared.
  reward_ = std::move(reward);
  UpdateLootViews();
}

void BattlePassRewardPanel::UpdateLootViews() {
  // Clearing comes first so that views from a previous, larger reward do not remain.
  DisableView();
  if (!reward_) return;
  const CoreLogic::Rewards::RewardInfo& reward = *reward_;
  int viewId = 0;
  DisplayEquipment(reward.Equipments, viewId);
  // The reward's containers are copied into vectors of pairs, the form handed to the display
  // calls. One viewId, starting at 0 for each rebuild, goes to each of them in turn, so their
  // order matters.
  std::vector<std::pair<CoreLogic::Shop::ChestKeyType, IntRange>> keys(reward.ChestKeys.begin(),
                                                                       reward.ChestKeys.end());
  DisplayChestKeys(keys, false, viewId);
  MaterialRanges materials(reward.Materials.begin(), reward.Materials.end());
  DisplayMaterials(materials, viewId);
  std::vector<std::pair<RandomItemPtr, IntRange>> randomItems(reward.RandomItems.begin(),
                                                              reward.RandomItems.end());
  DisplayRandomItems(randomItems, false, viewId);
  DisplayHardCurrency(reward.HardReward, false, viewId);
  DisplaySoftCurrency(reward.SoftReward, false, viewId);
  DisplayAmethystCurrency(reward.AmethystCurrency, false, viewId);
  DisplayFestivalCurrency(reward.FestivalCurrency, false, viewId);
  DisplayRecurringEventCurrency(reward.RecurringEventCurrency, false, viewId);
  DisplayHomewardBoneCurrency(reward.HomewardBoneCurrency, false, viewId);
  DisplayBloodEssenceCurrency(reward.BloodEssenceCurrency, false, viewId);
  DisplayHeroProgressCurrency(reward.HeroProgressReward, false, viewId);
  DisplayFreeResurrection(reward.FreeResurrection, false, viewId);
  DisplayEnergy(reward.EnergyReward, false, viewId);
  UpdateSeparator();
}

BattlePassBundleInfoPopup::BattlePassBundleInfoPopup(Engine::Ui::Element& root)
    : root_(&root),
      popup_(root.Find("popup")),
      back_(root.Find("popup/back")),
      panel_(root.Find("popup/rewardPanel")) {
  if (auto* close = WidgetAt<Engine::Ui::Button>(&root, "closeButton"))
    closeClick_ = close->OnClick().Subscribe([this] { Hide(); });
}

BattlePassRewardPanel* BattlePassBundleInfoPopup::RewardPanel() const {
  // Looked up at each call; null when either the element or its widget is absent, which both
  // callers check.
  return panel_ ? panel_->Get<BattlePassRewardPanel>() : nullptr;
}

void BattlePassBundleInfoPopup::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons) {
  if (auto* panel = RewardPanel()) panel->Initialize(std::move(icons));
}

void BattlePassBundleInfoPopup::Show(TW::RH::Common::Vector2 position, FrameSide side,
                                     std::shared_ptr<const CoreLogic::Rewards::RewardInfo> info) {
  if (popup_ != nullptr && popup_->Parent() != nullptr) {
    // Only the height follows the cell: the pop-up keeps its column.
    const Engine::Ui::Element& parent = *popup_->Parent();
    const TW::RH::Common::Vector2 now = popup_->WorldCenter();
    // Both points share the same x, so in an unrotated parent the shift is purely vertical.
    // Converting to local space accounts for scale: a cell 100 world units higher under a parent
    // scaled by 2 moves the pop-up by 50.
    const TW::RH::Common::Vector2 shift = parent.WorldToLocal({now.x, position.y}) - parent.WorldToLocal(now);
    popup_->SetAnchoredPosition(popup_->AnchoredPosition() + shift);
  }
  root_->SetActive(true);
  const bool left = side == FrameSide::Left;
  if (back_ != nullptr) {
    const auto scale = back_->LocalScale();
    // The x scale is set outright, not multiplied by -1, so repeated showings on the right do not
    // flip the background back.
    back_->SetLocalScale({left ? 1.0f : -1.0f, scale.y, 0.0f});
  }
  // The content moves sideways by a fixed offset for the right side and returns to 0 for the left,
  // keeping its height.
  if (panel_ != nullptr)
    panel_->SetAnchoredPosition({left ? 0.0f : kContentRightOffset, panel_->AnchoredPosition().y});
  if (auto* panel = RewardPanel()) panel->Set(std::move(info));
}

void BattlePassBundleInfoPopup::Hide() {
  root_->SetActive(false);
}

// ---- single reward

BattlePassInfoPopUp::BattlePassInfoPopUp(Engine::Ui::Element& root, CoreLogic::Events::EventManager* bus,
                                         Localization::LocalizationManager* localization)
    : root_(&root), bus_(bus), localization_(localization) {
  if (auto* close = WidgetAt<Engine::Ui::Button>(&root, "Panel/closeButton"))
    closeClick_ = close->OnClick().Subscribe([this] { Hide(); });
  // Listens from construction on, even while hidden, because the event is what opens it. The bus
  // is a raw pointer and must outlive this pop-up.
  if (bus_) bus_->SubscribeTo<&BattlePassInfoPopUp::OnShow>(this);
  root_->SetActive(false);
}

BattlePassInfoPopUp::~BattlePassInfoPopUp() {
  // Without this the bus would go on calling a destroyed object.
  if (bus_) bus_->UnSubscribeFrom<&BattlePassInfoPopUp::OnShow>(this);
}

void BattlePassInfoPopUp::OnShow(const BattlePassInfoPopUpShowEvent& e) {
  // All three strings are required, the icon too; if one is empty the event is logged and dropped,
  // and the pop-up stays as it was.
  if (e.Icon.empty() || e.RewardNameLocalizationKey.empty() || e.RewardDescriptionLocalizationKey.empty()) {
    CoreLogic::Debug::LogWarning("Hasn't info to show battle pass info");
    return;
  }
  Show(e.Icon, e.RewardNameLocalizationKey, e.RewardDescriptionLocalizationKey);
}

void BattlePassInfoPopUp::Show(const std::string& sprite, const std::string& nameKey,
                               const std::string& descriptionKey) {
  if (auto* icon = WidgetAt<Engine::Ui::Image>(root_, "Panel/icon")) icon->SetSprite(sprite);
  // Pairs each label path with a pointer to its key, so both texts take the same route: translated
  // when there is localisation, otherwise the raw key. A missing label is skipped without
  // affecting the other.
  for (const auto& [path, key] :
       {std::pair{"Panel/title", &nameKey}, std::pair{"Panel/description", &descriptionKey}}) {
    auto* label = WidgetAt<Engine::Ui::Text>(root_, path);
    if (label == nullptr) continue;
    if (localization_) {
      localization_->Translate(*label, *key);
    } else {
      label->SetValue(*key);
    }
  }
  root_->SetActive(true);
}

void BattlePassInfoPopUp::Hide() {
  root_->SetActive(false);
}

// ---- promo assets

bool BattlePassPromoAssetsContainer::TryGetPromoData(const std::string& id, const PromoData*& data) const {
  // Cleared first, so a miss leaves null and not the caller's old pointer. The first match wins if
  // ids repeat, and the result points into allPromosData, so it is valid only while that container
  // is unchanged.
  data = nullptr;
  for (const PromoData& promo : allPromosData) {
    if (promo.id != id) continue;
    data = &promo;
    return true;
  }
  return false;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
