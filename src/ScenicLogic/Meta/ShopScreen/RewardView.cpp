/*
 * Fills reward cards with sprites and translated text, reveals them, and spreads a bundle of
 * prizes over a reusable pool of cards cloned from one template. RewardPanel::Set deactivates the
 * pool, then passes each prize to SetView, which either raises the count of a matching active card
 * or fills the card at the next index. Filling leaves a card's moving part hidden, so one of the
 * panel's Show overloads has to follow Set before the prizes can be seen. Cards stay in the pool
 * between bundles, which is why filling resets their count and reveal state.
 */
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"

#include <algorithm>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"
#include "ScenicLogic/Windows/LootPanelBase.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

namespace Sprites = Meta::UI::Screens::InventoryScreen::ItemSlotExtensions;
using CoreLogic::Equipment::Rarity;
using Engine::Tween::TimeKind;
using TW::RH::Common::Vector2;

namespace {

// Without a manager the key itself becomes the visible text, so cards can be filled before
// localization is available.
std::string Translate(const Localization::LocalizationManager* localization, const std::string& key) {
  return localization ? localization->GetTranslation(key) : key;
}

}  // namespace

// ---- RewardViewBase -------------------------------------------------------------------------------

Engine::Ui::Element* RewardViewBase::Part(const char* path) const {
  return Owner().Find(path);
}

// A missing part is skipped, so a card layout may leave out optional parts such as the shine.
void RewardViewBase::SetPartActive(const char* path, bool active) const {
  if (Engine::Ui::Element* part = Part(path)) part->SetActive(active);
}

void RewardViewBase::Set(const std::string& frame, const std::string& background, const std::string& icon,
                         const std::string& badge, const std::string& description, const std::string& label,
                         Engine::Ui::Color nameColor, int32_t count,
                         const Localization::LocalizationManager* localization) {
  currentCount_ = count;
  // Kept in the card because RefreshCountText needs the same font later, when no localization
  // manager is passed in. It must be set before the call at the end of this method.
  font_ = localization ? localization->CurrentFontName() : std::string();
  // The placeholder stands in for the item when there is no icon sprite.
  SetPartActive("unknown", icon.empty());
  // A picture without a sprite is left out rather than drawn as a plain square.
  const auto picture = [this](const char* path, const std::string& sprite) {
    Engine::Ui::Element* part = Part(path);
    auto* image = part ? part->Get<Engine::Ui::Image>() : nullptr;
    Meta::UI::Screens::InventoryScreen::ItemSlotBase::SetSprtieToImage(image, sprite);
    return image;
  };
  picture("panel/background", background);
  picture("panel/frame", frame);
  if (auto* image = picture("panel/icon", icon)) image->SetPreserveAspect(true);
  picture("panel/badge", badge);
  if (Engine::Ui::Element* part = Part("panel/description"))
    if (auto* text = part->Get<Engine::Ui::Text>()) {
      text->SetFont(font_);
      text->SetValue(description);
    }
  if (Engine::Ui::Element* part = Part("panel/name"))
    if (auto* text = part->Get<Engine::Ui::Text>()) {
      text->SetFont(font_);
      text->SetValue(label);
      text->SetColor(nameColor);
    }
  RefreshCountText(count);
}

void RewardViewBase::Set(const CoreLogic::Items::IInventoryItemData& item,
                         GameResources::AtlasSpritesResource& atlas,
                         const Localization::LocalizationManager* localization) {
  Set(Sprites::GetFrameItem(item, atlas), Sprites::GetBackgroundItem(item, atlas),
      Sprites::GetIconItem(item, atlas), Sprites::GetBadgeItem(item, atlas),
      Translate(localization, item.Description()), Translate(localization, item.Name()), Engine::Ui::kWhite,
      1, localization);
}

// The new count is stored by RefreshCountText, so repeated calls add up: a card at 1 goes to 2 and
// shows "x2", then "x3".
void RewardViewBase::IncrementCount() {
  RefreshCountText(currentCount_ + 1);
}

void RewardViewBase::RefreshCountText(int32_t count) {
  // Stored before the part is looked up, so the count stays right even on a card without a count
  // text.
  currentCount_ = count;
  Engine::Ui::Element* part = Part("panel/count");
  if (part == nullptr) return;
  // A single item shows no number: at 1 or below the part is hidden and its text emptied.
  part->SetActive(count > 1);
  if (auto* text = part->Get<Engine::Ui::Text>()) {
    text->SetFont(font_);
    text->SetValue(count > 1 ? "x" + std::to_string(count) : std::string());
  }
}

// ---- RewardView -----------------------------------------------------------------------------------

RewardView::~RewardView() {
  // The completion callback captures this card, so the sequence must not outlive it.
  sequence_.Kill(true);
}

// Prepares the card for a reveal. The id and rarity stored here are what RewardPanel::SetView
// compares to recognise a repeated prize. The count restarts at 1, so a reused card does not carry
// over the number from an earlier bundle.
void RewardView::Set(const std::string& frame, const std::string& background, const std::string& icon,
                     const std::string& badge, const std::string& description, const std::string& label,
                     Engine::Ui::Color nameColor, std::string id, CoreLogic::Equipment::Rarity rarity,
                     const Localization::LocalizationManager* localization) {
  ID = std::move(id);
  Rarity = rarity;
  RewardViewBase::Set(frame, background, icon, badge, description, label, nameColor, 1, localization);
  // Must come after the base call, which fills the name text; the reveal switches the name on
  // again.
  SetPartActive("panel/name", false);
  SetActiveVisual(false);
  revealed_ = false;
}

void RewardView::SetActive(bool active) {
  Owner().SetActive(active);
  // The name is hidden on deactivation but not restored on activation; showing it is left to the
  // Show overloads.
  if (!active) SetPartActive("panel/name", false);
}

void RewardView::SetActiveVisual(bool active) const {
  SetPartActive("panel", active);
}

// Switches on the placeholder alone and leaves the other parts as they are.
void RewardView::SetDefaultView() const {
  SetPartActive("unknown", true);
}

void RewardView::Show(bool showShine) {
  SetPartActive("shine", showShine);
  SetPartActive("panel/name", true);
  // The animated reveal hides the count, so it is worked out again here instead of being switched
  // on for every card.
  SetPartActive("panel/count", currentCount_ > 1);
  SetPartActive("unknown", false);
  SetActiveVisual(true);
  revealed_ = true;
}

// Animated reveal. The panel flies with the placeholder showing and with shine, name and count
// hidden; the completion callback swaps them over. IsRevealed stays false until that callback
// runs.
void RewardView::Show(Engine::Tween::TweenManager& tweens, Vector2 startWorld, float startScale, float delay,
                      float duration) {
  SetPartActive("shine", false);
  SetPartActive("panel/name", false);
  SetPartActive("panel/count", false);
  SetActiveVisual(true);
  SetPartActive("unknown", true);
  revealed_ = false;
  Engine::Ui::Element* panel = Part("panel");
  if (panel == nullptr) return;
  // The anchored position that puts the panel's pivot on the start point.
  if (const Engine::Ui::Element* parent = panel->Parent()) {
    const Vector2 local = parent->WorldToLocal(startWorld);
    // The difference between local and anchored position is the constant offset of the anchor in
    // the parent. If the start is at x 100, the local position 30 and the anchored one 10, the
    // offset is 20 and the panel is placed at anchored 80, which is local 100.
    panel->SetAnchoredPosition(local - (panel->LocalPosition() - panel->AnchoredPosition()));
  }
  panel->SetLocalScale(Vector3(startScale));
  sequence_.Kill(true);
  sequence_ = tweens.CreateSequence();
  // A negative delay would put the tweens before the start of the sequence, so it counts as 0.
  const double at = std::max(delay, 0.0f);
  // The flight ends at anchored position zero, so a card's layout has to have its panel resting
  // there.
  sequence_.Insert(at, Engine::Ui::AnchorMove(tweens, *panel, Vector2(0.0f), duration));
  sequence_.Insert(at, Engine::Ui::Scale(tweens, *panel, 1.0f, duration));
  // The overshoot follows the flight. With a delay of 0.2 and a duration of 0.5, the panel flies
  // until 0.7, swells to 1.2 until 0.85 and is back at full size at 0.95.
  sequence_.Insert(at + duration, Engine::Ui::Scale(tweens, *panel, 1.2f, 0.15));
  sequence_.Insert(at + duration + 0.15, Engine::Ui::Scale(tweens, *panel, 1.0f, 0.1));
  sequence_.OnComplete([this] {
    SetPartActive("unknown", false);
    SetPartActive("shine", true);
    SetPartActive("panel/name", true);
    // Reads the count when the flight ends, so an increment made during the flight is included.
    SetPartActive("panel/count", currentCount_ > 1);
    revealed_ = true;
  });
  // Tied to the owner's life token because the tweens and the callback work on that element's
  // parts. Real time keeps the reveal independent of game time.
  sequence_.SetTarget(Owner().LifeToken()).SetUpdate(TimeKind::Real);
}

// ---- RewardPanel ----------------------------------------------------------------------------------

RewardPanel::RewardPanel(Engine::Ui::Element& content, Engine::Ui::Element& cardTemplate)
    : content_(&content), template_(&cardTemplate) {
  template_->SetActive(false);
}

void RewardPanel::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas,
                         std::shared_ptr<Localization::LocalizationManager> localization) {
  // A null atlas is replaced by a default-constructed one because SetItem dereferences the pointer
  // unchecked. Localization may stay null, since Translate falls back to the keys.
  resources_ = atlas ? std::move(atlas) : std::make_shared<GameResources::AtlasSpritesResource>();
  localization_ = std::move(localization);
}

int32_t RewardPanel::GetPriority(CoreLogic::Equipment::EquipmentType type) {
  // Shares the loot panel's ranking, so a change there also reorders these cards.
  return ScenicLogic::Windows::LootPanelBase::GetPriority(type);
}

Engine::Ui::Color RewardPanel::TextColor(Rarity rarity) {
  switch (rarity) {
    case Rarity::Uncommon:
      return {0.45f, 0.85f, 0.45f, 1.0f};
    case Rarity::Rare:
      return {0.45f, 0.7f, 1.0f, 1.0f};
    case Rarity::Epic:
    case Rarity::EnchantedEpic:
      return {0.8f, 0.5f, 1.0f, 1.0f};
    case Rarity::Legendary:
    case Rarity::EnchantedLegendary:
      return {1.0f, 0.75f, 0.3f, 1.0f};
    // Common and any rarity without a case of its own get white, the colour SetItem also uses for
    // items that are not equipment.
    default:
      return Engine::Ui::kWhite;
  }
}

// Keeps pool order, which is also the order in which SetView assigned the cards, so reveals run in
// layout order.
std::vector<RewardView*> RewardPanel::ActiveCards() const {
  std::vector<RewardView*> cards;
  for (RewardView* card : lootViews_)
    if (card->Owner().ActiveSelf()) cards.push_back(card);
  return cards;
}

int32_t RewardPanel::SetView(int32_t index, const std::string& frame, const std::string& background,
                             const std::string& icon, const std::string& badge,
                             const std::string& description, const std::string& label,
                             Engine::Ui::Color color, const std::string& id, Rarity rarity) {
  for (RewardView* card : lootViews_) {
    // Inactive cards are skipped because they still hold the id and rarity of an earlier bundle.
    // Rarity is part of the match, so the same item in two rarities takes two cards, while two
    // equal pieces share one card marked "x2".
    if (!card->Owner().ActiveSelf() || card->ID != id || card->Rarity != rarity) continue;
    card->IncrementCount();
    return 0;
  }
  RewardView* card = nullptr;
  // The index counts cards used by this bundle, not pool size: with three pooled cards, indexes 0
  // to 2 reuse them and 3 clones a new one.
  if (index < static_cast<int32_t>(lootViews_.size())) {
    card = lootViews_[static_cast<size_t>(index)];
  } else {
    Engine::Ui::Element& made = content_->Adopt(template_->Clone());
    made.SetName("Card" + std::to_string(lootViews_.size()));
    card = made.Get<RewardView>();
    // Returning 0 keeps the index in place when the template carries no RewardView widget.
    if (card == nullptr) return 0;
    // The pool holds plain pointers; the elements belong to the content element, hence its need to
    // outlive the panel.
    lootViews_.push_back(card);
  }
  card->Set(frame, background, icon, badge, description, label, color, id, rarity, localization_.get());
  // Needed for reused cards too, since Set has deactivated the whole pool.
  card->SetActive(true);
  return 1;
}

void RewardPanel::SetItem(const CoreLogic::Items::IInventoryItemData& item, int32_t count) {
  const auto* equipment = dynamic_cast<const CoreLogic::Equipment::EquipmentData*>(&item);
  std::string name;
  std::string description;
  Engine::Ui::Color color = Engine::Ui::kWhite;
  const Rarity rarity = equipment ? equipment->Rarity : Rarity::Common;
  // Only equipment gets a name, with the translated rarity on the first line and the item name on
  // the second. Other items keep an empty name and white.
  if (equipment) {
    name = Translate(localization_.get(),
                     std::string(Localization::LocalizationKeys::Meta::Inventory::RarityKey(rarity))) +
           "\n" + Translate(localization_.get(), item.Name());
    description = Translate(localization_.get(), item.Description());
    color = TextColor(rarity);
  }
  // From two up, the amount takes the place of the description. Equipment is passed with a count
  // of 1, so it keeps its own text.
  if (count >= 2) description = "x" + std::to_string(count);
  GameResources::AtlasSpritesResource& atlas = *resources_;
  const int32_t used =
      SetView(viewId_, Sprites::GetFrameItem(item, atlas), Sprites::GetBackgroundItem(item, atlas),
              Sprites::GetIconItem(item, atlas), Sprites::GetBadgeItem(item, atlas), description, name, color,
              item.ID(), rarity);
  // Advances only when a card was taken, so a merged prize leaves no gap in the layout.
  viewId_ += used;
}

void RewardPanel::Set(const CoreLogic::Rewards::RewardItems& bundle) {
  // Lets a bundle be laid out even if Inject was never called.
  if (!resources_) resources_ = std::make_shared<GameResources::AtlasSpritesResource>();
  // Clears the previous bundle first; otherwise SetView could match its cards and ActiveCards
  // would still return them.
  for (RewardView* card : lootViews_) {
    card->SetActive(false);
    card->SetActiveVisual(false);
  }
  viewId_ = 0;
  if (bundle.SoftCurrency > 0) {
    GameResources::AtlasSpritesResource& atlas = *resources_;
    // The amount goes into the description, so 250 shows as "+250", and the name stays empty.
    viewId_ +=
        SetView(viewId_, Sprites::GetFrameCurrency(atlas), Sprites::GetBackgroundCurrency(atlas),
                Sprites::GetIconSoftCurrency(atlas), std::string(), "+" + std::to_string(bundle.SoftCurrency),
                std::string(), Engine::Ui::kWhite, "Soft", Rarity::Common);
  }
  // The prizes drawn from random items are credited like the others, so they get their cards too.
  std::vector<std::pair<const CoreLogic::Items::MaterialData*, int32_t>> materials;
  for (const auto& [material, count] : bundle.Materials)
    if (material) materials.emplace_back(material.get(), count);
  for (const auto& [random, drawn] : bundle.RandomMaterials)
    for (const auto& [material, count] : drawn)
      if (material) materials.emplace_back(material.get(), count);
  // The sort is stable, so materials of equal priority keep the order in which they were
  // collected: fixed ones before drawn ones.
  std::stable_sort(materials.begin(), materials.end(), [](const auto& a, const auto& b) {
    return GetPriority(a.first->Target) < GetPriority(b.first->Target);
  });
  for (const auto& [material, count] : materials) SetItem(*material, count);
  // Collected and sorted apart from the materials, so equipment follows them whatever its
  // priority. The plain pointers are used only during this call, while the bundle keeps the items
  // alive.
  std::vector<const CoreLogic::Equipment::EquipmentData*> equipment;
  for (const auto& item : bundle.Equipment)
    if (item) equipment.push_back(item.get());
  for (const auto& [random, drawn] : bundle.RandomEquipment)
    for (const auto& item : drawn)
      if (item) equipment.push_back(item.get());
  std::stable_sort(equipment.begin(), equipment.end(), [](const auto* a, const auto* b) {
    return GetPriority(a->Kind()) < GetPriority(b->Kind());
  });
  for (const auto* item : equipment) SetItem(*item, 1);
}

void RewardPanel::Show(Engine::Tween::TweenManager& tweens, Vector2 startWorld, float startScale, float delay,
                       float duration) {
  int32_t i = 0;
  // The counter runs over active cards only, so pooled leftovers cause no pause: a delay of 0.1
  // starts the cards at 0, 0.1 and 0.2.
  for (RewardView* card : ActiveCards())
    card->Show(tweens, startWorld, startScale, delay * static_cast<float>(i++), duration);
}

void RewardPanel::Show(bool showShine) {
  for (RewardView* card : ActiveCards()) card->Show(showShine);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
