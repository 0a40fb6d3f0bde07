/*
 * Shows the details of one inventory item in a popup, and holds the small slots for stats and
 * currencies. Inject prepares the popup once: it subscribes the close buttons, runs the injector
 * on the view and its item slot, then calls Init. After that Display fills the slot and texts and
 * ends in Show, while the close buttons and the back key lead to Hide. Show and Hide also block
 * and unblock page scrolling through the event manager.
 */
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen {

using ScenicLogic::Common::UI::WidgetAt;

ItemSlotBase* InfoView::Slot() const {
  Engine::Ui::Element* element = ScenicLogic::Common::UI::ElementAt(Owner(), itemSlotBase_);
  if (element == nullptr) return nullptr;
  // The slot is found by its base class, so any kind of ItemSlotBase on the element will do; the
  // first match wins.
  for (const auto& widget : element->Widgets())
    if (auto* slot = dynamic_cast<ItemSlotBase*>(widget.get())) return slot;
  return nullptr;
}

void InfoView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  // The view offers its element for the back key only while it is shown; otherwise the first
  // callback gives null.
  if (const auto ui = provider.GetService<Engine::Ui::UiSystem>())
    back_ = ui->Events().TakeBack([this] { return IsShown() ? &Owner() : nullptr; },
                                  [this] { return OnBackKey(); });
}

void InfoView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = std::move(atlas);
  // Wired here rather than when the widget is attached: a template attaches it before its children.
  if (auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_))
    close_ = close->OnClick().Subscribe([this] { Hide(); });
  if (auto* back = WidgetAt<Engine::Ui::Button>(Owner(), backCloseButton_))
    backClose_ = back->OnClick().Subscribe([this] { Hide(); });
  Injection::ScenicInjector::Inject(*this);
  if (ItemSlotBase* slot = Slot()) Injection::ScenicInjector::Inject(*slot);
  Init();
}

bool InfoView::OnBackKey() {
  if (!IsShown()) return false;
  auto* close = WidgetAt<Engine::Ui::Button>(Owner(), closeButton_);
  // The back key follows the close button: if that is missing or not interactable, the view stays
  // open and the key is reported as not handled.
  if (close == nullptr || !close->Interactable()) return false;
  Hide();
  return true;
}

void InfoView::Display(const InventoryItemInfo& info) {
  const CoreLogic::Items::IInventoryItemData* data = DataOf(info);
  if (ItemSlotBase* slot = Slot(); slot && resources_) slot->Set(data, *resources_);
  // An item without data still reaches the slot and still opens the view, but the title and
  // description keep their earlier text.
  if (data && localizationManager_) {
    if (auto* text = WidgetAt<Engine::Ui::Text>(Owner(), description_))
      localizationManager_->Translate(*text, data->Description());
    if (auto* text = WidgetAt<Engine::Ui::Text>(Owner(), title_))
      localizationManager_->Translate(*text, data->Name());
  }
  Show();
}

bool InfoView::IsShown() const {
  return Owner().ActiveSelf();
}

void InfoView::Show() {
  // The element changes state before the event and the signal go out, so whoever reacts to them
  // finds IsShown already true; Hide works the same way.
  Owner().SetActive(true);
  if (eventManager_) eventManager_->PushEvent(Meta_BlockPageScrollEvent{false});
  showing_.Emit();
}

void InfoView::Hide() {
  Owner().SetActive(false);
  if (eventManager_) eventManager_->PushEvent(Meta_UnblockPageScrollEvent{});
  hiding_.Emit();
}

void MaterialInfoView::Display(const InventoryItemInfo& info) {
  InfoView::Display(info);
  const auto* material = std::get_if<CoreLogic::Inventory::MaterialItemInfo>(&info);
  // The base class has already shown the view by now; an item of another kind, or a material
  // without State, leaves the quantity label untouched.
  if (material == nullptr || !material->State) return;
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), quantityDescription_);
  if (label == nullptr) return;
  const std::string name = localizationManager_
                               ? localizationManager_->GetTranslation("Window_inventory_quantity")
                               : std::string("Window_inventory_quantity");
  if (localizationManager_) label->SetFont(localizationManager_->CurrentFontName());
  // The translated name is the first argument and the quantity the second, an order that
  // QuantityFormat has to match.
  label->SetValue(Localization::LocalizationManager::Format(
      QuantityFormat, {name, std::to_string(material->State->Quantity)}));
}

void StatInfoSlot::Set(const std::string& header, const std::string& oldValue, const std::string& newValue,
                       const Localization::LocalizationManager* localization) {
  isNotEmpty_ = true;
  // Pairs each label path with its text by pointer, which is enough because the arguments outlive
  // the loop. A missing label skips only its own row.
  const std::pair<const std::string*, const std::string*> rows[] = {
      {&textHeader_, &header}, {&textOldValue_, &oldValue}, {&textNewValue_, &newValue}};
  for (const auto& [path, value] : rows) {
    auto* label = WidgetAt<Engine::Ui::Text>(Owner(), *path);
    if (label == nullptr) continue;
    if (localization) label->SetFont(localization->CurrentFontName());
    label->SetValue(*value);
  }
}

void InventoryCurrencySlot::Read(const nlohmann::json& fields) {
  // A currency name that is not recognised leaves CurrencyType as it was.
  if (const auto type = TW::RH::Common::EnumFromString<CoreLogic::Currency::CurrencyType>(
          fields.value("CurrencyType", std::string())))
    CurrencyType = static_cast<int32_t>(*type);
}

void InventoryCurrencySlot::OnAttached() {
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClicked(); });
}

void InventoryCurrencySlot::Set(const CoreLogic::Inventory::MaterialItemInfo& info,
                                const Localization::LocalizationManager* localization) {
  info_ = info;
  // A missing State counts as quantity 0, and 0 hides the whole slot. A quantity of 12 shows the
  // slot with the text "x12".
  const int32_t quantity = info.State ? info.State->Quantity : 0;
  if (quantity == 0) {
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(true);
  auto* label = WidgetAt<Engine::Ui::Text>(Owner(), descriptionLabel_);
  if (label == nullptr) return;
  if (localization) label->SetFont(localization->CurrentFontName());
  label->SetValue("x" + std::to_string(quantity));
}

void InventoryCurrencySlot::OnClicked() {
  // Clicks before the first Set emit nothing, as info_ is still empty; later ones pass on the item
  // set last.
  if (info_) itemSelected_.Emit(InventoryItemInfo{*info_});
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen
