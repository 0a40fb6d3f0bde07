// The pop-up of one piece of equipment in the inventory: its pictures, name, description, rarity and level
// against the maximum, a line per stat (the key stat's next-level gain in colour), a line per ability, the
// scroll an upgrade takes with the count held and needed, and the buttons to equip or take off, upgrade
// for crystals or for an advert, and dismantle. It only shows: the layouts answer its notifications.
//
// Template fields (besides InfoView's): "rarityLabel", "levelLabel", "scrollText", "scrollCountText" (Texts),
// "stats" (paths of the line Texts), "equipmentInfoButtons" (element with EquipmentInfoButtons),
// "panelScrollPrice", "panelScrollMaxLevel" (elements), "scrollImage" (Image), "deconstructWindow" (element
// with a DeconstructWindow), "deconstructButton" (Button), "colorNewValue", "colorAvailable",
// "colorNotAvailable" (colours), "inventoryItemsLevelLockSettings" ({"items": [...]}).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/Stats/Stat.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/Loot/InventoryItemsLevelLockSettings.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Abilities {
class AbilitiesManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {
class EquipmentInfoButtons;
}

namespace TW::RH::ScenicLogic::Meta::Inventory {

class DeconstructWindow;
using CoreLogic::Equipment::EquipmentItemInfo;

// The text of one stat line: "{name} {now} <color=#RRGGBBAA>{gain}</color>".
[[nodiscard]] std::string StatLine(const std::string& name, const std::string& now, const std::string& gain,
                                   Engine::Ui::Color color);

// The item's stats in the order its definition lists them.
[[nodiscard]] std::vector<CoreLogic::Stats::Stat> StatsInDataOrder(
    const CoreLogic::Equipment::EquipmentData& data);

// One line per ability the item grants, its name's "_info" text, after `lines`.
void AppendAbilityLines(const CoreLogic::Equipment::EquipmentData& data,
                        const CoreLogic::BattleLogic::Abilities::AbilitiesManager* abilities,
                        const Localization::LocalizationManager& localization,
                        std::vector<std::string>& lines);

class EquipmentInfoView final : public UI::Screens::InventoryScreen::InfoView {
 public:
  static constexpr const char* kTypeName = "EquipmentInfoView";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<EquipmentInfoView>(*this);
  }
  // Keys: ScenicLogic/Meta/Inventory/InventoryFields.cpp
  static const Json::Fields<EquipmentInfoView>& JsonFields();

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // An equipment entry; any other entry is ignored.
  void Display(const UI::Screens::InventoryScreen::InventoryItemInfo& info) override;
  // Hiding also hides the dismantle confirmation.
  void Hide() override;

  // Enough scrolls for `level` and an upgrade advert left today.
  [[nodiscard]] bool IsPossibleShowAd(int32_t level) const;
  // Whether the hero's level lets an item of this kind be worn.
  [[nodiscard]] bool IsEquipUnlocked(CoreLogic::Equipment::EquipmentType kind) const;

  [[nodiscard]] const std::optional<EquipmentItemInfo>& Target() const { return target_; }
  [[nodiscard]] UI::Screens::InventoryScreen::EquipmentInfoButtons* Buttons() const;
  [[nodiscard]] DeconstructWindow* Deconstruct() const;
  [[nodiscard]] Engine::Ui::Stream<EquipmentItemInfo>& EquipClicked() { return equipClicked_; }
  [[nodiscard]] Engine::Ui::Stream<std::shared_ptr<CoreLogic::Equipment::EquipmentState>>& UnequipClicked() {
    return unequipClicked_;
  }
  [[nodiscard]] Engine::Ui::Stream<EquipmentItemInfo>& UpgradeClicked() { return upgradeClicked_; }
  [[nodiscard]] Engine::Ui::Stream<EquipmentItemInfo>& OnClickedAdsUpgrade() { return adsClicked_; }

 private:
  void WireButtons();
  void OnEquipButton();
  void SetLabel(const std::string& path, const std::string& text) const;
  void ShowElement(const std::string& path, bool on) const;

  std::string rarityLabel_ = "rarityLabel";
  std::string levelLabel_ = "levelLabel";
  std::vector<std::string> stats_;
  Engine::Ui::Color colorNewValue_{0.35f, 0.85f, 0.35f, 1.0f};
  std::string equipmentInfoButtons_ = "buttons";
  std::string panelScrollPrice_ = "panelScrollPrice";
  std::string panelScrollMaxLevel_ = "panelScrollMaxLevel";
  std::string scrollImage_ = "panelScrollPrice/scrollImage";
  std::string scrollText_ = "panelScrollPrice/scrollText";
  std::string scrollCountText_ = "panelScrollPrice/scrollCountText";
  Engine::Ui::Color colorAvailable_{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Ui::Color colorNotAvailable_{0.9f, 0.25f, 0.25f, 1.0f};
  std::string deconstructWindow_ = "deconstructWindow";
  std::string deconstructButton_ = "deconstructButton";
  Battle::Loot::InventoryItemsLevelLockSettings inventoryItemsLevelLockSettings_;

  std::optional<EquipmentItemInfo> target_;
  std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipmentManager_;
  std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventoryManager_;
  std::shared_ptr<CoreLogic::BattleLogic::Abilities::AbilitiesManager> abilitiesManager_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defsManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  Engine::Ui::Stream<EquipmentItemInfo> equipClicked_;
  Engine::Ui::Stream<std::shared_ptr<CoreLogic::Equipment::EquipmentState>> unequipClicked_;
  Engine::Ui::Stream<EquipmentItemInfo> upgradeClicked_;
  Engine::Ui::Stream<EquipmentItemInfo> adsClicked_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> equip_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> upgrade_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> ads_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> dismantle_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
