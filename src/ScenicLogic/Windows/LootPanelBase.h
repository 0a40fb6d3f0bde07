// A list of reward tiles: turns the parts of a prize bundle into tiles (`LootView`), one per currency,
// item, key, hero or random item. There is one Display operation per kind of prize; a subclass picks the
// kinds and their order in its UpdateLootViews. Tiles and separators are made from their templates on
// demand and reused by index, never destroyed, so a refill allocates nothing once the list has reached
// its largest size; the tiles a fill does not reach are hidden.
//
// Every Display operation takes the slot counter `viewId`: it fills the tile at the counter and advances
// it by one per tile it fills (the item kinds: per item handed on, filled or not); it leaves it when it
// shows nothing.
//
// Template fields: "showNestedRandomItems" (bool: random items as the items they hold), "lootViewTemplate"
// (path of the tile template, kept outside "parentContent"), "separatorTemplate" (path, may be empty),
// "parentContent" (path of the container the tiles go under).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/Common/IntRange.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Equipment {
struct EquipmentData;
}
namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
class IRandomItemData;
struct MaterialData;
}  // namespace TW::RH::CoreLogic::Items
namespace TW::RH::Engine::Ui {
class Element;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Windows {

class LootView;

class LootPanelBase : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LootPanelBase";
  using IntRange = CoreLogic::Common::IntRange;
  using EquipmentPtr = std::shared_ptr<const CoreLogic::Equipment::EquipmentData>;
  using MaterialPtr = std::shared_ptr<const CoreLogic::Items::MaterialData>;
  using RandomItemPtr = std::shared_ptr<const CoreLogic::Items::IRandomItemData>;
  using MaterialCounts = OrderedMap<MaterialPtr, int32_t>;
  using MaterialRanges = std::vector<std::pair<MaterialPtr, IntRange>>;

  LootPanelBase() = default;
  // A copy (a template's instance) keeps the authored fields and starts with no tiles.
  LootPanelBase(const LootPanelBase&) = default;
  LootPanelBase& operator=(const LootPanelBase&) = delete;

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LootPanelBase>(*this);
  }
  // Keys: ScenicLogic/Windows/WindowsFields.cpp
  static const Json::Fields<LootPanelBase>& JsonFields();

  // Runs Inject, then keeps the atlas every sprite lookup reads.
  virtual void Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> resources);
  virtual void UpdateLootViews() {}
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Hides every tile (separators stay as they are).
  virtual void DisableView();
  // One item tile; nothing for a count of (0, 0). Leaves the counter alone.
  virtual void SetupView(int viewId, const CoreLogic::Items::IInventoryItemData* lootItemData, IntRange count,
                         bool isBig);
  // Fills tile `viewId`, making a new one (at the next free index) when the list is shorter.
  virtual void SetView(int viewId, const std::string& frameSprite, const std::string& backgroundSprite,
                       const std::string& lootIcon, const std::string& badgeSprite,
                       const std::string& description, bool isBig);

  void DisplayExperience(int64_t amount, int& viewId);
  void DisplaySoftCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayHardCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayAmethystCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayFestivalCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayRecurringEventCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayHomewardBoneCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayBloodEssenceCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayHeroProgressCurrency(IntRange amount, bool isBig, int& viewId);
  void DisplayEnergy(IntRange intRange, bool isBig, int& viewId);
  void SetEnergyView(bool isBig, const std::string& description, int& viewId);
  void DisplayFreeResurrection(IntRange amount, bool isBig, int& viewId);
  // Sorted by kind (weapons and the rest, then armour, then rings), stable.
  void DisplayMaterials(const MaterialCounts& materials, int& viewId);
  void DisplayMaterials(const MaterialRanges& materials, int& viewId);
  void DisplayEquipment(const std::vector<EquipmentPtr>& equipment, int& viewId);
  void DisplayHeroes(const std::vector<std::string>& heroes, int& viewId);
  void DisplayChestKeys(const OrderedMap<CoreLogic::Shop::ChestKeyType, int32_t>& chestKeys, bool isBig,
                        int& viewId);
  void DisplayChestKeys(const std::vector<std::pair<CoreLogic::Shop::ChestKeyType, IntRange>>& chestKeys,
                        bool isBig, int& viewId);
  void DisplayRandomItems(const std::vector<std::pair<RandomItemPtr, IntRange>>& randomItems, bool isBig,
                          int& viewId);
  void DisplayRandomEquipment(const OrderedMap<RandomItemPtr, std::vector<EquipmentPtr>>& randomEquipments,
                              int& viewId);
  void DisplayRandomMaterials(const OrderedMap<RandomItemPtr, MaterialCounts>& randomMaterials, int& viewId);

  // Places separators between the shown tiles: n shown tiles get n - 1, at sibling indexes 1, 3, 5...
  void UpdateSeparator();

  // "Min - Max" for a range; "" for a single amount of 1 or less (unless `forceAmount`); else "x" + amount.
  [[nodiscard]] std::string GenerateRangeDescription(IntRange range) const;
  // A 64-bit amount as a one-value range, held at the 32-bit limits.
  [[nodiscard]] static IntRange ToRange(int64_t amount);
  [[nodiscard]] static int GetPriority(CoreLogic::Equipment::EquipmentType type);

  [[nodiscard]] const std::vector<LootView*>& LootViews() const { return lootViews_; }
  [[nodiscard]] const std::vector<Engine::Ui::Element*>& Separators() const { return separators_; }
  [[nodiscard]] bool ForceAmount() const { return forceAmount; }
  void SetForceAmount(bool on) { forceAmount = on; }
  void SetShowNestedRandomItems(bool on) { showNestedRandomItems = on; }
  [[nodiscard]] Engine::Ui::Element* Content() const;

  [[nodiscard]] virtual const std::string& GetBackgroundItem(
      const CoreLogic::Items::IInventoryItemData& data);
  [[nodiscard]] virtual const std::string& GetFrameItem(const CoreLogic::Items::IInventoryItemData& data);
  [[nodiscard]] virtual const std::string& GetBackgroundCurrency();
  [[nodiscard]] virtual const std::string& GetFrameCurrency();
  [[nodiscard]] virtual const std::string& GetBackgroundEnergy();
  [[nodiscard]] virtual const std::string& GetFrameEnergy();
  [[nodiscard]] virtual const std::string& GetBackgroundFreeResurrection();
  [[nodiscard]] virtual const std::string& GetFrameFreeResurrection();
  [[nodiscard]] virtual const std::string& GetBackgroundChestKey();
  [[nodiscard]] virtual const std::string& GetFrameChestKey();
  [[nodiscard]] virtual const std::string& GetBackgroundPremiumChestKey();
  [[nodiscard]] virtual const std::string& GetFramePremiumChestKey();
  [[nodiscard]] virtual const std::string& GetBackgroundRandomItem(
      const CoreLogic::Items::IRandomItemData& data);
  [[nodiscard]] virtual const std::string& GetFrameRandomItem(const CoreLogic::Items::IRandomItemData& data);

 protected:
  // A tile of a prize that is no item: its info button carries no item.
  void SetPrizeView(int viewId, const std::string& frameSprite, const std::string& backgroundSprite,
                    const std::string& lootIcon, const std::string& description, bool isBig);
  void DisplayCurrency(IntRange amount, bool isBig, const std::string& icon, int& viewId);
  void DisplayHero(const std::string& heroId, int& viewId, bool isBig);
  void DisplayChestKey(CoreLogic::Shop::ChestKeyType type, IntRange amount, bool isBig, int& viewId);
  void DisplayPremiumChestKey(CoreLogic::Shop::ChestKeyType type, IntRange amount, int& viewId);
  void DisplayRandomItem(const CoreLogic::Items::IRandomItemData& randomItemData, IntRange amount, bool isBig,
                         int& viewId);
  void SetSeparator(int viewId, int siblingIndex);
  [[nodiscard]] GameResources::AtlasSpritesResource& Atlas();

  bool showNestedRandomItems = false;
  std::string lootViewTemplate = "lootViewTemplate";
  std::string separatorTemplate;
  std::string parentContent = "content";
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> _resources;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  bool forceAmount = false;
  Engine::Ui::Fresh<std::vector<LootView*>> lootViews_;
  Engine::Ui::Fresh<std::vector<Engine::Ui::Element*>> separators_;
  Engine::Ui::Fresh<const CoreLogic::Items::IInventoryItemData*> _lootItemData = nullptr;
  // The amount the next filled tile shows as a number (materials), none for the rest.
  Engine::Ui::Fresh<std::optional<int64_t>> nextAmount_;
  // Kept between fills, so that a refill of a list its size allocates nothing.
  Engine::Ui::Fresh<MaterialRanges> materialRanges_;
  Engine::Ui::Fresh<std::vector<const std::pair<MaterialPtr, IntRange>*>> materialOrder_;
  Engine::Ui::Fresh<std::vector<const CoreLogic::Equipment::EquipmentData*>> equipmentOrder_;
};

}  // namespace TW::RH::ScenicLogic::Windows
