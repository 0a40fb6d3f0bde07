/*
 * Shows the result of a fusion: the new item, the old definition it came from and a list of what
 * changed, revealed by one timed sequence. Inject prepares the view and leaves it hidden. Show
 * then activates it, lets SetView fill the slots from ChangeLines, and starts PlayAnimation, which
 * animates only the lines SetView filled. The event system is blocked when the animation starts,
 * and playing_ records that an unblock is still owed. Completion, Hide and the destructor each
 * settle that debt.
 */
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "Common/Json/JsonIo.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using CoreLogic::Equipment::EquipmentData;
using CoreLogic::Stats::Stat;
using Engine::Tween::TimeKind;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;
using UI::Screens::InventoryScreen::StatInfoSlot;

namespace {

// Without a localization manager the key itself is shown, so callers need no null check of their
// own.
std::string Translate(const Localization::LocalizationManager* localization, std::string_view key) {
  return localization ? localization->GetTranslation(key) : std::string(key);
}

// The item's stats in the order its definition lists them.
std::vector<Stat> StatOrder(const EquipmentData& data) {
  std::vector<Stat> order;
  const auto& values = data.Stats();
  // Names are matched to the enum without regard to case, and a name that matches no Stat is
  // skipped.
  for (const auto& [name, text] : data.statTexts_) {
    for (const auto& entry : TW::RH::Common::kEnumNames<Stat>) {
      if (!Json::EqualsIgnoreCase(entry.name, name)) continue;
      // A stat must have a value in the definition and is listed once, at its first mention, even
      // if two texts name it.
      if (values.contains(entry.value) && std::find(order.begin(), order.end(), entry.value) == order.end())
        order.push_back(entry.value);
      break;
    }
  }
  return order;
}

Engine::Ui::CanvasGroup* GroupAt(const Engine::Ui::Element& owner, const std::string& path) {
  return WidgetAt<Engine::Ui::CanvasGroup>(owner, path);
}

}  // namespace

// ---- FusionSuccessSlot ---------------------------------------------------------------------------

void FusionSuccessSlot::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ItemSlotBase::InjectServices(provider);
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
}

void FusionSuccessSlot::Set(const EquipmentItemInfo& item, GameResources::AtlasSpritesResource& atlas) {
  ItemSlotBase::Set(item.Data.get(), atlas);
  // The base slot accepts a missing definition, but the texts need both parts. Without them the
  // labels keep what they showed before.
  if (!item.Data || !item.State) return;
  const Localization::LocalizationManager* localization = localizationManager_.get();
  const std::string font = localization ? localization->CurrentFontName() : std::string();
  const auto write = [&](const std::string& path, const std::string& text) {
    if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), path)) {
      label->SetFont(font);
      label->SetValue(text);
    }
  };
  write(textLevel_, Localization::LocalizationManager::Format(Translate(localization, "Item_level_sort"),
                                                              {std::to_string(item.State->Level)}));
  write(textName_, Translate(localization, item.Data->Name()));
  write(
      textRarity_,
      Translate(localization, Localization::LocalizationKeys::Meta::Inventory::RarityKey(item.Data->Rarity)));
}

// A path that resolves to the slot's own element is passed over, because switching that off would
// hide the picture along with the texts.
void FusionSuccessSlot::ShowTexts(bool shown) const {
  for (const std::string* path : {&textLevel_, &textName_, &textRarity_})
    if (Engine::Ui::Element* label = ElementAt(Owner(), *path); label && label != &Owner())
      label->SetActive(shown);
}

// ---- FusionSuccessSmallSlot ----------------------------------------------------------------------

Engine::Ui::Element* FusionSuccessSmallSlot::MovingPanel() const {
  return ElementAt(Owner(), movingPanel_);
}

// ---- FusionSuccessView ---------------------------------------------------------------------------

FusionSuccessView::~FusionSuccessView() {
  // The sequence's callbacks capture this view, so it is stopped before the members go away.
  sequence_.Kill(false);
  // A view taken down in the middle of its sequence must not leave the interface blocked.
  if (playing_ && eventManager_) eventManager_->PushEvent(UnblockEventSystemEvent{});
}

// Slots are looked up by path on each call, and paths that lead to no such widget are left out.
// Positions in the result can therefore differ from positions in smallSlots_.
std::vector<FusionSuccessSmallSlot*> FusionSuccessView::SmallSlots() const {
  std::vector<FusionSuccessSmallSlot*> slots;
  for (const std::string& path : smallSlots_)
    if (auto* slot = WidgetAt<FusionSuccessSmallSlot>(Owner(), path)) slots.push_back(slot);
  return slots;
}

// The order of the paths decides which change line lands in which slot, and later the order in
// which they appear.
std::vector<StatInfoSlot*> FusionSuccessView::StatSlots() const {
  std::vector<StatInfoSlot*> slots;
  for (const std::string& path : statSlots_)
    if (auto* slot = WidgetAt<StatInfoSlot>(Owner(), path)) slots.push_back(slot);
  return slots;
}

void FusionSuccessView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void FusionSuccessView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  // SetView dereferences resources_ without a test, so a missing atlas is replaced by an empty
  // resource. Inject therefore has to run before Show.
  resources_ = atlas ? std::move(atlas) : std::make_shared<GameResources::AtlasSpritesResource>();
  if (auto* slot = WidgetAt<FusionSuccessSlot>(Owner(), succesSlot_))
    Injection::ScenicInjector::Inject(*slot);
  Injection::ScenicInjector::Inject(*this);
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    click_ = button->OnClick().Subscribe([this] { Hide(); });
  Owner().SetActive(false);
}

Vector2 FusionSuccessView::FuseLaboratoryPosition() const {
  const Engine::Ui::Element* laboratory = ElementAt(Owner(), laboratory_);
  // Without a laboratory element the centre of the view itself is used.
  return laboratory ? laboratory->WorldCenter() : Owner().WorldCenter();
}

void FusionSuccessView::Show(const EquipmentItemInfo& newItem, const EquipmentData& oldData) {
  Owner().SetActive(true);
  // The header is laid out after activation and before the sequence scales anything down.
  if (Engine::Ui::Element* header = ElementAt(Owner(), headerRect_)) Engine::Ui::ForceRebuild(*header);
  // SetView goes first because PlayAnimation asks each stat slot whether it is empty to decide
  // which lines to animate.
  SetView(newItem, oldData);
  PlayAnimation();
}

bool FusionSuccessView::IsShown() const {
  return Owner().ActiveSelf();
}

void FusionSuccessView::Hide() {
  sequence_.Kill(false);
  Owner().SetActive(false);
  // Closing in mid-sequence means the completion callback no longer does the unblocking, so it
  // happens here. After a finished sequence playing_ is already false and no second unblock is
  // pushed.
  if (playing_) FinishAnimation();
}

// Both definitions are evaluated at the same level, so a difference comes from the definition and
// not from levelling. Say the old one has stats A, B and C, the new one B, C and D, B is equal in
// both and C rises from 10 to 12. The result is three lines: maximum level, C from 10 to 12, and D
// as a bonus. A, which is lost, gets no line.
std::vector<FusionChangeLine> FusionSuccessView::ChangeLines(
    const CoreLogic::Equipment::EquipmentManager& equipment, const EquipmentData& oldData,
    const EquipmentData& newData, int32_t level, const Localization::LocalizationManager* translate) {
  namespace Keys = Localization::LocalizationKeys::Meta::Inventory;
  std::vector<FusionChangeLine> lines;
  const auto maxLevel = [&](const EquipmentData& data) {
    // The limit depends on kind and rarity. Where no upgrade data exists it is written as 0.
    const auto* upgrade = equipment.GetUpgradeData(data.Kind(), data.Rarity);
    return std::to_string(upgrade ? upgrade->MaxLevel : 0);
  };
  // This line is added unconditionally, so the result is never empty.
  lines.push_back({Translate(translate, "Window_fuse_lvl_max"), maxLevel(oldData), maxLevel(newData)});

  // Starts as all stats of the new definition; the loop strikes out those the old one has too,
  // which leaves the bonuses.
  std::vector<Stat> remaining = StatOrder(newData);
  for (const Stat stat : StatOrder(oldData)) {
    const auto kept = std::find(remaining.begin(), remaining.end(), stat);
    if (kept == remaining.end()) continue;
    // Removed before the comparison below, otherwise an unchanged stat would turn up again as a
    // bonus.
    remaining.erase(kept);
    const float before = equipment.GetStatValue(oldData, stat, level);
    const float after = equipment.GetStatValue(newData, stat, level);
    // Differences under 0.01 count as none: 10 to 10.005 is skipped, 10 to 10.5 is listed.
    if (std::abs(after - before) < 0.01f) continue;
    lines.push_back({Translate(translate, Keys::StatKey(stat)),
                     CoreLogic::Equipment::EquipmentManager::ConvertStatToString(stat, before),
                     CoreLogic::Equipment::EquipmentManager::ConvertStatToString(stat, after)});
  }
  // A bonus has no old value, so the stat's name takes the middle column and its value the last
  // one.
  for (const Stat stat : remaining)
    lines.push_back({Translate(translate, "Window_fuse_bonus"), Translate(translate, Keys::StatKey(stat)),
                     CoreLogic::Equipment::EquipmentManager::ConvertStatToString(
                         stat, equipment.GetStatValue(newData, stat, level))});
  return lines;
}

void FusionSuccessView::SetView(const EquipmentItemInfo& newItem, const EquipmentData& oldData) {
  if (auto* slot = WidgetAt<FusionSuccessSlot>(Owner(), succesSlot_)) slot->Set(newItem, *resources_);
  // The small slots stand for the merged items, so each of them shows the same old definition.
  for (FusionSuccessSmallSlot* slot : SmallSlots()) slot->Set(&oldData, *resources_);
  const std::vector<StatInfoSlot*> slots = StatSlots();
  // All lines are cleared first, so slots beyond the new list stay empty and are not animated.
  for (StatInfoSlot* line : slots) line->Clear();
  if (!equipmentManager_ || !newItem.Data || !newItem.State) return;
  const auto lines =
      ChangeLines(*equipmentManager_, oldData, *newItem.Data, newItem.State->Level, localization_.get());
  // Stops at the shorter of the two lists: with three lines and five slots the last two slots stay
  // empty.
  for (size_t i = 0; i < lines.size() && i < slots.size(); ++i)
    slots[i]->Set(lines[i].header, lines[i].oldValue, lines[i].newValue, localization_.get());
}

void FusionSuccessView::PlayAnimation() {
  // Pushed before anything moves; playing_ is set with it so that Hide or the destructor can undo
  // the block.
  if (eventManager_) eventManager_->PushEvent(BlockEventSystemEvent{});
  playing_ = true;
  // Puts an element at the start of its growth, transparent and at scale zero. The matching end
  // state is what grow animates towards.
  const auto hideGrown = [this](const std::string& path) {
    if (auto* group = GroupAt(Owner(), path)) group->SetAlpha(0.0f);
    if (Engine::Ui::Element* element = ElementAt(Owner(), path)) element->SetLocalScale(Vector3(0.0f));
  };
  hideGrown(header_);
  hideGrown(close_);
  hideGrown(shine_);
  if (auto* laboratory = GroupAt(Owner(), laboratory_)) laboratory->SetAlpha(1.0f);
  auto* slot = WidgetAt<FusionSuccessSlot>(Owner(), succesSlot_);
  if (slot) {
    slot->HideText();
    slot->Owner().SetLocalScale(Vector3(0.0f));
  }
  const std::vector<FusionSuccessSmallSlot*> smallSlots = SmallSlots();
  // An earlier run leaves the small slots faded and their panels shrunk, so they are put back to
  // full size, centred and upright.
  for (FusionSuccessSmallSlot* small : smallSlots) {
    if (auto* group = small->Owner().Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(1.0f);
    if (Engine::Ui::Element* panel = small->MovingPanel()) {
      panel->SetLocalScale(Vector3(1.0f));
      panel->SetAnchoredPosition(Vector2(0.0f));
      panel->SetRotation(0.0f);
    }
  }
  std::vector<Engine::Ui::Element*> lines;
  // Every stat slot is hidden, but only those with content are collected, so empty ones stay
  // invisible.
  for (StatInfoSlot* line : StatSlots()) {
    if (auto* group = line->Owner().Get<Engine::Ui::CanvasGroup>()) group->SetAlpha(0.0f);
    line->Owner().SetLocalScale(Vector3(0.0f));
    if (line->IsNotEmpty()) lines.push_back(&line->Owner());
  }

  // A sequence left from an earlier Show would otherwise go on moving the same elements.
  sequence_.Kill(false);
  if (!tweens_) {
    FinishAnimation();
    return;
  }
  Engine::Tween::TweenManager& tweens = *tweens_;
  sequence_ = tweens.CreateSequence();
  // Fades and scales an element in together, starting at second `at`. An element without a
  // CanvasGroup only scales.
  const auto grow = [&](double at, Engine::Ui::Element& element, double seconds) {
    if (auto* group = element.Get<Engine::Ui::CanvasGroup>())
      sequence_.Insert(at, Engine::Ui::Fade(tweens, *group, 1.0f, seconds));
    sequence_.Insert(at, Engine::Ui::Scale(tweens, element, 1.0f, seconds));
  };
  for (FusionSuccessSmallSlot* small : smallSlots) {
    Engine::Ui::Element* panel = small->MovingPanel();
    if (panel == nullptr) continue;
    // For the first second the panel shakes about the z axis only; the vector form is there
    // because Shake works on three components. The lambdas hold a raw panel pointer, so the tween
    // is tied to the panel's life token.
    sequence_.Insert(0.0, tweens
                              .Shake([panel] { return Vector3(0.0f, 0.0f, panel->Rotation()); },
                                     [panel](const Vector3& v) { panel->SetRotation(v.z); }, 1.0,
                                     Vector3(0.0f, 0.0f, 10.0f), 10, 90.0f, true)
                              .SetTarget(panel->LifeToken()));
    // The slot fades while its panel shrinks, both from 1.0 to 1.5, so the old items are gone when
    // the new one starts to grow.
    if (auto* group = small->Owner().Get<Engine::Ui::CanvasGroup>())
      sequence_.Insert(1.0, Engine::Ui::Fade(tweens, *group, 0.0f, 0.5));
    sequence_.Insert(1.0, Engine::Ui::Scale(tweens, *panel, 0.0f, 0.5));
  }
  if (slot) {
    // The new item overshoots to 1.2 between 1.5 and 1.9 and settles at 1.0 by 2.0. The second
    // tween begins exactly where the first ends.
    sequence_.Insert(1.5, Engine::Ui::Scale(tweens, slot->Owner(), 1.2f, 0.4));
    sequence_.Insert(1.9, Engine::Ui::Scale(tweens, slot->Owner(), 1.0f, 0.1));
  }
  if (auto* laboratory = GroupAt(Owner(), laboratory_))
    sequence_.Insert(3.0, Engine::Ui::Fade(tweens, *laboratory, 0.0f, 0.5));
  // The texts appear once the laboratory's fade from 3.0 to 3.5 is over. The slot is looked up
  // again here, so no pointer from the start of the sequence has to stay valid.
  sequence_.InsertCallback(3.5, [this] {
    if (auto* shown = WidgetAt<FusionSuccessSlot>(Owner(), succesSlot_)) shown->ShowText();
  });
  if (Engine::Ui::Element* shine = ElementAt(Owner(), shine_)) grow(3.0, *shine, 0.5);
  if (Engine::Ui::Element* header = ElementAt(Owner(), header_)) grow(3.5, *header, 0.25);
  // Line k starts k steps after kLinesStart, so the third one waits two steps.
  for (size_t k = 0; k < lines.size(); ++k)
    grow(kLinesStart + kLineStep * static_cast<double>(k), *lines[k], 0.5);
  // The close button takes the place after the last line: three lines put it at three steps, and
  // no lines put it right at kLinesStart.
  if (Engine::Ui::Element* close = ElementAt(Owner(), close_))
    grow(kLinesStart + kLineStep * static_cast<double>(lines.size()), *close, 0.25);
  sequence_.OnComplete([this] { FinishAnimation(); });
  // Real time keeps the sequence running while game time stands still.
  sequence_.SetUpdate(TimeKind::Real);
}

// Reached on completion, from Hide in mid-sequence, and directly from PlayAnimation when there is
// no tween manager to complete anything. The flag is cleared first, so the destructor does not
// push another unblock.
void FusionSuccessView::FinishAnimation() {
  playing_ = false;
  if (eventManager_) eventManager_->PushEvent(UnblockEventSystemEvent{});
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
