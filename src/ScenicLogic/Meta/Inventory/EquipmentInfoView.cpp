/*
 * Fills the equipment pop-up from one inventory entry and turns its button clicks into stream
 * notifications. Inject wires the buttons once; Display validates an entry, stores it as the
 * target and redraws the labels, stat lines, scroll price and buttons from it. The click handlers
 * read that target when they run, so they act on the item displayed last without being wired
 * again. Child widgets are looked up by path at each use, and absent ones are skipped.
 */
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"

#include <cmath>

#include "Common/EnumNames.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/DeconstructWindow.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/EquipmentInfoButtons.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using UI::Screens::InventoryScreen::EquipmentInfoButtons;
using UI::Screens::InventoryScreen::InventoryItemInfo;

// Builds rich text with the colour as eight hex digits. The default gain colour (0.35, 0.85, 0.35,
// 1) becomes 89, 217, 89, 255 and is written #59D959FF. An empty gain leaves an empty colour tag,
// which adds no visible figure.
std::string StatLine(const std::string& name, const std::string& now, const std::string& gain,
                     Engine::Ui::Color color) {
  const auto channel = [](float value) {
    // Clamping first keeps a channel at two digits: 1.2 would otherwise scale to 306, which is 132
    // in hex and would break the tag.
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  return fmt::format("{} {} <color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", name, now, channel(color.r),
                     channel(color.g), channel(color.b), channel(color.a), gain);
}

// The outer loop walks the definition's stat texts, so their order wins over that of Stats().
// Names match without regard to case, a name with no matching stat adds nothing, and the search in
// the result drops repeats: HP, Damage, hp yields HP, Damage.
std::vector<CoreLogic::Stats::Stat> StatsInDataOrder(const CoreLogic::Equipment::EquipmentData& data) {
  std::vector<CoreLogic::Stats::Stat> order;
  const auto& stats = data.Stats();
  for (const auto& [name, text] : data.statTexts_)
    for (const auto& [stat, value] : stats)
      if (Json::EqualsIgnoreCase(TW::RH::Common::EnumToString(stat), name) &&
          std::find(order.begin(), order.end(), stat) == order.end())
        order.push_back(stat);
  return order;
}

// Adds nothing when there is no abilities manager, and skips an empty id or one the manager does
// not know. An ability named Fireball is looked up as Fireball_info.
void AppendAbilityLines(const CoreLogic::Equipment::EquipmentData& data,
                        const CoreLogic::BattleLogic::Abilities::AbilitiesManager* abilities,
                        const Localization::LocalizationManager& localization,
                        std::vector<std::string>& lines) {
  if (abilities == nullptr) return;
  const auto& byId = abilities->AbilityDataById();
  for (const auto& [label, abilityId] : data.Ability) {
    if (abilityId.empty()) continue;
    if (const auto found = byId.find(abilityId); found != byId.end())
      lines.push_back(localization.GetTranslation(found->second->Name() + "_info"));
  }
}

EquipmentInfoButtons* EquipmentInfoView::Buttons() const {
  return WidgetAt<EquipmentInfoButtons>(Owner(), equipmentInfoButtons_);
}

DeconstructWindow* EquipmentInfoView::Deconstruct() const {
  return WidgetAt<DeconstructWindow>(Owner(), deconstructWindow_);
}

// The handlers capture this object, and the subscriptions are kept in its members. Before the
// first successful Display the target is empty, so clicks do nothing.
void EquipmentInfoView::WireButtons() {
  if (EquipmentInfoButtons* buttons = Buttons()) {
    if (Engine::Ui::Button* equip = buttons->EquipButton())
      equip_ = equip->OnClick().Subscribe([this] { OnEquipButton(); });
    if (Engine::Ui::Button* upgrade = buttons->UpgradeButton())
      upgrade_ = upgrade->OnClick().Subscribe([this] {
        if (target_) upgradeClicked_.Emit(*target_);
      });
    if (Engine::Ui::Button* ads = buttons->AdsButton())
      ads_ = ads->OnClick().Subscribe([this] {
        if (target_) adsClicked_.Emit(*target_);
      });
  }
  if (auto* dismantle = WidgetAt<Engine::Ui::Button>(Owner(), deconstructButton_))
    dismantle_ = dismantle->OnClick().Subscribe([this] {
      if (DeconstructWindow* window = Deconstruct(); window && target_) window->Show(*target_);
    });
}

void EquipmentInfoView::OnEquipButton() {
  if (!target_ || !target_->State) return;
  // The worn flag is read at click time through the shared state, so the same button can serve
  // both directions. Taking off sends just the state; putting on sends the whole entry.
  if (target_->State->IsEquiped) {
    unequipClicked_.Emit(target_->State);
  } else {
    equipClicked_.Emit(*target_);
  }
}

void EquipmentInfoView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  // The atlas is copied into the base call, not moved, because the dismantle window needs it two
  // lines further down.
  InfoView::Inject(atlas);
  WireButtons();
  if (DeconstructWindow* window = Deconstruct()) window->Initialize(atlas);
}

void EquipmentInfoView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  InfoView::InjectServices(provider);
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  inventoryManager_ = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  abilitiesManager_ = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  advertisementManager_ = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  defsManager_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
}

void EquipmentInfoView::Hide() {
  if (DeconstructWindow* window = Deconstruct()) window->Hide();
  InfoView::Hide();
}

// An advert stands in for missing coins, not for scrolls: the scroll condition for the level must
// hold as well. The target and the manager are tested first because the later terms dereference
// them.
bool EquipmentInfoView::IsPossibleShowAd(int32_t level) const {
  return target_ && equipmentManager_ &&
         equipmentManager_->ConditionCostScroll(target_->Data->Kind(), level) &&
         equipmentManager_->IsPossibleShowAd(*target_);
}

bool EquipmentInfoView::IsEquipUnlocked(CoreLogic::Equipment::EquipmentType kind) const {
  const Battle::Loot::InventoryItemsLockSettings lock = inventoryItemsLevelLockSettings_.GetItem(kind);
  // A kind with no lock key has no level requirement.
  if (lock.lockLevelKey.empty()) return true;
  const int32_t unlockLevel = Battle::UI::UnlockLevel(defsManager_.get(), lock.lockLevelKey);
  // Without a battle manager the hero counts as level 0. The comparison below is inclusive: with
  // an unlock level of 5, a hero at 4 is refused and one at 5 is accepted.
  const int32_t heroLevel = battleManager_ ? battleManager_->ProgressionLevel() : 0;
  return heroLevel >= unlockLevel;
}

void EquipmentInfoView::SetLabel(const std::string& path, const std::string& text) const {
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), path);
  if (label == nullptr) return;
  if (localizationManager_) label->SetFont(localizationManager_->CurrentFontName());
  label->SetValue(text);
}

void EquipmentInfoView::ShowElement(const std::string& path, bool on) const {
  if (Engine::Ui::Element* element = ElementAt(Owner(), path)) element->SetActive(on);
}

// Validates before touching anything, so a rejected entry leaves the previous target and picture
// standing. The target must be stored before the button choice at the end, because
// IsPossibleShowAd reads it.
void EquipmentInfoView::Display(const InventoryItemInfo& info) {
  const auto* item = std::get_if<EquipmentItemInfo>(&info);
  if (item == nullptr || !item->Data || !item->State || !equipmentManager_ || !localizationManager_) return;
  InfoView::Display(info);
  // A confirmation opened for the previous item must not stay up over the new one.
  if (DeconstructWindow* window = Deconstruct()) window->Hide();
  ShowElement(deconstructButton_, item->Data->IsDismantlable());
  target_ = *item;
  const auto& data = *item->Data;
  const int32_t level = item->State->Level;
  const CoreLogic::Equipment::EquipmentUpgradeData* upgrade =
      equipmentManager_->GetUpgradeData(data.Kind(), data.Rarity);
  // With no upgrade data the current level serves as the maximum, so a level 3 item shows 3/3 and
  // takes the maximum-level branch below.
  const int32_t maxLevel = upgrade ? upgrade->MaxLevel : level;
  const auto translate = [this](std::string_view key) { return localizationManager_->GetTranslation(key); };

  if (auto* rarity = WidgetAt<Engine::Ui::Text>(Owner(), rarityLabel_))
    localizationManager_->Translate(*rarity, data.Rarity);
  SetLabel(levelLabel_, fmt::format("{} {}/{}", translate("Item_level"), level, maxLevel));

  EquipmentInfoButtons* buttons = Buttons();
  if (buttons)
    buttons->SetEquipButton(
        IsEquipUnlocked(data.Kind()),
        translate(item->State->IsEquiped ? "Window_inventory_unequip" : "Window_inventory_equip"),
        localizationManager_.get());

  // Stats first, then abilities; the lines grow to what the item needs.
  std::vector<std::string> lines;
  for (const CoreLogic::Stats::Stat stat : StatsInDataOrder(data)) {
    const float now = equipmentManager_->GetStatValue(data, stat, level);
    const float next = equipmentManager_->GetStatValue(data, stat, level + 1);
    // The gain is the difference to the next level, not the next value: 10 now and 12 next formats
    // 2. It stays empty when the stat does not change or the item is at its maximum.
    const std::string gain =
        next != now && level < maxLevel
            ? CoreLogic::Equipment::EquipmentManager::ConvertStatToString(stat, next - now)
            : std::string();
    lines.push_back(StatLine(translate(Localization::LocalizationKeys::Meta::Inventory::StatKey(stat)),
                             CoreLogic::Equipment::EquipmentManager::ConvertStatToString(stat, now), gain,
                             colorNewValue_));
  }
  AppendAbilityLines(data, abilitiesManager_.get(), *localizationManager_, lines);
  for (size_t i = 0; i < stats_.size(); ++i) {
    // Labels beyond the last line are switched off, so text from an item with more lines does not
    // linger. With five labels and three lines, the last two are hidden.
    ShowElement(stats_[i], i < lines.size());
    if (i < lines.size()) SetLabel(stats_[i], lines[i]);
  }

  const auto scroll = equipmentManager_->GetScrollByType(data.Kind());
  const bool hasScroll = scroll != nullptr;
  if (scroll) {
    if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), scrollImage_); image && resources_)
      image->SetSprite(
          UI::Screens::InventoryScreen::ItemSlotExtensions::GetSprite(scroll->Icon(), *resources_));
    SetLabel(scrollText_, translate(scroll->Name()));
  }

  // At the maximum there is no next level to price, so the upgrade buttons and the price panel go
  // and the method ends here. Below it, the opposite panel has to be switched back, since the view
  // is reused.
  if (level >= maxLevel) {
    if (buttons) buttons->HideUpgrades();
    ShowElement(panelScrollPrice_, false);
    ShowElement(panelScrollMaxLevel_, true);
    return;
  }
  ShowElement(panelScrollMaxLevel_, false);
  const int32_t next = level + 1;
  const CoreLogic::Equipment::EquipmentProgressionData& price = equipmentManager_->GetProgressionData(next);
  // A kind without a scroll material cannot be upgraded: no price panel, the grey upgrade face.
  ShowElement(panelScrollPrice_, hasScroll);
  if (hasScroll) {
    const int32_t owned = inventoryManager_ ? inventoryManager_->ItemCount(scroll->ID()) : 0;
    SetLabel(scrollCountText_, fmt::format("{}/{}", owned, price.ScrollPrice));
    // Holding exactly the price is enough: 5/5 takes the available colour, 4/5 the other one.
    if (auto* count = WidgetAt<Engine::Ui::Text>(Owner(), scrollCountText_))
      count->SetColor(owned < price.ScrollPrice ? colorNotAvailable_ : colorAvailable_);
  }
  // Placed after the scroll panel so that a template without the button group still shows the
  // price.
  if (buttons == nullptr) return;
  // Picks one of three faces. Coins and scrolls both suffice: an active upgrade button. Otherwise,
  // if an advert is possible: the advert button with the missing coins and the adverts left.
  // Otherwise: the upgrade button, disabled but still showing the price. The order matters, as the
  // advert is offered only once paying in full has been ruled out.
  if (hasScroll && equipmentManager_->ConditionCostSoft(next) &&
      equipmentManager_->ConditionCostScroll(data.Kind(), next)) {
    buttons->ActivateType(EquipmentInfoButtons::TypeButton::Upgrade);
    buttons->SetUpgradeButton(true, price.SoftPrice, localizationManager_.get());
  } else if (hasScroll && IsPossibleShowAd(next)) {
    const int32_t left = advertisementManager_ ? advertisementManager_->CountAvailableAdsUpgrade() : 0;
    buttons->ActivateType(EquipmentInfoButtons::TypeButton::Ads);
    buttons->SetAdsButton(equipmentManager_->GetShortageCoinsToUpgrade(next),
                          fmt::format("{}: {}", translate("Window_energy_remaining"), left),
                          localizationManager_.get());
  } else {
    buttons->ActivateType(EquipmentInfoButtons::TypeButton::Upgrade);
    buttons->SetUpgradeButton(false, price.SoftPrice, localizationManager_.get());
  }
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
