/*
 * Gathers the services an event window's views need and uses them to fill labels, icons and the
 * currency amount. From builds the set once and the views are handed it; the setters test the
 * service and element they need, so an absent one leaves the authored look. EventCurrencyView sets
 * its icon at construction and its amount when Bind or the wallet's signal asks for it.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EventWindows/EventExchangerViews.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

EventWindowServices EventWindowServices::From(CoreLogic::Container::IServiceProvider& provider,
                                              const std::string& iconTable) {
  EventWindowServices services;
  services.currency = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  services.bus = provider.GetService<CoreLogic::Events::EventManager>();
  services.localization = provider.GetService<Localization::LocalizationManager>();
  if (const auto defs = provider.GetService<CoreLogic::Defaults::DefsManager>())
    services.commonData = defs->CommonData();
  // Icons stay null without a resources service or a table path, and SetIconById then changes
  // nothing.
  if (const auto resources = provider.GetService<Engine::Resources>(); resources && !iconTable.empty())
    services.icons = GameResources::AtlasSpritesResource::Load(*resources, iconTable,
                                                               provider.GetService<Engine::Log>().get());
  return services;
}

std::string EventWindowServices::Font() const {
  return localization ? localization->CurrentFontName() : std::string();
}

void SetEventLabel(const Engine::Ui::Element& owner, const std::string& path, const std::string& value,
                   const EventWindowServices& services) {
  // An empty path means the owner itself; the cast is needed because owner is const while its text
  // is changed.
  Engine::Ui::Element* element = path.empty() ? const_cast<Engine::Ui::Element*>(&owner) : owner.Find(path);
  auto* text = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
  if (text == nullptr) return;
  // Font() is empty without a localization service, and the label then keeps the font it has.
  if (const std::string font = services.Font(); !font.empty()) text->SetFont(font);
  text->SetValue(value);
}

void SetIconById(Engine::Ui::Image* image, const std::string& id, const EventWindowServices& services) {
  std::string sprite;
  if (image != nullptr && services.icons && services.icons->TryGetSpriteById(id, sprite))
    image->SetSprite(sprite);
}

void SetExchangeIcon(Engine::Ui::Image* image, const std::string& spriteKey, const std::string& itemKey,
                     const EventWindowServices& services) {
  // A sprite key is final: when the icon table doesn't know it, the item key is not tried.
  if (!spriteKey.empty()) {
    SetIconById(image, spriteKey, services);
    return;
  }
  // The item key is itself the fallback id, replaced only when the common data has an icon key for
  // it. An item "sword" with the icon key "sword_icon" looks up "sword_icon"; without one it looks
  // up "sword".
  std::string iconKey = itemKey;
  if (services.commonData) {
    std::string own;
    if (services.commonData->TryGetItemIconKey(itemKey, own)) iconKey = own;
  }
  SetIconById(image, iconKey, services);
}

EventCurrencyView::EventCurrencyView(Engine::Ui::Element* root, CoreLogic::Currency::CurrencyType type,
                                     const std::string& iconId, EventWindowServices services)
    : root_(root), type_(type), services_(std::move(services)) {
  // The services parameter was moved from in the initializer list, so only services_ is usable
  // here.
  if (root_ != nullptr) {
    Engine::Ui::Element* icon = root_->Find("icon");
    SetIconById(icon != nullptr ? icon->Get<Engine::Ui::Image>() : nullptr, iconId, services_);
  }
}

// Draws once before connecting, or an amount that doesn't change would not appear. The handler
// captures this, so the view must stay alive and at its address while bound.
void EventCurrencyView::Bind() {
  UpdateCurrencyText();
  if (services_.currency)
    changed_ = services_.currency->CurrencyAmountChanged().Connect([this] { UpdateCurrencyText(); });
}

// Reads the amount afresh, so the result doesn't depend on what the wallet changed.
void EventCurrencyView::UpdateCurrencyText() {
  if (root_ == nullptr || !services_.currency) return;
  // The short amount text has no language of its own: the label keeps its font.
  if (Engine::Ui::Element* amount = root_->Find("amount"))
    if (auto* text = amount->Get<Engine::Ui::Text>())
      text->SetValue(CoreLogic::Currency::CurrencyManager::ConvertCurrency(
          services_.currency->GetCurrencyAmount(type_)));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
