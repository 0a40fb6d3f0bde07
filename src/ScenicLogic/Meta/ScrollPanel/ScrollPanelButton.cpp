#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {

using TW::RH::Common::Json::ValueOr;

ScrollPanelButton::ScrollPanelButton(const ScrollPanelButton& other)
    : Widget(other),
      rootTransform_(other.rootTransform_),
      icon_(other.icon_),
      label_(other.label_),
      shine_(other.shine_),
      buttonTransform_(other.buttonTransform_),
      bus_(other.bus_) {}

void ScrollPanelButton::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  rootTransform_ = ValueOr(fields, "rootTransform", rootTransform_);
  icon_ = ValueOr(fields, "icon", icon_);
  label_ = ValueOr(fields, "label", label_);
  shine_ = ValueOr(fields, "shine", shine_);
  buttonTransform_ = ValueOr(fields, "buttonTransform", buttonTransform_);
}

void ScrollPanelButton::OnAttached() {
  // Before any other listener of the same button: the request comes first.
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

Engine::Ui::Element* ScrollPanelButton::At(const std::string& path) const {
  return path.empty() ? nullptr : Owner().Find(path);
}

Engine::Ui::Element& ScrollPanelButton::RectTransform() const {
  Engine::Ui::Element* root = At(rootTransform_);
  return root != nullptr ? *root : Owner();
}

void ScrollPanelButton::SetBeingSelectedNormalized(float degree) {
  degree_ = std::clamp(degree, 0.0f, 1.0f);
}

void ScrollPanelButton::Init() {
  if (initialized_) return;
  RefreshIcon();
  RefreshTitle();
  ToggleInteractable(true);
  initialized_ = true;
}

void ScrollPanelButton::SetLocked(bool locked) {
  locked_ = locked;
  if (locked_) ToggleInteractable(false);
}

void ScrollPanelButton::ToggleInteractable(bool on) {
  if (auto* button = Owner().Get<Engine::Ui::Button>()) button->SetInteractable(on && !locked_);
}

void ScrollPanelButton::Repaint() {
  RefreshIcon();
  RefreshTitle();
}

void ScrollPanelButton::RefreshIcon() {
  // From the cell's centre (degree 0) to the midpoint of its top edge (degree 1), in the cell's space.
  const float height = RectTransform().Size().y;
  const TW::RH::Common::Vector2 position{0.0f, height / 2.0f * degree_};
  const TW::RH::Common::Vector3 scale(1.0f + 0.2f * degree_);
  for (const std::string* path : {&icon_, &shine_, &buttonTransform_}) {
    Engine::Ui::Element* element = At(*path);
    if (element == nullptr) continue;
    element->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    element->SetAnchoredPosition(position);
    if (path != &buttonTransform_) element->SetLocalScale(scale);
  }
}

void ScrollPanelButton::RefreshTitle() {
  if (Engine::Ui::Element* label = At(label_)) {
    label->SetLocalScale(TW::RH::Common::Vector3(degree_));
    label->SetActive(degree_ > 0.0f);
  }
  if (Engine::Ui::Element* shine = At(shine_)) shine->SetActive(degree_ > 0.0f);
}

void ScrollPanelButton::OnClick() {
  if (!mayInteract_ || locked_) return;
  RefreshIcon();
  RefreshTitle();
  ChangeScreenViaEvent();
}

void ScrollPanelButton::ChangeScreenViaEvent() {
  if (bus_) bus_->PushEvent(Meta_ScreenRequestedEvent{&GenerateScreenData()});
}

void ShopButton::Read(const nlohmann::json& fields) {
  ScrollPanelButton::Read(fields);
  panelNotification_ = ValueOr(fields, "panelNotification", panelNotification_);
  textNotification_ = ValueOr(fields, "textNotification", textNotification_);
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
  sinceRefresh_ = 0.0f;
  UpdateBadge();
}

void ShopButton::Tick(float seconds) {
  sinceRefresh_ += seconds;
  if (sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ -= kRefreshSeconds * static_cast<float>(static_cast<int>(sinceRefresh_ / kRefreshSeconds));
  UpdateBadge();
}

void ShopButton::UpdateBadge() {
  const int32_t count = packCount_ ? packCount_() : 0;
  if (Engine::Ui::Element* panel = panelNotification_.empty() ? nullptr : Owner().Find(panelNotification_))
    panel->SetActive(count > 0);
  if (Engine::Ui::Element* text = textNotification_.empty() ? nullptr : Owner().Find(textNotification_))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(std::to_string(count));
}

namespace {

template <ScreenType Screen>
const IMetaScreenData& PresetOf() {
  if constexpr (Screen == ScreenType::Inventory) {
    return InventoryMetaScreenData::Default();
  } else if constexpr (Screen == ScreenType::Main) {
    return MainMetaScreenData::Default();
  } else if constexpr (Screen == ScreenType::Talents) {
    return TalentsMetaScreenData::Default();
  } else {
    return DummyMetaScreenData::Default();
  }
}

}  // namespace

template <ScreenType Screen>
const IMetaScreenData& PlainScrollPanelButton<Screen>::GenerateScreenData() const {
  return PresetOf<Screen>();
}

template class PlainScrollPanelButton<ScreenType::Inventory>;
template class PlainScrollPanelButton<ScreenType::Main>;
template class PlainScrollPanelButton<ScreenType::Talents>;
template class PlainScrollPanelButton<ScreenType::Dummy>;

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
