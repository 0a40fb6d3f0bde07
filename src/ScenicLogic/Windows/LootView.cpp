/*
 * Fills a reward tile in its framed or its big layout and raises an event with the tile's item
 * when its info button is clicked. Widgets are looked up by path on every fill, and a part that is
 * not found is skipped, so templates may leave parts out. Both fill methods record the layout in
 * `isMaterial_`, which later picks the label that `SetText` writes and `TextFiled` reads, so the
 * layout has to be set first.
 */
#include "ScenicLogic/Windows/LootView.h"

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Windows {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void ItemInfoButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void ItemInfoButton::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  // The subscription lives in `click_`, a member of this object, which the handler relies on
  // because it captures `this`.
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), button_))
    click_ = button->OnClick().Subscribe([this] { OnClicked(); });
}

void ItemInfoButton::OnClicked() {
  if (lootItemData_ == nullptr) return;
  if (eventManager_) eventManager_->PushEvent(Meta::ShopEquipmentInfoViewEvent{lootItemData_});
}

void LootView::OnAttached() {
  // The info button sits on the tile's own element, or on none.
  infoButton_ = Owner().Get<ItemInfoButton>();
}

ItemInfoButton* LootView::InfoButton() const {
  // A null cache is searched again on each call, so a button added after attaching is still found,
  // and setting null through `SetInfoButton` only brings the search back.
  if (infoButton_ == nullptr) infoButton_ = Owner().Get<ItemInfoButton>();
  return infoButton_;
}

Engine::Ui::Element* LootView::BigRoot() const {
  return ElementAt(Owner(), bigIconGo);
}

Engine::Ui::Element* LootView::FramedRoot() const {
  return frameIconGo.empty() ? nullptr : Owner().Find(frameIconGo);
}

Engine::Ui::Image* LootView::FramedImage(const std::string& part) const {
  return part.empty() ? nullptr : WidgetAt<Engine::Ui::Image>(Owner(), part);
}

Engine::Ui::Image* LootView::BigIcon() const {
  return WidgetAt<Engine::Ui::Image>(Owner(), bigIconIcon);
}

Engine::Ui::Text* LootView::Label() const {
  const std::string& path = isMaterial_ ? bigIconText : frameIconText;
  return path.empty() ? nullptr : WidgetAt<Engine::Ui::Text>(Owner(), path);
}

void LootView::WriteLabel(Engine::Ui::Text* label, const std::string& text) const {
  if (label == nullptr) return;
  // The font is set again with every text, so a reused tile follows a change of the current font
  // at its next write.
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

void LootView::SetBiglView(const std::string& lootIcon, const std::string& description) {
  isMaterial_ = true;
  if (Engine::Ui::Element* framed = FramedRoot()) framed->SetActive(false);
  if (Engine::Ui::Element* big = BigRoot()) big->SetActive(true);
  if (Engine::Ui::Image* icon = BigIcon()) icon->SetSprite(lootIcon);
  WriteLabel(bigIconText.empty() ? nullptr : WidgetAt<Engine::Ui::Text>(Owner(), bigIconText), description);
}

void LootView::SetView(const std::string& frameSprite, const std::string& backgroundSprite,
                       const std::string& lootIcon, const std::string& badgeSprite,
                       const std::string& description) {
  isMaterial_ = false;
  // The big root can be the tile's own element; switching that off would hide the framed layout
  // too.
  if (Engine::Ui::Element* big = BigRoot(); big && big != &Owner()) big->SetActive(false);
  if (Engine::Ui::Element* framed = FramedRoot()) framed->SetActive(true);
  const std::pair<const std::string*, const std::string*> images[] = {
      {&frameIconBackground, &backgroundSprite},
      {&frameIconFrame, &frameSprite},
      {&frameIconBadge, &badgeSprite}};
  for (const auto& [path, sprite] : images) {
    if (Engine::Ui::Image* image = FramedImage(*path)) {
      // Set both ways because tiles are refilled: an empty badge sprite turns off the badge left
      // by an earlier prize, and the next non-empty one turns it on again.
      image->SetEnabled(!sprite->empty());
      image->SetSprite(*sprite);
    }
  }
  if (Engine::Ui::Image* icon = FramedImage(frameIconIcon)) {
    icon->SetEnabled(!lootIcon.empty());
    // The icon's element is switched along with its image, unless it is the tile itself, which
    // must stay visible.
    if (&icon->Owner() != &Owner()) icon->Owner().SetActive(!lootIcon.empty());
    icon->SetSprite(lootIcon);
    icon->SetPreserveAspect(true);
  }
  WriteLabel(frameIconText.empty() ? nullptr : WidgetAt<Engine::Ui::Text>(Owner(), frameIconText),
             description);
  if (Engine::Ui::Element* moved = rect.empty() ? nullptr : Owner().Find(rect)) moved->SetAsFirstSibling();
}

void LootView::SetText(int64_t value) {
  // Replaces the description from the last fill with bare digits: 25 gives "25", not "x25".
  WriteLabel(Label(), std::to_string(value));
}

std::string LootView::TextFiled() const {
  const Engine::Ui::Text* label = Label();
  return label ? label->Value() : std::string();
}

}  // namespace TW::RH::ScenicLogic::Windows
