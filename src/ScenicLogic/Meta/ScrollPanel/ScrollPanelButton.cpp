/*
 * Draws the buttons of the bottom bar from one number, the degree of selection, and turns their
 * clicks into screen requests on the bus. Setting the degree changes nothing on screen until
 * Repaint, Init or a click applies it to the icon and title. Each derived button supplies the
 * preset its request carries. The shop polls its badge count on a timer, while inventory and
 * talents refresh theirs when a connected manager signals a change.
 */
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {

using Json::ValueOr;

void ScrollPanelButton::OnAttached() {
  // Before any other listener of the same button: the request comes first.
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

Engine::Ui::Element* ScrollPanelButton::At(const std::string& path) const {
  // An empty path stands for a part the template doesn't have, so callers treat null as normal and
  // skip it.
  return path.empty() ? nullptr : Owner().Find(path);
}

Engine::Ui::Element& ScrollPanelButton::RectTransform() const {
  Engine::Ui::Element* root = At(rootTransform_);
  // Falling back to the button's own element means there is always a size to measure.
  return root != nullptr ? *root : Owner();
}

void ScrollPanelButton::SetBeingSelectedNormalized(float degree) {
  // Out-of-range input is clamped, so 1.3 is stored as 1 and the icon can't rise past the top
  // edge.
  degree_ = std::clamp(degree, 0.0f, 1.0f);
}

void ScrollPanelButton::Init() {
  // Guards only the base part: a derived Init still refreshes its badge on each call.
  if (initialized_) return;
  RefreshIcon();
  RefreshTitle();
  ToggleInteractable(true);
  initialized_ = true;
}

void ScrollPanelButton::SetLocked(bool locked) {
  locked_ = locked;
  // Locking turns the button off at once, but unlocking only clears the flag; it stays off until
  // ToggleInteractable(true) is called.
  if (locked_) ToggleInteractable(false);
}

void ScrollPanelButton::ToggleInteractable(bool on) {
  // The lock wins over the caller, so Init can ask for `true` without opening a locked button.
  if (auto* button = Owner().Get<Engine::Ui::Button>()) button->SetInteractable(on && !locked_);
}

void ScrollPanelButton::Repaint() {
  RefreshIcon();
  RefreshTitle();
}

void ScrollPanelButton::RefreshIcon() {
  // From the cell's centre (degree 0) to the midpoint of its top edge (degree 1), in the cell's space.
  const float height = RectTransform().Size().y;
  // For a cell 200 high, degree 0.5 gives an offset of 50 and a scale of 1.1, and degree 1 gives
  // 100 and 1.2.
  const TW::RH::Common::Vector2 position{0.0f, height / 2.0f * degree_};
  const Vector3 scale(1.0f + 0.2f * degree_);
  for (const std::string* path : {&icon_, &shine_, &buttonTransform_}) {
    Engine::Ui::Element* element = At(*path);
    if (element == nullptr) continue;
    // Both anchors sit at the centre so that the position below counts from there, whatever the
    // template had set.
    element->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    element->SetAnchoredPosition(position);
    // The loop holds the members' own addresses, so comparing pointers identifies the button
    // transform, which moves with the icon but keeps its scale.
    if (path != &buttonTransform_) element->SetLocalScale(scale);
  }
}

void ScrollPanelButton::RefreshTitle() {
  if (Engine::Ui::Element* label = At(label_)) {
    // The title grows with the degree, from nothing to full size, and is inactive at exactly 0.
    label->SetLocalScale(Vector3(degree_));
    label->SetActive(degree_ > 0.0f);
  }
  if (Engine::Ui::Element* shine = At(shine_)) shine->SetActive(degree_ > 0.0f);
}

void ScrollPanelButton::OnClick() {
  if (!mayInteract_ || locked_) return;
  RefreshIcon();
  RefreshTitle();
  if (raisesScreenRequest_) ChangeScreenViaEvent();
}

void ScrollPanelButton::ChangeScreenViaEvent() {
  // The event carries a pointer, so GenerateScreenData must return an object that outlives this
  // call, never a local one; the overrides here return their class's Default().
  if (bus_) bus_->PushEvent(Meta_ScreenRequestedEvent{&GenerateScreenData()});
}

const IMetaScreenData& ShopButton::GenerateScreenData() const {
  return ShopMetaScreenData::Default();
}

void ShopButton::Init() {
  ScrollPanelButton::Init();
  UpdateBadge();
}

void ShopButton::SetPackCount(std::function<int32_t()> count) {
  packCount_ = std::move(count);
  // The badge is refreshed right away, so the wait for the next poll starts over.
  sinceRefresh_ = 0.0f;
  UpdateBadge();
}

void ShopButton::Tick(float seconds) {
  sinceRefresh_ += seconds;
  if (sinceRefresh_ < kRefreshSeconds) return;
  // Takes off whole periods and keeps the remainder: a tick that brings the total to 2.5 periods
  // refreshes once and carries half a period on.
  sinceRefresh_ -= kRefreshSeconds * static_cast<float>(static_cast<int>(sinceRefresh_ / kRefreshSeconds));
  UpdateBadge();
}

void ShopButton::UpdateBadge() {
  // With no count source the badge reads as 0 and its panel is hidden.
  const int32_t count = packCount_ ? packCount_() : 0;
  if (Engine::Ui::Element* panel = panelNotification_.empty() ? nullptr : Owner().Find(panelNotification_))
    panel->SetActive(count > 0);
  if (Engine::Ui::Element* text = textNotification_.empty() ? nullptr : Owner().Find(textNotification_))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(std::to_string(count));
}

namespace {

void ShowAt(const Engine::Ui::Element& owner, const std::string& path, bool on) {
  if (Engine::Ui::Element* element = path.empty() ? nullptr : owner.Find(path)) element->SetActive(on);
}

template <ScreenType Screen>
const IMetaScreenData& PresetOf() {
  if constexpr (Screen == ScreenType::Main) {
    return MainMetaScreenData::Default();
  } else {
    return DummyMetaScreenData::Default();
  }
}

}  // namespace

// --- InventoryButton ---

const IMetaScreenData& InventoryButton::GenerateScreenData() const {
  return InventoryMetaScreenData::Default();
}

void InventoryButton::Init() {
  ScrollPanelButton::Init();
  UpdateBadge();
}

void InventoryButton::InjectBadge(std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventory,
                                  std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment,
                                  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency) {
  inventory_ = std::move(inventory);
  equipment_ = std::move(equipment);
  // Drops the connections of an earlier call first, so injecting again doesn't pile up refreshes
  // from the old managers.
  changes_.clear();
  const auto refresh = [this] { UpdateBadge(); };
  if (equipment_)
    changes_.push_back(equipment_->ItemUpgraded.Connect([this](const auto&) { UpdateBadge(); }));
  // The currency manager isn't kept: its signal only prompts a recount, which reads the inventory
  // and equipment.
  if (currency) changes_.push_back(currency->CurrencyAmountChanged().Connect(refresh));
  if (inventory_) {
    changes_.push_back(inventory_->OnItemsAdd.Connect(refresh));
    changes_.push_back(inventory_->OnItemsRemove.Connect(refresh));
  }
  UpdateBadge();
}

int32_t InventoryButton::UpgradableCount(const CoreLogic::Inventory::InventoryManager& inventory,
                                         const CoreLogic::Equipment::EquipmentManager& equipment) {
  const auto& items = inventory.GetEquipment();
  // Counts the items that meet all of the equipment manager's conditions: if 2 of 5 do, the badge
  // shows 2.
  return static_cast<int32_t>(std::count_if(items.begin(), items.end(),
                                            [&](const auto& item) { return equipment.ConditionAll(item); }));
}

void InventoryButton::UpdateBadge() {
  // Both managers are needed to count; with either one absent the result is 0 and the badge hides.
  const int32_t count = inventory_ && equipment_ ? UpgradableCount(*inventory_, *equipment_) : 0;
  ShowAt(Owner(), notificationObject_, count > 0);
  if (Engine::Ui::Element* text = notificationText_.empty() ? nullptr : Owner().Find(notificationText_))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(std::to_string(count));
}

// --- TalentsButton ---

const IMetaScreenData& TalentsButton::GenerateScreenData() const {
  return TalentsMetaScreenData::Default();
}

void TalentsButton::Init() {
  ScrollPanelButton::Init();
  // Before its managers are known the badge stays hidden until the first refresh.
  if (talents_) UpdateBadge();
}

void TalentsButton::InjectBadge(std::shared_ptr<CoreLogic::Talents::TalentManager> talents,
                                std::shared_ptr<CoreLogic::Account::AccountManager> account,
                                std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency) {
  talents_ = std::move(talents);
  changes_.clear();
  const auto refresh = [this] { UpdateBadge(); };
  if (account) changes_.push_back(account->OnLevelChanged().Connect([this](int32_t) { UpdateBadge(); }));
  if (currency) changes_.push_back(currency->CurrencyAmountChanged().Connect(refresh));
  if (talents_) changes_.push_back(talents_->OnTalentUpgraded().Connect([this](auto) { UpdateBadge(); }));
  UpdateBadge();
}

bool TalentsButton::CheckAvailable(const CoreLogic::Talents::TalentManager* talents) {
  // Without a manager nothing is available, so the badge is hidden. Otherwise both conditions have
  // to report false for it to show.
  return talents != nullptr && !talents->ConditionMaxLevel() && !talents->ConditionCost();
}

void TalentsButton::UpdateBadge() {
  ShowAt(Owner(), notificationObject_, CheckAvailable());
}

template <ScreenType Screen>
const IMetaScreenData& PlainScrollPanelButton<Screen>::GenerateScreenData() const {
  return PresetOf<Screen>();
}

// The member template is defined in this source file, so other sources can link only against the
// screens instantiated here; another plain button needs its own line, and its own branch in
// PresetOf unless the dummy preset suits it.
template class PlainScrollPanelButton<ScreenType::Main>;
template class PlainScrollPanelButton<ScreenType::Dummy>;

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
