/*
 * Shows loot of many kinds as a row of reusable tiles. Each display method picks sprites and a
 * text, then goes through SetPrizeView (no item behind the tile) or SetupView (an item) into
 * SetView, which reuses the tile at the given slot or clones the template. The caller's `viewId`
 * is the running slot number: it starts at 0 for a fill and is passed by reference from one
 * display call to the next. Tiles are hidden rather than destroyed between fills, so DisableView
 * comes before a new fill and UpdateSeparator after it.
 */
#include "ScenicLogic/Windows/LootPanelBase.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/IRandomItemData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::ScenicLogic::Windows {

namespace Sprites = Meta::UI::Screens::InventoryScreen::ItemSlotExtensions;
using CoreLogic::Shop::ChestKeyType;
using ScenicLogic::Common::UI::ElementAt;

namespace {

// The key types that DisplayChestKey shows as one tile per key instead of one tile with a count.
bool IsPremiumChestKeyType(ChestKeyType type) {
  return type == ChestKeyType::Cube || type == ChestKeyType::Pyramid || type == ChestKeyType::Resist ||
         type == ChestKeyType::Noble;
}

// `ordered` put in the order of their priorities (0, 1, then 2; see GetPriority), each priority in list
// order: a stable sort that needs no buffer of its own.
template <class T, class Priority>
void OrderByPriority(std::vector<T>& ordered, Priority priority) {
  // With priorities 2, 0, 1, 0 the first loop appends the 1 and the 2 behind the list, the next
  // moves both 0s to the front, and the third copies the appended pair after them: 0, 0, 1, 2. The
  // list is then cut to its old size. A priority outside 0 to 2 would be neither appended nor
  // kept, and its element would be lost.
  const size_t count = ordered.size();
  for (int wanted = 1; wanted <= 2; ++wanted)
    for (size_t i = 0; i < count; ++i)
      if (priority(ordered[i]) == wanted) ordered.push_back(ordered[i]);
  size_t kept = 0;
  // Writing in place is sound because `kept` never runs ahead of `i`, so no unread element is
  // overwritten.
  for (size_t i = 0; i < count; ++i)
    if (priority(ordered[i]) == 0) ordered[kept++] = ordered[i];
  for (size_t i = count; i < ordered.size(); ++i) ordered[kept++] = ordered[i];
  ordered.resize(count);
}

// Without an atlas every lookup gives no sprite.
GameResources::AtlasSpritesResource& LootPanelEmptyAtlas() {
  // One instance shared by all panels, living until the program ends, so the returned reference
  // stays valid.
  static GameResources::AtlasSpritesResource atlas;
  return atlas;
}

}  // namespace

// A null `resources` is allowed: Atlas() then falls back to the empty atlas.
void LootPanelBase::Initialize(std::shared_ptr<GameResources::AtlasSpritesResource> resources) {
  Injection::ScenicInjector::Inject(*this);
  _resources = std::move(resources);
}

void LootPanelBase::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  // A manager that is already set is kept, so repeated injection changes nothing.
  if (localization_) return;
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

GameResources::AtlasSpritesResource& LootPanelBase::Atlas() {
  return _resources ? *_resources : LootPanelEmptyAtlas();
}

Engine::Ui::Element* LootPanelBase::Content() const {
  // Looked up at each call and null when the path leads nowhere, which the callers test.
  return ElementAt(Owner(), parentContent);
}

void LootPanelBase::DisableView() {
  // The tiles stay in `lootViews_` for reuse; the next fill activates those it needs, and the rest
  // stay hidden.
  for (LootView* view : lootViews_) view->Owner().SetActive(false);
}

LootPanelBase::IntRange LootPanelBase::ToRange(int64_t amount) {
  // Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
  const int64_t clamped =
      std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return IntRange(static_cast<int32_t>(clamped));
}

std::string LootPanelBase::GenerateRangeDescription(IntRange range) const {
  // 2 to 5 gives "2 - 5" and a plain 5 gives "x5". A plain 1 or 0 gives no text, unless
  // `forceAmount` is set, which makes it "x1" or "x0".
  if (range.Min() < range.Max()) return std::to_string(range.Min()) + " - " + std::to_string(range.Max());
  if (range.Min() <= 1 && !forceAmount) return {};
  return "x" + std::to_string(range.Min());
}

int LootPanelBase::GetPriority(CoreLogic::Equipment::EquipmentType type) {
  // Feeds OrderByPriority: rings come last, armour before them, and everything else first. A new
  // value here must stay within 0 to 2.
  switch (type) {
    case CoreLogic::Equipment::EquipmentType::Ring:
      return 2;
    case CoreLogic::Equipment::EquipmentType::Armor:
      return 1;
    default:
      return 0;
  }
}

void LootPanelBase::SetView(int viewId, const std::string& frameSprite, const std::string& backgroundSprite,
                            const std::string& lootIcon, const std::string& badgeSprite,
                            const std::string& description, bool isBig) {
  LootView* view = nullptr;
  // A known slot is refilled. Any other number appends one tile at the end of the list, whatever
  // the number, so callers count up one by one from 0.
  if (viewId >= 0 && static_cast<size_t>(viewId) < lootViews_.size()) {
    view = lootViews_[static_cast<size_t>(viewId)];
  } else {
    Engine::Ui::Element* prototype = ElementAt(Owner(), lootViewTemplate);
    Engine::Ui::Element* content = Content();
    // Without a template or a parent nothing is shown; the display methods still advance their
    // slot number.
    if (prototype == nullptr || content == nullptr) return;
    Engine::Ui::Element& made = content->Adopt(prototype->Clone());
    // Named by slot, so that a driver or a test can reach each tile by path.
    made.SetName("Loot" + std::to_string(lootViews_.size()));
    view = made.Get<LootView>();
    // A template without a LootView is unusable, so its clone is removed again instead of staying
    // in the content as a stray child.
    if (view == nullptr) {
      made.Destroy();
      return;
    }
    lootViews_.push_back(view);
  }
  view->SetLocalization(localization_);
  // The big form takes only icon and text; frame, background and badge are ignored.
  if (isBig) {
    view->SetBiglView(lootIcon, description);
  } else {
    view->SetView(frameSprite, backgroundSprite, lootIcon, badgeSprite, description);
  }
  // The amount and the item data reach this method through members, not parameters, so
  // SetPrizeView or SetupView must have set both just before.
  view->SetAmount(nextAmount_);
  view->Owner().SetActive(true);
  // Set on every fill, null included, so that a reused tile drops the item it showed before.
  if (ItemInfoButton* button = view->InfoButton()) button->SetItemData(_lootItemData);
}

void LootPanelBase::SetPrizeView(int viewId, const std::string& frameSprite,
                                 const std::string& backgroundSprite, const std::string& lootIcon,
                                 const std::string& description, bool isBig) {
  // Only item tiles open details: a currency or key tile filled after an item carries none.
  _lootItemData = nullptr;
  nextAmount_.reset();
  SetView(viewId, frameSprite, backgroundSprite, lootIcon, {}, description, isBig);
}

void LootPanelBase::SetupView(int viewId, const CoreLogic::Items::IInventoryItemData* lootItemData,
                              IntRange count, bool isBig) {
  // Leaves the slot untouched for a zero count or a null item; after DisableView that means
  // hidden.
  if (count == IntRange::Zero || lootItemData == nullptr) return;
  const std::string text = GenerateRangeDescription(count);
  _lootItemData = lootItemData;
  GameResources::AtlasSpritesResource& atlas = Atlas();
  const std::string& background = GetBackgroundItem(*lootItemData);
  const std::string& frame = GetFrameItem(*lootItemData);
  const std::string& badge = Sprites::GetBadgeItem(*lootItemData, atlas);
  const std::string& icon = Sprites::GetIconItem(*lootItemData, atlas);
  // Only materials carry a number that can be read back from the tile, and it is the lower end of
  // the range. Other items clear it, so they are not taken for countable tiles.
  if (lootItemData->LootKind() == CoreLogic::Items::LootType::Material) {
    nextAmount_ = count.Min();
  } else {
    nextAmount_.reset();
  }
  SetView(viewId, frame, background, icon, badge, text, isBig);
  // Cleared again so that the amount cannot leak into the next tile.
  nextAmount_.reset();
}

void LootPanelBase::DisplayExperience(int64_t amount, int& viewId) {
  // Zero and negative amounts show nothing and use no slot. 250 is shown as "+250", without frame
  // or background.
  if (amount <= 0) return;
  SetPrizeView(viewId, {}, {}, Sprites::GetIconExperience(Atlas()), "+" + std::to_string(amount), false);
  ++viewId;
}

void LootPanelBase::DisplayCurrency(IntRange amount, bool isBig, const std::string& icon, int& viewId) {
  // A zero amount returns before the slot number moves, so currencies the player did not get leave
  // no gap between tiles.
  if (amount == IntRange::Zero) return;
  SetPrizeView(viewId, GetFrameCurrency(), GetBackgroundCurrency(), icon, GenerateRangeDescription(amount),
               isBig);
  ++viewId;
}

void LootPanelBase::DisplaySoftCurrency(IntRange amount, bool isBig, int& viewId) {
  // Tested here as well as in DisplayCurrency, which spares the icon lookup for a zero amount.
  // Soft currency has a separate icon for the big form.
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig,
                  isBig ? Sprites::GetIconSoftCurrencyBig(Atlas()) : Sprites::GetIconSoftCurrency(Atlas()),
                  viewId);
}

void LootPanelBase::DisplayHardCurrency(IntRange amount, bool isBig, int& viewId) {
  // Same path as soft currency, but one icon serves both the small and the big form.
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconHardCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayAmethystCurrency(IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconAmethystCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayFestivalCurrency(IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconFestivalCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayRecurringEventCurrency(IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconRecurringEventsCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayHomewardBoneCurrency(IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconHomewardBoneCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayBloodEssenceCurrency(IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconBloodEssenceCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayHeroProgressCurrency(IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  DisplayCurrency(amount, isBig, Sprites::GetIconHeroProgressCurrency(Atlas()), viewId);
}

void LootPanelBase::DisplayEnergy(IntRange intRange, bool isBig, int& viewId) {
  // The zero test is here only; SetEnergyView, called directly, shows a tile with whatever
  // description it is given.
  if (intRange == IntRange::Zero) return;
  SetEnergyView(isBig, GenerateRangeDescription(intRange), viewId);
}

void LootPanelBase::SetEnergyView(bool isBig, const std::string& description, int& viewId) {
  SetPrizeView(viewId, GetFrameEnergy(), GetBackgroundEnergy(), Sprites::GetIconEnergy(Atlas()), description,
               isBig);
  ++viewId;
}

void LootPanelBase::DisplayFreeResurrection(IntRange amount, bool isBig, int& viewId) {
  // Follows the currency pattern, zero test included, but calls SetPrizeView itself because its
  // frame and background differ.
  if (amount == IntRange::Zero) return;
  SetPrizeView(viewId, GetFrameFreeResurrection(), GetBackgroundFreeResurrection(),
               Sprites::GetIconFreeResurrection(Atlas()), GenerateRangeDescription(amount), isBig);
  ++viewId;
}

void LootPanelBase::DisplayMaterials(const MaterialCounts& materials, int& viewId) {
  if (materials.empty()) return;
  // Rewrites the counts as one-value ranges in a member buffer, whose memory is reused, and hands
  // them to the overload for ranges. That overload fills a different buffer, so it does not
  // disturb the list it is reading.
  materialRanges_.clear();
  for (const auto& [material, count] : materials) materialRanges_.emplace_back(material, IntRange(count));
  DisplayMaterials(materialRanges_, viewId);
}

void LootPanelBase::DisplayMaterials(const MaterialRanges& materials, int& viewId) {
  if (materials.empty()) return;
  materialOrder_.clear();
  // Sorts pointers to the entries, not copies; they stay valid because `materials` is not changed
  // during the call.
  for (const auto& entry : materials) materialOrder_.push_back(&entry);
  // The material's target equipment type decides its place, so ring materials come last. A null
  // material counts as priority 0 and is then skipped by SetupView.
  OrderByPriority(materialOrder_,
                  [](const auto* entry) { return entry->first ? GetPriority(entry->first->Target) : 0; });
  for (const auto* entry : materialOrder_) {
    SetupView(viewId, entry->first.get(), entry->second, true);
    // Advances even when SetupView showed nothing.
    ++viewId;
  }
}

void LootPanelBase::DisplayEquipment(const std::vector<EquipmentPtr>& equipment, int& viewId) {
  if (equipment.empty()) return;
  equipmentOrder_.clear();
  for (const auto& item : equipment) equipmentOrder_.push_back(item.get());
  // The same order as for materials, taken from the item's kind, with null items at priority 0.
  OrderByPriority(equipmentOrder_, [](const auto* item) { return item ? GetPriority(item->Kind()) : 0; });
  for (const auto* item : equipmentOrder_) {
    // Each item gets its own small tile, even when several are alike. The count of 1 gives no text
    // unless `forceAmount` is set.
    SetupView(viewId, item, IntRange(1), false);
    ++viewId;
  }
}

void LootPanelBase::DisplayHero(const std::string& heroId, int& viewId, bool isBig) {
  // Hero tiles borrow the currency frame and background. The zero range is there only to produce
  // the text, which is empty unless `forceAmount` is set; it does not suppress the tile.
  SetPrizeView(viewId, GetFrameCurrency(), GetBackgroundCurrency(), Sprites::GetIconHero(heroId, Atlas()),
               GenerateRangeDescription(IntRange::Zero), isBig);
  ++viewId;
}

void LootPanelBase::DisplayHeroes(const std::vector<std::string>& heroes, int& viewId) {
  for (const std::string& hero : heroes) DisplayHero(hero, viewId, false);
}

void LootPanelBase::DisplayChestKeys(const OrderedMap<ChestKeyType, int32_t>& chestKeys, bool isBig,
                                     int& viewId) {
  // Keys appear in the map's order; the overload below follows its list's order instead.
  for (const auto& [type, count] : chestKeys) DisplayChestKey(type, IntRange(count), isBig, viewId);
}

void LootPanelBase::DisplayChestKeys(const std::vector<std::pair<ChestKeyType, IntRange>>& chestKeys,
                                     bool isBig, int& viewId) {
  for (const auto& [type, range] : chestKeys) DisplayChestKey(type, range, isBig, viewId);
}

void LootPanelBase::DisplayChestKey(ChestKeyType type, IntRange amount, bool isBig, int& viewId) {
  if (amount == IntRange::Zero) return;
  // Premium keys leave here without `isBig`, as their tiles are always small.
  if (IsPremiumChestKeyType(type)) {
    DisplayPremiumChestKey(type, amount, viewId);
    return;
  }
  SetPrizeView(viewId, GetFrameChestKey(), GetBackgroundChestKey(), Sprites::GetIconChestKey(type, Atlas()),
               GenerateRangeDescription(amount), isBig);
  ++viewId;
}

void LootPanelBase::DisplayPremiumChestKey(ChestKeyType type, IntRange amount, int& viewId) {
  // One tile per key and no text: 3 keys give three tiles. For a range the lower end counts, so 2
  // to 5 gives two.
  for (int32_t i = 0; i < amount.Min(); ++i) {
    SetPrizeView(viewId, GetFramePremiumChestKey(), GetBackgroundPremiumChestKey(),
                 Sprites::GetIconChestKey(type, Atlas()), {}, false);
    ++viewId;
  }
}

void LootPanelBase::DisplayRandomItem(const CoreLogic::Items::IRandomItemData& randomItemData,
                                      IntRange amount, bool isBig, int& viewId) {
  // No zero test here, unlike the currencies: a zero amount still produces a tile and uses a slot.
  SetPrizeView(viewId, GetFrameRandomItem(randomItemData), GetBackgroundRandomItem(randomItemData),
               Sprites::GetIconRandomItem(randomItemData, Atlas()), GenerateRangeDescription(amount), isBig);
  ++viewId;
}

void LootPanelBase::DisplayRandomItems(const std::vector<std::pair<RandomItemPtr, IntRange>>& randomItems,
                                       bool isBig, int& viewId) {
  // Null entries are passed over without using a slot.
  for (const auto& [data, amount] : randomItems)
    if (data) DisplayRandomItem(*data, amount, isBig, viewId);
}

void LootPanelBase::DisplayRandomEquipment(
    const OrderedMap<RandomItemPtr, std::vector<EquipmentPtr>>& randomEquipments, int& viewId) {
  if (randomEquipments.empty()) return;
  // Either the items themselves are shown or one tile per random item with the number of items it
  // gave, such as "x3" for three.
  if (showNestedRandomItems) {
    // Joined into one list first, so that the priority order runs across all groups and not within
    // each.
    std::vector<EquipmentPtr> all;
    for (const auto& [data, items] : randomEquipments) all.insert(all.end(), items.begin(), items.end());
    DisplayEquipment(all, viewId);
    return;
  }
  std::vector<std::pair<RandomItemPtr, IntRange>> counts;
  for (const auto& [data, items] : randomEquipments)
    counts.emplace_back(data, ToRange(static_cast<int64_t>(items.size())));
  DisplayRandomItems(counts, false, viewId);
}

void LootPanelBase::DisplayRandomMaterials(const OrderedMap<RandomItemPtr, MaterialCounts>& randomMaterials,
                                           int& viewId) {
  if (randomMaterials.empty()) return;
  if (showNestedRandomItems) {
    // Counts of the same material from different groups are added: 3 from one and 4 from another
    // make one tile of 7.
    MaterialCounts merged;
    for (const auto& [data, materials] : randomMaterials)
      for (const auto& [material, count] : materials) merged[material] += count;
    DisplayMaterials(merged, viewId);
    return;
  }
  std::vector<std::pair<RandomItemPtr, IntRange>> counts;
  for (const auto& [data, materials] : randomMaterials) {
    // Summed in 64 bits, so that a large total reaches ToRange whole and is clamped there instead
    // of overflowing.
    int64_t sum = 0;
    for (const auto& [material, count] : materials) sum += count;
    counts.emplace_back(data, ToRange(sum));
  }
  // Shown big, as single materials are, while the random equipment above uses small tiles.
  DisplayRandomItems(counts, true, viewId);
}

void LootPanelBase::UpdateSeparator() {
  // An empty template path means the panel has no separators.
  if (separatorTemplate.empty()) return;
  for (Engine::Ui::Element* separator : separators_) separator->SetActive(false);
  // Counts active tiles, so the fill must be finished before this runs.
  int shown = 0;
  for (const LootView* view : lootViews_)
    if (view->Owner().ActiveSelf()) ++shown;
  // Separators go to the odd child positions between tiles: 4 tiles get three, at 1, 3 and 5.
  // Placing them in rising order matters, as each insertion shifts the children behind it. With 0
  // or 1 tile there is none.
  for (int i = 0; i + 1 < shown; ++i) SetSeparator(i, 2 * i + 1);
}

void LootPanelBase::SetSeparator(int viewId, int siblingIndex) {
  Engine::Ui::Element* separator = nullptr;
  // Reuses separators by index as SetView does tiles. UpdateSeparator counts up from 0, so a new
  // one lands at its own index; a negative `viewId` is not expected.
  if (static_cast<size_t>(viewId) < separators_.size()) {
    separator = separators_[static_cast<size_t>(viewId)];
  } else {
    Engine::Ui::Element* prototype = ElementAt(Owner(), separatorTemplate);
    Engine::Ui::Element* content = Content();
    if (prototype == nullptr || content == nullptr) return;
    separator = &content->Adopt(prototype->Clone());
    separators_.push_back(separator);
  }
  separator->SetActive(true);
  separator->SetSiblingIndex(siblingIndex);
}

// This and the getters below look sprites up through Atlas(), so they can be called without
// resources too.
const std::string& LootPanelBase::GetBackgroundItem(const CoreLogic::Items::IInventoryItemData& data) {
  return Sprites::GetBackgroundItem(data, Atlas());
}
const std::string& LootPanelBase::GetFrameItem(const CoreLogic::Items::IInventoryItemData& data) {
  return Sprites::GetFrameItem(data, Atlas());
}
// DisplayHero uses this background and the frame below as well, so a change to either also
// restyles hero tiles.
const std::string& LootPanelBase::GetBackgroundCurrency() {
  return Sprites::GetBackgroundCurrency(Atlas());
}
const std::string& LootPanelBase::GetFrameCurrency() {
  return Sprites::GetFrameCurrency(Atlas());
}
const std::string& LootPanelBase::GetBackgroundEnergy() {
  return Sprites::GetBackgroundEnergy(Atlas());
}
const std::string& LootPanelBase::GetFrameEnergy() {
  return Sprites::GetFrameEnergy(Atlas());
}
const std::string& LootPanelBase::GetBackgroundFreeResurrection() {
  return Sprites::GetBackgroundFreeResurrection(Atlas());
}
const std::string& LootPanelBase::GetFrameFreeResurrection() {
  return Sprites::GetFrameFreeResurrection(Atlas());
}
const std::string& LootPanelBase::GetBackgroundChestKey() {
  return Sprites::GetBackgroundChestKey(Atlas());
}
const std::string& LootPanelBase::GetFrameChestKey() {
  return Sprites::GetFrameChestKey(Atlas());
}
// Read once per tile by DisplayPremiumChestKey; other keys use the plain chest key pair above.
const std::string& LootPanelBase::GetBackgroundPremiumChestKey() {
  return Sprites::GetBackgroundPremiumChestKey(Atlas());
}
const std::string& LootPanelBase::GetFramePremiumChestKey() {
  return Sprites::GetFramePremiumChestKey(Atlas());
}
const std::string& LootPanelBase::GetBackgroundRandomItem(const CoreLogic::Items::IRandomItemData& data) {
  return Sprites::GetBackgroundRandomItem(data, Atlas());
}
const std::string& LootPanelBase::GetFrameRandomItem(const CoreLogic::Items::IRandomItemData& data) {
  return Sprites::GetFrameRandomItem(data, Atlas());
}

}  // namespace TW::RH::ScenicLogic::Windows
